#include "files/load_sheet.h"

#include "files/file_names.h"
#include "files/sheet_file.h"
#include "model/sheet.h"
#include "platform/window.h"

#include <fstream>

bool loadSheet(const std::string& Path, const std::string& NotesPath) {
  std::ifstream Character(Path, std::ios::binary);
  if (!Character) return false;
  // What the file does not give is empty, never the last character's: a
  // save would write it over that character's own file.
  blankSheet();
  const std::vector<KeyMismatch> Mismatches = readSheet(Character);
  Character.close();
  // Each record read drew its field; the others show their blanks.
  if (!Mismatches.empty()) forEachField([](const auto& Field) { Field.refreshControls(); });
  showReadErrors(Mismatches);
  notesField.setText(std::string());
  notesField.savedText.clear();
  if (NotesPath.empty()) return true;
  std::ifstream Notes(NotesPath, std::ios::binary);
  if (Notes) readNotes(Notes, notesField);
  return true;
}

bool loadSheet(const std::string& Path) { return loadSheet(Path, notesPathFor(Path)); }

void showReadErrors(const std::vector<KeyMismatch>& Mismatches) {
  for (const KeyMismatch& Mismatch : Mismatches)
    platform::messageBox(nullptr, "Input expected: " + Mismatch.expected + " But read: " + Mismatch.read,
                         FileReadError, platform::ButtonsOk);
}
