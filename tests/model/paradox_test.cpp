/*
 * Tests the dice pool of a Paradox roll, its description in words, which rotes count as cast by
 * rote, and the reading of the Mana typed to lower the pool. The pool and its description are
 * worked out from the same cast, so each case checks both and they cannot drift apart unnoticed.
 * The reader gives a number and a refusal side by side, and an empty refusal means the Mana can be
 * paid.
 */
#include "model/paradox.h"

#include "support/test_rotes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// Sets the Gnosis alone and leaves the other parts at their defaults, which must add nothing for
// the base cases to hold.
ParadoxCast atGnosis(int32_t Gnosis) {
  ParadoxCast Cast;
  Cast.gnosis = Gnosis;
  return Cast;
}

TEST(Paradox, ThePoolOfEachGnosisAndEachPartAloneAndTogether) {
  // The order must match the fields of ParadoxCast: two of the three bools swapped would still
  // compile.
  const auto with = [](int32_t Gnosis, int32_t Earlier, bool Sleepers, bool AsRote, bool Tool,
                       int32_t Mana) {
    return ParadoxCast{Gnosis, Earlier, Sleepers, AsRote, Tool, Mana};
  };
  // The base is half the Gnosis rounded up, so 5 gives 3. The text shows the Gnosis as it stands
  // in the file with the base it counts for in brackets, as in 11 (5), and names only the parts
  // that apply.
  const struct {
    ParadoxCast cast;
    int64_t dice;
    const char* text;
  } Cases[] = {
      // The base alone; a file's Gnosis outside 1 to 10 counts as the nearest.
      {atGnosis(0), 1, "Paradox 1: Gnosis 0 (1)"},
      {atGnosis(1), 1, "Paradox 1: Gnosis 1 (1)"},
      {atGnosis(2), 1, "Paradox 1: Gnosis 2 (1)"},
      {atGnosis(3), 2, "Paradox 2: Gnosis 3 (2)"},
      {atGnosis(4), 2, "Paradox 2: Gnosis 4 (2)"},
      {atGnosis(5), 3, "Paradox 3: Gnosis 5 (3)"},
      {atGnosis(6), 3, "Paradox 3: Gnosis 6 (3)"},
      {atGnosis(7), 4, "Paradox 4: Gnosis 7 (4)"},
      {atGnosis(8), 4, "Paradox 4: Gnosis 8 (4)"},
      {atGnosis(9), 5, "Paradox 5: Gnosis 9 (5)"},
      {atGnosis(10), 5, "Paradox 5: Gnosis 10 (5)"},
      {atGnosis(11), 5, "Paradox 5: Gnosis 11 (5)"},
      {atGnosis(-4), 1, "Paradox 1: Gnosis -4 (1)"},
      // Each part alone at Gnosis 5.
      {with(5, 1, false, false, false, 0), 4, "Paradox 4: Gnosis 5 (3), earlier 1"},
      {with(5, 3, false, false, false, 0), 6, "Paradox 6: Gnosis 5 (3), earlier 3"},
      {with(5, 0, true, false, false, 0), 5, "Paradox 5: Gnosis 5 (3), Sleepers +2"},
      {with(5, 0, false, true, false, 0), 2, "Paradox 2: Gnosis 5 (3), rote -1"},
      {with(5, 0, false, false, true, 0), 2, "Paradox 2: Gnosis 5 (3), tool -1"},
      {with(5, 0, false, false, false, 2), 1, "Paradox 1: Gnosis 5 (3), Mana -2"},
      // Together, in the rules' order.
      {with(5, 1, true, true, true, 1), 3,
       "Paradox 3: Gnosis 5 (3), earlier 1, Sleepers +2, rote -1, tool -1, Mana -1"},
      {with(9, 2, true, false, true, 4), 4,
       "Paradox 4: Gnosis 9 (5), earlier 2, Sleepers +2, tool -1, Mana -4"},
      // Pools at 0 and below, which roll a chance die.
      {with(3, 0, false, true, true, 0), 0, "Paradox 0: Gnosis 3 (2), rote -1, tool -1"},
      {with(1, 0, false, true, true, 0), -1, "Paradox -1: Gnosis 1 (1), rote -1, tool -1"},
      {with(10, 0, true, true, true, 15), -10,
       "Paradox -10: Gnosis 10 (5), Sleepers +2, rote -1, tool -1, Mana -15"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.text);
    // With every part at Gnosis 5 the sum is 3 + 1 + 2 - 1 - 1 - 1 = 3. The pool is not cut off at
    // 0: 5 + 2 - 1 - 1 - 15 stays -10.
    EXPECT_EQ(paradoxPool(Case.cast).dice, Case.dice);
    EXPECT_EQ(describeParadox(Case.cast), Case.text);
  }
}

// The last rote is given with a blank before Gnosis, which Rote's constructor takes off, so both
// spellings have to end up improvised.
TEST(Paradox, ARoteOfAnAttributeIsCastAsARoteAndAGnosisRoteIsImprovised) {
  EXPECT_TRUE(castsAsRote(roteAsGiven(2, "Ward", "Intelligence", "Occult", "Forces")));
  EXPECT_TRUE(castsAsRote(Rote(1, "Hound Speech", "Wits", "Animal Ken", "Spirit", "")));
  EXPECT_FALSE(castsAsRote(roteAsGiven(1, "Pure", "Gnosis", NoSkill, "Prime")));
  // As the Rotes window gives it.
  EXPECT_FALSE(castsAsRote(Rote(1, "Quiet Lamp", " Gnosis", "", "Prime", "")));
}

TEST(Paradox, TheManaTypedIsAWholeNumberTheSheetAndTheTurnCanPay) {
  // Digits too large for an int32_t are read as this value and do not count as no number, so the
  // player is told what the sheet can pay.
  constexpr int32_t Most = std::numeric_limits<int32_t>::max();
  const std::string NoNumber = "Type the Mana to spend as a whole number.";
  // The sheet's Mana is checked before the turn's limit: 7 typed with 6 on the sheet and 5 a turn
  // breaks both, and the sheet is named. An empty box is 0 Mana, and no sign is taken, not even a
  // plus.
  const struct {
    const char* typed;
    int32_t sheetMana, gnosis;
    int32_t mana;
    std::string refusal;
  } Cases[] = {
      {"", 6, 5, 0, ""},
      {"   ", 0, 0, 0, ""},
      {"0", 0, 0, 0, ""},
      {"1", 6, 5, 1, ""},
      {" 5 ", 6, 5, 5, ""},
      {"05", 6, 5, 5, ""},
      // The mana per turn: 5 at Gnosis 5, 3 at 3, 10 at 9, 15 at 10, none at 0.
      {"6", 6, 5, 6, "At most 5 Mana a turn at Gnosis 5."},
      {"4", 10, 3, 4, "At most 3 Mana a turn at Gnosis 3."},
      {"10", 20, 9, 10, ""},
      {"11", 20, 9, 11, "At most 10 Mana a turn at Gnosis 9."},
      {"15", 20, 10, 15, ""},
      {"1", 5, 0, 1, "At most 0 Mana a turn at Gnosis 0."},
      // The sheet's Mana, told first when both are short.
      {"3", 2, 9, 3, "Only 2 Mana on the sheet."},
      {"7", 6, 5, 7, "Only 6 Mana on the sheet."},
      {"99999999999", 6, 5, Most, "Only 6 Mana on the sheet."},
      // A file's Mana below 0 pays nothing.
      {"1", -2, 5, 1, "Only 0 Mana on the sheet."},
      {"0", -2, 5, 0, ""},
      // No whole number.
      {"-1", 6, 5, 0, NoNumber},
      {"+1", 6, 5, 0, NoNumber},
      {"1.5", 6, 5, 0, NoNumber},
      {"1 2", 6, 5, 0, NoNumber},
      {"two", 6, 5, 0, NoNumber},
      {"0x3", 6, 5, 0, NoNumber},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string("\"") + Case.typed + "\", Mana " + std::to_string(Case.sheetMana) +
                 ", Gnosis " + std::to_string(Case.gnosis));
    // The number comes back even when it is refused, as with 6 at Gnosis 5, so the refusal has to
    // be looked at before the Mana is used. Text that is no number gives 0.
    const ManaToSpend Spend = readManaToSpend(Case.typed, Case.sheetMana, Case.gnosis);
    EXPECT_EQ(Spend.mana, Case.mana);
    EXPECT_EQ(Spend.refusal, Case.refusal);
  }
}

}  // namespace
