#include "files/load_sheet.h"

#include "files/file_names.h"
#include "files/sheet_file.h"
#include "model/sheet.h"
#include "platform/window.h"

#include <fstream>

bool loadSheet(const std::string& Path, const std::string& NotesPath) {
  std::ifstream Character(Path, std::ios::binary);
  if (!Character) return false;
  const std::vector<KeyMismatch> Mismatches = readSheet(Character);
  Character.close();
  showReadErrors(Mismatches);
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
