// The traits the sheet works out from others, by the first edition's rules:
// each trait, the inputs its rule reads, the rule and the field it fills.
// A trait follows its rule only at a player's change of one of its inputs,
// and only while it still holds what the rule gave (or nothing): a value
// the player set is theirs.
#pragma once

#include "model/sheet.h"

#include <cstdint>
#include <string>
#include <vector>

// The rules read the ratings and the Size text of one sheet.
struct TraitInputs {
  const RatingTable& ratings;
  const TextFieldTable& textFields;
};

struct DerivedTrait {
  // The table key of the field the rule fills: a text or a rating.
  const char* tableKey;
  // The table keys of the ratings, or "Size", that the rule reads.
  std::vector<const char*> inputs;
  int32_t (*rule)(TraitInputs);
};

// Defense, Initiative Mod, Speed, health maximum and willpower maximum.
const std::vector<DerivedTrait>& derivedTraits();

// Size's text as a number: a whole number in base 10 with no sign, spaces
// or leading zeros; 5, an adult human, for anything else.
int32_t sizeValue(const std::string& Text);

// Mana a mage may spend in a turn, by Gnosis; 0 below Gnosis 1.
int32_t manaPerTurn(int32_t Gnosis);

// Whether each trait, in the order of derivedTraits(), holds what its rule
// gives for the sheet as it stands, or nothing (an empty text, 0 dots):
// such a trait follows its rule; any other value is the player's own.
using FollowingTraits = std::vector<bool>;
FollowingTraits followingTraits(TraitInputs Sheet);

// After the player changed the field of table key Input: each trait that
// reads Input and followed its rule in Before (taken as the change began)
// takes what its rule gives now and is drawn, or, once all its inputs are
// back at the file's values, what the file holds for it, so that a sheet
// changed and changed back is unchanged. Any other trait stays.
void followInput(const std::string& Input, const FollowingTraits& Before, RatingTable& Ratings,
                 TextFieldTable& TextFields);
