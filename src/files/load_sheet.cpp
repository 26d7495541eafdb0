#include "files/load_sheet.h"

#include "files/file_names.h"
#include "files/ledger_file.h"
#include "files/notes_file.h"
#include "files/sheet_file.h"
#include "model/sheet.h"
#include "platform/window.h"

#include <fstream>

bool loadSheet(const std::string& Path, const std::string& NotesPath, const std::string& LedgerPath) {
  std::ifstream Character(Path, std::ios::binary);
  if (!Character) return false;
  // What the file does not give is empty, never the last character's: a
  // save would write it over that character's own file.
  blankSheet();
  const std::vector<SheetFinding> Findings = readSheet(Character);
  Character.close();
  // Each record read drew its field; the others show their blanks.
  if (wrongKeys(Findings) > 0) forEachField([](const auto& Field) { Field.refreshControls(); });
  showReadErrors(Findings);
  notesField.setText(std::string());
  notesField.savedText.clear();
  // An empty path opens no file.
  if (std::ifstream Notes(NotesPath, std::ios::binary); Notes) readNotes(Notes, notesField);
  ledger.clear();
  if (std::ifstream Xp(LedgerPath, std::ios::binary); Xp) {
    const std::vector<size_t> Kept = readLedger(Xp, ledger);
    if (!Kept.empty())
      platform::messageBox(nullptr, keptLinesText(Kept), LedgerReadError, platform::ButtonsOk);
  }
  return true;
}

bool loadSheet(const std::string& Path) {
  return loadSheet(Path, notesPathFor(Path), ledgerPathFor(Path));
}

void showReadErrors(const std::vector<SheetFinding>& Findings) {
  for (const SheetFinding& Found : Findings)
    if (Found.fault == SheetFault::WrongKey)
      platform::messageBox(nullptr, "Input expected: " + Found.key + " But read: " + Found.read, FileReadError,
                           platform::ButtonsOk);
}
