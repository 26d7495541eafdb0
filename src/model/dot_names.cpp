/*
 * Builds the spoken text for a control from its id alone. The id is looked up among the rating
 * rows first and then, for dotName(), among the flag rows; an id in neither gives nothing. Merit
 * names and present ratings come from the program-wide tables at the time of the call.
 */
#include "model/dot_names.h"

#include "model/sheet.h"
#include "model/sheet_rows.h"

#include <string>

namespace {

// A run is named as the paper sheet heads it: the tracks by their area,
// a merit by what the player wrote beside it.
std::string runLabel(const RatingRow& Row) {
  switch (Row.area) {
    case SheetArea::Health:
      // Comparing with a std::string compares the characters; two plain char pointers would
      // compare addresses.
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
  if (const RatingRow* Row = ratingRowOfControl(ControlId)) {
    // A run's ids are consecutive, so the position is a difference: with ids 100 to 104, control
    // 102 is "3 of 5".
    return runLabel(*Row) + ", " + std::to_string(ControlId - Row->firstId + 1) + " of " +
           std::to_string(Row->lastId - Row->firstId + 1);
  }
  const FlagRow* Mark = flagRowOfControl(ControlId);
  if (!Mark) return std::nullopt;
  return Mark->area == SheetArea::Wisdom ? std::string(Mark->label)
                                         : std::string("Rote skill: ") + Mark->label;
}

std::optional<std::string> runValue(int32_t ControlId) {
  const RatingRow* Row = ratingRowOfControl(ControlId);
  if (!Row) return std::nullopt;
  const auto Rating = ratings.find(Row->tableKey);
  const int32_t Value = Rating == ratings.end() ? 0 : Rating->second.value;
  return std::to_string(Value) + (Value == 1 ? " dot" : " dots");
}
