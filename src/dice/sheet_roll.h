// A roll of any pool from the sheet, as the Roll window asks for it: the
// pool, the line that says it, what refuses it and its text for the table.
#pragma once

#include "dice/roll_expression.h"
#include "model/cast_choices.h"
#include "model/sheet.h"
#include "model/spell_factors.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

enum class CommonRoll { ChooseTraits, Perception, Initiative, StayConscious, ImprovisedSpell };
// The common rolls' names as the list shows them, in CommonRoll's order:
// "(choose traits)", "Perception", "Initiative", "Stay conscious", "Improvised spell".
const std::vector<std::string>& commonRollNames();

// One entry of a trait picker: the label the picker shows (the sheet's
// label for skills, e.g. "Animal Ken") and the table key of the rating it
// reads ("WillpowerMax" for Willpower).
struct RollTrait {
  std::string label;
  std::string tableKey;
};
// After "(none)": the nine attributes, the 24 skills, the ten arcana,
// Gnosis, Wisdom and Willpower, in that order.
const std::vector<RollTrait>& rollTraits();
// The ten arcana alone: the second picker's entries for an improvised spell.
const std::vector<RollTrait>& arcanumTraits();
// What a common roll puts in the three pickers (table keys; empty is "(none)").
std::array<std::string, 3> commonRollPicks(CommonRoll Roll);

struct RollAsked {
  CommonRoll common = CommonRoll::ChooseTraits;
  // Table keys, empty for "(none)".
  std::array<std::string, 3> traits;
  bool specialty = false;
  // "Spend Willpower +3".
  bool willpower = false;
  // The Wounds box as ticked.
  bool wounds = false;
  int32_t modifier = 0;
  // An improvised spell's Potency, Duration, Subjects and Area; read for
  // that roll alone, as is the toll of the spells kept on the mage
  // (castingToll, 0 or less).
  FactorPicks factors{};
  int32_t tolerance = 0;
  // The roll's name as typed.
  std::string name;
  // Again, chance die and table; roteSkill is not read.
  CastChoices choices;
};

struct SheetRoll {
  // Empty, or "Choose a trait to roll.", "No Willpower left to spend.",
  // "No Mana left for this spell."
  std::string refusal;
  // "Pool 6: Wits 3, Composure 2, Willpower +3, Wounds -2"; an improvised
  // spell's "Pool 1: Gnosis 3, Forces 2, Tolerance -1, Potency -4, Modifier +1,
  // costs 1 Mana", each term only when not 0; the refusal when refused.
  std::string poolLine;
  // The roll's text in the table's language; empty when refused.
  std::string text;
  bool spendsWillpower = false;
  bool spendsMana = false;
};

SheetRoll workOutSheetRoll(const RollAsked& Asked, const RatingTable& Ratings,
                           const TextFieldTable& TextFields, const FlagTable& Flags);
