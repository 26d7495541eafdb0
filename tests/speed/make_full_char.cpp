// Writes the characters of the speed measurements through the program's own
// writers: the full one, and a blank one to load between two timed Loads;
// for the costs that grow with the character, the full one with a ledger of
// 10,000 entries (Large), without its rotes and ledger (Small), and without
// its rotes with a screenful of 20 entries (Screenful), which the
// Experience window shows as it shows the large one's last 20.
//
//   make_full_char FOLDER     writes Full, Blank, Large, Small and Screenful
//                             in FOLDER: each a .char and a .notes, and
//                             Large.xp and Screenful.xp
#include "files/character_file.h"
#include "files/ledger_file.h"
#include "files/notes_file.h"
#include "files/sheet_file.h"
#include "full_sheet.h"
#include "model/sheet.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int LargeLedgerEntries = 10000;
constexpr int ScreenfulLedgerEntries = 20;

bool writeLedgerFile(const std::string& Base) {
  std::ofstream Ledger(Base + ".xp", std::ios::binary);
  writeLedger(Ledger, ledger);
  Ledger.close();
  if (Ledger) return true;
  std::fprintf(stderr, "make_full_char: cannot write %s.xp\n", Base.c_str());
  return false;
}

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
  if (!writeCharacter(Folder + "/Full")) return 1;
  fillLedger(LargeLedgerEntries);
  if (!writeLedgerFile(Folder + "/Large") || !writeCharacter(Folder + "/Large")) return 1;
  rotes.clear();
  if (!writeCharacter(Folder + "/Small")) return 1;
  ledger.clear();
  fillLedger(ScreenfulLedgerEntries);
  return writeLedgerFile(Folder + "/Screenful") && writeCharacter(Folder + "/Screenful") ? 0 : 1;
}
