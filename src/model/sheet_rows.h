// The one description of the sheet: every field's key, its label and area
// on the paper sheet, and the controls that show it. The field tables, the
// printed page, the Rotes window's lists and the speed fixture all walk it.
#pragma once

#include <cstdint>
#include <vector>

// The areas of the sheet, in the order of the paper sheet.
enum class SheetArea {
  Identity,
  Attribute,
  MentalSkill,
  PhysicalSkill,
  SocialSkill,
  Merit,
  Flaw,
  Arcanum,
  Trait,
  Armor,
  Health,
  Willpower,
  Mana,
  Gnosis,
  Wisdom,
  ProtectiveSpell,
};

// Dice a skill of the area adds when it has no dots; 0 outside the skills.
int32_t unskilledPenalty(SheetArea Area);

// A text field's key is its table key.
struct TextRow {
  const char* tableKey;
  const char* label;
  SheetArea area;
  int32_t id;
};

// A row whose field goes into the character file under a key other than its
// table key names that key last.
struct RatingRow {
  const char* tableKey;
  const char* label;
  SheetArea area;
  int32_t firstId;
  int32_t lastId;
  // The key the character file gives it, when not the table key.
  const char* fileKey = nullptr;

  const char* key() const { return fileKey ? fileKey : tableKey; }
};

struct FlagRow {
  const char* tableKey;
  const char* label;
  SheetArea area;
  int32_t id;
  const char* fileKey = nullptr;

  const char* key() const { return fileKey ? fileKey : tableKey; }
};

// Each in the order of the paper sheet, area by area.
const std::vector<TextRow>& textRows();
const std::vector<RatingRow>& ratingRows();
const std::vector<FlagRow>& flagRows();

// The rows of one area, in order.
template <typename Row>
std::vector<Row> rowsOf(const std::vector<Row>& Rows, SheetArea Area) {
  std::vector<Row> Found;
  for (const Row& Each : Rows)
    if (Each.area == Area) Found.push_back(Each);
  return Found;
}

// The row whose box, run or mark is the control; null for any other control.
const TextRow* textRowOfControl(int32_t ControlId);
const RatingRow* ratingRowOfControl(int32_t ControlId);
const FlagRow* flagRowOfControl(int32_t ControlId);

// The row of a table key; the table must hold it.
const TextRow& textRow(const char* TableKey);
const RatingRow& ratingRow(const char* TableKey);
