// The dice pool of a cast, worked out once from the sheet's current ratings,
// for every table's formatter to write in its own language.
#pragma once

#include "model/cast_choices.h"
#include "model/rote.h"
#include "model/sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RollPool {
  // What shows before the dice: "Ward(2) Intelligence(3)+Occult(-3)+Forces(2)",
  // then "+RoteSkill(1)" and "+Modifier(n)" when they count.
  std::string text;
  // The dice rolled, at least 1.
  int64_t dice = 1;
  // A die showing this or more is a success: 8, or 10 for a chance die.
  int32_t target = 8;
  // The rule the dice follow; a chance die rolls again on 10 at most.
  AgainRule again = AgainRule::Ten;
  // Set for a roll of one die plus this, summed, with no again rule and no
  // successes: Initiative. The fields above are then not read.
  std::optional<int64_t> added;
};

// A pool's parts as the Cast writes them, "Wits(3)+Composure(2)", and the
// dice they add up to.
struct PoolParts {
  std::string text;
  // Summed wide: ratings read from a file can be any 32-bit value, and
  // several of them plus a modifier must not overflow.
  int64_t dice = 0;
};
// Appends "Label(n)", after a "+" unless it is the first part.
void addPart(PoolParts& Parts, const std::string& Label, int64_t Dice);
// Appends the rating of Key as the Cast reads it: its dots, or a skill's
// unskilled penalty at 0 dots; "ERR" and no dice for a key that names none.
void addRatingPart(PoolParts& Parts, const RatingTable& Ratings, const std::string& Key);
// A term of a pool after its ratings: "Wounds", "Tolerance", "Modifier".
struct PoolTerm {
  const char* label;
  int64_t dice;
};
// Appends "+Label(n)" for each term in turn that is not 0.
void addTerms(PoolParts& Parts, const std::vector<PoolTerm>& Terms);
// Before (a name and a blank, or nothing) then the parts, rolled as
// Choices says: a pool below 1 rolls one die, or a chance die when asked.
RollPool rollOfParts(const std::string& Before, const PoolParts& Parts, const CastChoices& Choices);

// The rating parts of the rote as the sheet stands, each a rating's dice or
// "ERR" for a key that names none. The rote-skill die, a Wounds below 0, a
// Tolerance below 0 (the toll of the spells kept) and a non-zero Modifier
// count, in that order, before a pool below 1 is raised to one die, or made
// a chance die when Choices asks for one.
RollPool workOutPool(const Rote& Cast, int32_t Modifier, const CastChoices& Choices,
                     int32_t Wounds = 0, int32_t Tolerance = 0);

// The Paradox roll of a vulgar spell cast from the rote, of Dice as the
// Paradox rules worked them out: "Paradox(N) NAME(DOTS)" and N dice with
// 10-again, or for N of 0 or less a chance die with 10-again.
RollPool paradoxRollPool(const Rote& Spell, int64_t Dice);
