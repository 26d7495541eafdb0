#include "full_sheet.h"

#include "model/ledger.h"
#include "model/sheet.h"
#include "model/sheet_rows.h"

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr int RoteCount = 1000;

// The Rotes window's choices, as the sheet's rows give them.
std::vector<std::string> labelsOf(std::initializer_list<SheetArea> Areas) {
  std::vector<std::string> Labels;
  for (SheetArea Area : Areas)
    for (const RatingRow& Row : rowsOf(ratingRows(), Area)) Labels.push_back(Row.label);
  return Labels;
}

// Starts again from the front when Index passes the end; Names must not be empty, as the size is
// the divisor.
const std::string& pick(const std::vector<std::string>& Names, int Index) {
  return Names[static_cast<size_t>(Index) % Names.size()];
}

}  // namespace

void fillFullSheet() {
  buildSheetFields(ratings, textFields, flags);
  // Every text is "<key> of the full sheet", so the Name reads FullSheetName.
  for (auto& [Key, Field] : textFields) Field.setText(Key + " of the full sheet");
  int Step = 0;
  // Ratings run 1, 2, 3, 4, 5 and start over; the flags carry the same counter on and alternate.
  for (auto& Entry : ratings) Entry.second.value = 1 + Step++ % 5;
  for (auto& Entry : flags) Entry.second.value = Step++ % 2 == 0;
  notesField.setText("Notes of the full sheet.");
  const std::vector<std::string> Attributes = labelsOf({SheetArea::Attribute, SheetArea::Gnosis});
  const std::vector<std::string> Skills =
      labelsOf({SheetArea::MentalSkill, SheetArea::PhysicalSkill, SheetArea::SocialSkill});
  const std::vector<std::string> Arcana = labelsOf({SheetArea::Arcanum});
  for (int Index = 0; Index < RoteCount; ++Index) {
    char Name[32];
    // Four digits keep the names distinct and in numeric order, from "Rote 0001" to "Rote 1000".
    std::snprintf(Name, sizeof Name, "Rote %04d", Index + 1);
    rotes.insert(Rote(1 + Index % 5, Name, pick(Attributes, Index), pick(Skills, Index),
                      pick(Arcana, Index), "cast at dusk"));
  }
}

void fillLedger(int Entries) {
  for (int Index = 0; Index < Entries; ++Index) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "Session %d", Index / 2 + 1);
    ledger.append({true, "2026-01-02", Index % 2 == 0 ? 3 : -2, Text});
  }
}
