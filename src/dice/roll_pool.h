// The dice pool of a cast, worked out once from the sheet's current ratings,
// for every table's formatter to write in its own language.
#pragma once

#include "model/cast_choices.h"
#include "model/rote.h"

#include <cstdint>
#include <string>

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
};

// The rating parts of the rote as the sheet stands, each a rating's dice or
// "ERR" for a key that names none. The rote-skill die and a non-zero
// Modifier count before a pool below 1 is raised to one die, or made a
// chance die when Choices asks for one.
RollPool workOutPool(const Rote& Cast, int32_t Modifier, const CastChoices& Choices);

// The Paradox roll of a vulgar spell cast from the rote, of Dice as the
// Paradox rules worked them out: "Paradox(N) NAME(DOTS)" and N dice with
// 10-again, or for N of 0 or less a chance die with 10-again.
RollPool paradoxRollPool(const Rote& Spell, int64_t Dice);
