// "vellumark-sheet check": what the program would make of a character file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct CheckReport {
  // One line each, in file order, such as
  // line 20: expected the key "Name", found "name"
  std::vector<std::string> findings;
  // The "File Read Error" messages the program shows when loading the bytes.
  int readErrors = 0;
};

// Reads the bytes of a character file with the program's own record readers,
// into a sheet of its own: the program-wide sheet is left alone.
CheckReport checkCharacter(const std::string& Bytes);

// The check command: prints the findings, then the message count when there
// are messages. Answers the exit status: 0 when the program would load the
// file without a message, 1 when it would show messages, 2 when the file
// cannot be read. Only ever reads the file.
int runCheck(const std::string& Path, std::ostream& Out, std::ostream& Errors);
