// Writes a full character for the speed measurements: every field set and
// 1,000 rotes, through the program's own writers.
//
//   make_full_char FOLDER     writes FOLDER/Full.char and FOLDER/Full.notes
#include "files/character_file.h"
#include "files/sheet_file.h"
#include "model/sheet.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int RoteCount = 1000;

const char* const Attributes[] = {"Intelligence", "Wits", "Resolve", "Strength", "Dexterity",
                                  "Stamina", "Presence", "Manipulation", "Composure", "Gnosis"};
const char* const Skills[] = {"Academics", "Occult", "Athletics", "Stealth", "Animal Ken",
                              "Empathy", "Persuasion", "Survival"};
const char* const Arcana[] = {"Death", "Fate", "Forces", "Life", "Matter",
                              "Mind", "Prime", "Space", "Spirit", "Time"};

template <size_t N>
const char* pick(const char* const (&Names)[N], int Index) {
  return Names[Index % N];
}

void fillSheet() {
  buildSheetFields(ratings, textFields, flags);
  for (auto& [Key, Field] : textFields) Field.setText(Key + " of the full sheet");
  int Step = 0;
  for (auto& Entry : ratings) Entry.second.value = 1 + Step++ % 5;
  for (auto& Entry : flags) Entry.second.value = Step++ % 2 == 0;
  notesField.setText("Notes of the full sheet.");
  for (int Index = 0; Index < RoteCount; ++Index) {
    char Name[32];
    std::snprintf(Name, sizeof Name, "Rote %04d", Index + 1);
    rotes.insert(Rote(1 + Index % 5, Name, pick(Attributes, Index), pick(Skills, Index),
                      pick(Arcana, Index), "cast at dusk"));
  }
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount != 2) {
    std::fprintf(stderr, "usage: make_full_char FOLDER\n");
    return 2;
  }
  fillSheet();
  const std::string Base = std::string(Arguments[1]) + "/Full";
  std::ofstream Char(Base + ".char", std::ios::binary);
  writeSheet(Char);
  std::ofstream Notes(Base + ".notes", std::ios::binary);
  writeNotes(Notes, notesField);
  Char.close();
  Notes.close();
  if (!Char || !Notes) {
    std::fprintf(stderr, "make_full_char: cannot write %s.char or .notes\n", Base.c_str());
    return 1;
  }
  return 0;
}
