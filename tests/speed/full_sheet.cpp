#include "full_sheet.h"

#include "model/sheet.h"

#include <cstdio>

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

}  // namespace

void fillFullSheet() {
  buildSheetFields(ratings, textFields, flags);
  // Every text is "<key> of the full sheet", so the Name reads FullSheetName.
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
