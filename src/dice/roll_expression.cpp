/*
 * Joins the two halves of a roll: the pool is worked out without regard to any table, then a
 * formatter writes it in that table's language.
 */
#include "dice/roll_expression.h"

#include "dice/roll_pool.h"
#include "dice/roll_tables.h"

std::string buildSpellString(const Rote& Cast, int32_t Modifier, AgainRule Again,
                             bool ChanceDie) {
  CastChoices Choices;
  Choices.again = Again;
  Choices.chanceDie = ChanceDie;
  // Wounds and Tolerance stay 0 here, and the format is fixed.
  return formatOpenRpg(workOutPool(Cast, Modifier, Choices));
}

std::string buildCast(const Rote& Cast, int32_t Modifier, const CastChoices& Choices,
                      int32_t Wounds, int32_t Tolerance) {
  return rollForm(Choices.table).format(workOutPool(Cast, Modifier, Choices, Wounds, Tolerance));
}

std::string buildParadoxCast(const Rote& Spell, int64_t Dice, RollTable Table) {
  return rollForm(Table).format(paradoxRollPool(Spell, Dice));
}
