#include "model/dot_names.h"

#include "model/sheet.h"
#include "model/sheet_rows.h"

#include <string>

namespace {

const RatingRow* runOf(int32_t ControlId) {
  for (const RatingRow& Row : ratingRows())
    if (ControlId >= Row.firstId && ControlId <= Row.lastId) return &Row;
  return nullptr;
}

// A run is named as the paper sheet heads it: the tracks by their area,
// a merit by what the player wrote beside it.
std::string runLabel(const RatingRow& Row) {
  switch (Row.area) {
    case SheetArea::Health:
      return Row.tableKey == std::string("HealMax") ? "Health maximum" : "Health";
    case SheetArea::Willpower:
      return Row.tableKey == std::string("WillpowerMax") ? "Willpower maximum" : "Willpower";
    case SheetArea::Merit: {
      const auto Merit = textFields.find(Row.tableKey);
      const std::string Text = Merit == textFields.end() ? std::string() : Merit->second.text;
      return Text.empty() ? Row.label : "Merit " + Text;
    }
    default:
      return Row.label;
  }
}

}  // namespace

std::optional<std::string> dotName(int32_t ControlId) {
  if (const RatingRow* Row = runOf(ControlId)) {
    return runLabel(*Row) + ", " + std::to_string(ControlId - Row->firstId + 1) + " of " +
           std::to_string(Row->lastId - Row->firstId + 1);
  }
  for (const FlagRow& Row : flagRows()) {
    if (Row.id != ControlId) continue;
    return Row.area == SheetArea::Wisdom ? std::string(Row.label)
                                         : std::string("Rote skill: ") + Row.label;
  }
  return std::nullopt;
}

std::optional<std::string> runValue(int32_t ControlId) {
  const RatingRow* Row = runOf(ControlId);
  if (!Row) return std::nullopt;
  const auto Rating = ratings.find(Row->tableKey);
  const int32_t Value = Rating == ratings.end() ? 0 : Rating->second.value;
  return std::to_string(Value) + (Value == 1 ? " dot" : " dots");
}
