/*
 * Keeps the dice cost of each factor step in one table; factorDice looks a picked step up in one
 * entry.
 */
#include "model/spell_factors.h"

// Built on the first call and then shared, so references into it stay valid between calls.
const std::array<SpellFactor, SpellFactorCount>& spellFactors() {
  // A transitory spell's base is 1 turn, a prolonged one's 1 scene: the
  // Duration list holds both ladders.
  static const std::array<SpellFactor, SpellFactorCount> Factors = {{
      {"Potency",
       {{"1", 0}, {"2", -2}, {"3", -4}, {"4", -6}, {"5", -8}, {"6", -10}, {"7", -12}, {"8", -14},
        {"9", -16}, {"10", -18}}},
      {"Duration",
       {{"1 turn", 0}, {"2 turns", -2}, {"3 turns", -4}, {"5 turns", -6}, {"10 turns", -8},
        {"1 scene", 0}, {"2 hours", -2}, {"12 hours", -4}, {"1 day", -6}, {"2 days", -8}}},
      {"Subjects", {{"1", 0}, {"2", -2}, {"4", -4}, {"8", -6}, {"16", -8}}},
      {"Area", {{"none", 0}, {"2 yards", -2}, {"4 yards", -4}, {"8 yards", -6}, {"16 yards", -8}}},
  }};
  return Factors;
}

// Duration's step 5, "1 scene", gives 0 just as its step 0 does.
int32_t factorDice(const SpellFactor& Factor, size_t Step) {
  return Step < Factor.steps.size() ? Factor.steps[Step].dice : 0;
}
