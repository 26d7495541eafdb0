// Writes the characters of the speed measurements through the program's own
// writers: the full one, and a blank one to load between two timed Loads.
//
//   make_full_char FOLDER     writes Full.char, Full.notes, Blank.char and
//                             Blank.notes in FOLDER
#include "files/character_file.h"
#include "files/sheet_file.h"
#include "full_sheet.h"
#include "model/sheet.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool writeCharacter(const std::string& Base) {
  std::ofstream Char(Base + ".char", std::ios::binary);
  writeSheet(Char);
  std::ofstream Notes(Base + ".notes", std::ios::binary);
  writeNotes(Notes, notesField);
  Char.close();
  Notes.close();
  if (Char && Notes) return true;
  std::fprintf(stderr, "make_full_char: cannot write %s.char or .notes\n", Base.c_str());
  return false;
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount != 2) {
    std::fprintf(stderr, "usage: make_full_char FOLDER\n");
    return 2;
  }
  const std::string Folder = Arguments[1];
  buildSheetFields(ratings, textFields, flags);
  if (!writeCharacter(Folder + "/Blank")) return 1;
  fillFullSheet();
  return writeCharacter(Folder + "/Full") ? 0 : 1;
}
