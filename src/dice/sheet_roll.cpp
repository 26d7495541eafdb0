#include "dice/sheet_roll.h"

const std::vector<std::string>& commonRollNames() {
  static const std::vector<std::string> Names = {"(choose traits)", "Perception", "Initiative",
                                                 "Stay conscious", "Improvised spell"};
  return Names;
}

const std::vector<RollTrait>& rollTraits() {
  static const std::vector<RollTrait> Traits;
  return Traits;
}

const std::vector<RollTrait>& arcanumTraits() {
  static const std::vector<RollTrait> Traits;
  return Traits;
}

std::array<std::string, 3> commonRollPicks(CommonRoll) { return {}; }

SheetRoll workOutSheetRoll(const RollAsked&, const RatingTable&, const TextFieldTable&, const FlagTable&) {
  SheetRoll Roll;
  Roll.refusal = Roll.poolLine = "Choose a trait to roll.";
  return Roll;
}
