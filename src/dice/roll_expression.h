// The roll expression of a rote in the language of the table it goes to,
// worked out from the sheet's current ratings.
#pragma once

#include "model/cast_choices.h"
#include "model/rote.h"

#include <cstdint>
#include <string>

// For example "Ward(2) Intelligence(3)+Occult(-3)+Forces(2) [2d10.open(10).vs(8)]".
// A non-zero Modifier shows as "+Modifier(m)" after the arcanum and is added
// to the pool before a pool below 1 is raised to 1. Again sets the bracket's
// open(n), left out for AgainRule::None. With ChanceDie, a pool below 1
// rolls one die that succeeds on 10 only, rolled again on 10 unless None.
std::string buildSpellString(const Rote& Cast, int32_t Modifier = 0,
                             AgainRule Again = AgainRule::Ten, bool ChanceDie = false);

// The rote's roll in the language of the table Choices names, with the
// rote-skill die when Choices asks for it, then "+Wounds(w)" for a Wounds
// below 0 and "+Tolerance(t)" for a toll of the spells kept below 0, both
// before the Modifier; at 0 the text has neither part.
std::string buildCast(const Rote& Cast, int32_t Modifier, const CastChoices& Choices,
                      int32_t Wounds = 0, int32_t Tolerance = 0);

// The Paradox roll of the rote (paradoxRollPool) in the language of Table.
std::string buildParadoxCast(const Rote& Spell, int64_t Dice, RollTable Table);
