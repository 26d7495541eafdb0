// vellumark-sheet: checks and prints character files without the program.
#include "model/sheet.h"
#include "sheet_tool/check.h"
#include "sheet_tool/console_window.h"
#include "sheet_tool/print.h"

#include <iostream>
#include <string>

namespace {

// Answers 2, the same status both commands give for a file that cannot be read.
int usage() {
  std::cerr << "usage: vellumark-sheet check FILE.char\n"
               "       vellumark-sheet print FILE.char [-o SHEET.html]\n";
  return 2;
}

int run(int ArgumentCount, char** Arguments) {
  const std::string Command = ArgumentCount > 1 ? Arguments[1] : "";
  if (Command == "check" && ArgumentCount == 3)
    return runCheck(Arguments[2], std::cout, std::cerr);
  if (Command == "print" && (ArgumentCount == 3 || ArgumentCount == 5)) {
    std::string Output;
    if (ArgumentCount == 5) {
      if (std::string(Arguments[3]) != "-o") return usage();
      Output = Arguments[4];
    }
    buildSheetFields(ratings, textFields, flags);
    return runPrint(Arguments[2], Output, std::cout, std::cerr);
  }
  return usage();
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  const int Status = run(ArgumentCount, Arguments);
  // Started by a double-click, the companion has a console that would close
  // before anyone read what it wrote.
  if (console::consoleIsOwn()) {
    std::cerr << "Press Enter to close this window.\n";
    std::string Line;
    std::getline(std::cin, Line);
  }
  return Status;
}
