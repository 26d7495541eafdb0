/*
 * Checks, character for character, the text buildSpellString makes from a Rote and the ratings on
 * the sheet: name and dots, one part per trait with its number, then the dice in brackets. The
 * tests write into the shared ratings map, either with rate before a whole table of cases or
 * through a case's own values, which expectTexts sets and afterwards puts back to 0. The map must
 * already hold the sheet's keys when a test body starts, because values are written through at().
 * The later tests add the modifier, the again rule and the chance die, and end with sums too large
 * for 32 bits.
 */
#include "dice/roll_expression.h"
#include "model/sheet.h"
#include "support/program_sheet.h"
#include "support/test_rotes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ratings = std::vector<std::pair<const char*, int32_t>>;

// Adds nothing to ProgramSheet; it gives these tests a suite name of their own.
class SpellString : public ProgramSheet {};

// Writes the values straight into the map without going through onClick, so numbers no click would
// set can be tested too. A key that is not on the sheet makes at() throw, so a misspelt one fails
// the test instead of adding a rating. Ratings that are not listed keep their value.
void rate(const Ratings& Values) {
  for (const auto& [Key, Value] : Values) ratings.at(Key).value = Value;
}

// The values may be empty when the test has rated the sheet beforehand.
struct Case {
  Ratings values;
  Rote cast;
  const char* expected;
};

// Runs the cases in order on one sheet. EXPECT_EQ does not stop at a mismatch, so the reset below
// still runs and the next case starts from the same ratings.
void expectTexts(const std::vector<Case>& Cases) {
  for (const Case& C : Cases) {
    rate(C.values);
    EXPECT_EQ(buildSpellString(C.cast), C.expected);
    // The reset is to 0, not to the earlier value: a key that the test rated beforehand and a case
    // lists again would be 0 for the cases after it.
    for (const auto& Entry : C.values) ratings.at(Entry.first).value = 0;
  }
}

// The dice are the sum of the parts: 3 - 3 + 2 gives 2d10 in the first case. In the last, Foo is
// no rating, so it shows ERR and leaves 4 + 2 = 6 dice.
TEST_F(SpellString, BuildsTheWorkedExamples) {
  expectTexts({
      {{{"Intelligence", 3}, {"Forces", 2}},
       roteAsGiven(2, "Ward", "Intelligence", "Occult", "Forces"),
       "Ward(2) Intelligence(3)+Occult(-3)+Forces(2) [2d10.open(10).vs(8)]"},
      {{{"Dexterity", 2}, {"Space", 3}},
       roteAsGiven(3, "Ward", "Dexterity", "Stealth", "Space"),
       "Ward(3) Dexterity(2)+Stealth(-1)+Space(3) [4d10.open(10).vs(8)]"},
      {{{"Gnosis", 3}},
       roteAsGiven(1, "Ward", "Gnosis", "*None*", "Prime"),
       "Ward(1) Gnosis(3)+Prime(0) [3d10.open(10).vs(8)]"},
      {{},
       roteAsGiven(1, "Ward", "Wits", "Science", "Mind"),
       "Ward(1) Wits(0)+Science(-3)+Mind(0) [1d10.open(10).vs(8)]"},
      {{{"Presence", 4}, {"AnimalKen", 2}},
       roteAsGiven(2, "Ward", "Presence", "AnimalKen", "Foo"),
       "Ward(2) Presence(4)+AnimalKen(2)+Foo(ERR) [6d10.open(10).vs(8)]"},
  });
}

// Strength stays at 5 throughout, since no case lists it among its values. A skill at 0 costs 3 or
// 1 dice depending on the skill: 5 - 3 = 2 with Academics, 5 - 1 = 4 with Athletics. The first dot
// replaces the penalty instead of adding to it, so Academics 1 gives 5 + 1 = 6.
TEST_F(SpellString, UntrainedSkillsCostTheirGroupsPenalty) {
  rate({{"Strength", 5}});
  expectTexts({
      {{}, roteAsGiven(1, "R", "Strength", "Academics", "Time"),
       "R(1) Strength(5)+Academics(-3)+Time(0) [2d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Strength", "Investigation", "Time"),
       "R(1) Strength(5)+Investigation(-3)+Time(0) [2d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Strength", "Athletics", "Time"),
       "R(1) Strength(5)+Athletics(-1)+Time(0) [4d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Strength", "Empathy", "Time"),
       "R(1) Strength(5)+Empathy(-1)+Time(0) [4d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Strength", "AnimalKen", "Time"),
       "R(1) Strength(5)+AnimalKen(-1)+Time(0) [4d10.open(10).vs(8)]"},
      {{{"Academics", 1}}, roteAsGiven(1, "R", "Strength", "Academics", "Time"),
       "R(1) Strength(5)+Academics(1)+Time(0) [6d10.open(10).vs(8)]"},
      {{{"Brawl", 3}}, roteAsGiven(1, "R", "Strength", "Brawl", "Time"),
       "R(1) Strength(5)+Brawl(3)+Time(0) [8d10.open(10).vs(8)]"},
  });
}

// Resolve 2 with Medicine -3 sums to -1, and Resolve 1 with Drive -1 to 0; both roll one die while
// the text keeps the true numbers. The last case reaches 1 by itself and needs no raise.
TEST_F(SpellString, APoolBelowOneRollsOneDieWhileThePartsKeepTheirNumbers) {
  expectTexts({
      {{}, roteAsGiven(2, "R", "Gnosis", "*None*", "Death"),
       "R(2) Gnosis(0)+Death(0) [1d10.open(10).vs(8)]"},
      {{}, roteAsGiven(2, "R", "Resolve", "Medicine", "Fate"),
       "R(2) Resolve(0)+Medicine(-3)+Fate(0) [1d10.open(10).vs(8)]"},
      {{{"Resolve", 2}}, roteAsGiven(2, "R", "Resolve", "Medicine", "Fate"),
       "R(2) Resolve(2)+Medicine(-3)+Fate(0) [1d10.open(10).vs(8)]"},
      {{{"Resolve", 1}}, roteAsGiven(2, "R", "Resolve", "Drive", "Fate"),
       "R(2) Resolve(1)+Drive(-1)+Fate(0) [1d10.open(10).vs(8)]"},
      {{{"Life", 1}}, roteAsGiven(2, "R", "Gnosis", "*None*", "Life"),
       "R(2) Gnosis(0)+Life(1) [1d10.open(10).vs(8)]"},
  });
}

// Another case, a trailing blank or an empty skill is looked up like a key and fails. Such a part
// shows ERR but costs no untrained penalty, so the pool stays at 2 + 1 = 3 in all four cases.
TEST_F(SpellString, OnlyTheExactNoneLeavesTheSkillOut) {
  rate({{"Gnosis", 2}, {"Matter", 1}});
  expectTexts({
      {{}, roteAsGiven(1, "R", "Gnosis", "*None*", "Matter"),
       "R(1) Gnosis(2)+Matter(1) [3d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Gnosis", "*none*", "Matter"),
       "R(1) Gnosis(2)+*none*(ERR)+Matter(1) [3d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Gnosis", "*None* ", "Matter"),
       "R(1) Gnosis(2)+*None* (ERR)+Matter(1) [3d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Gnosis", "", "Matter"),
       "R(1) Gnosis(2)+(ERR)+Matter(1) [3d10.open(10).vs(8)]"},
  });
}

// Keys must match exactly, in case and in blanks. *None* has its special meaning in the skill's
// place; as the Arcanum it is one more unknown key. With all three unknown the sum is 0, which is
// raised to one die.
TEST_F(SpellString, KeysThatNameNoRatingShowErrAndAddNothing) {
  rate({{"Composure", 2}, {"Socialize", 2}, {"Spirit", 2}});
  expectTexts({
      {{}, roteAsGiven(1, "R", "composure", "Socialize", "Spirit"),
       "R(1) composure(ERR)+Socialize(2)+Spirit(2) [4d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Composure", "Animal Ken", "Spirit"),
       "R(1) Composure(2)+Animal Ken(ERR)+Spirit(2) [4d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "Composure", "Socialize", "*None*"),
       "R(1) Composure(2)+Socialize(2)+*None*(ERR) [4d10.open(10).vs(8)]"},
      // Fields of the other tables are no ratings.
      {{}, roteAsGiven(1, "R", "Name", "Rote:Socialize", "Notes"),
       "R(1) Name(ERR)+Rote:Socialize(ERR)+Notes(ERR) [1d10.open(10).vs(8)]"},
      {{}, roteAsGiven(1, "R", "", "", ""), "R(1) (ERR)+(ERR)+(ERR) [1d10.open(10).vs(8)]"},
  });
}

// The pool stays at 2 + 1 + 1 = 4 whatever the dots are, even at the int32_t limits. The name must
// come through byte for byte, with its double blank and its non-ASCII byte, and an empty one
// leaves the text starting at the bracket.
TEST_F(SpellString, DotsAndNameShowOnlyInTheNamePart) {
  rate({{"Manipulation", 2}, {"Subterfuge", 1}, {"Mind", 1}});
  const std::pair<int32_t, const char*> Dots[] = {
      {0, "0"}, {-5, "-5"}, {99, "99"},
      {std::numeric_limits<int32_t>::max(), "2147483647"},
      {std::numeric_limits<int32_t>::min(), "-2147483648"},
  };
  for (const auto& [Value, Text] : Dots) {
    EXPECT_EQ(buildSpellString(roteAsGiven(Value, "Quiet  Lamp \xe9", "Manipulation", "Subterfuge", "Mind")),
              std::string("Quiet  Lamp \xe9(") + Text +
                  ") Manipulation(2)+Subterfuge(1)+Mind(1) [4d10.open(10).vs(8)]");
  }
  EXPECT_EQ(buildSpellString(roteAsGiven(1, "", "Manipulation", "Subterfuge", "Mind")),
            "(1) Manipulation(2)+Subterfuge(1)+Mind(1) [4d10.open(10).vs(8)]");
}

TEST_F(SpellString, RoteSkillMarksPlayNoPart) {
  rate({{"Wits", 2}, {"Larceny", 2}, {"Space", 1}});
  const Rote Cast = roteAsGiven(2, "R", "Wits", "Larceny", "Space");
  const std::string Unmarked = buildSpellString(Cast);
  // Marks the whole map, so the test does not depend on which key holds Larceny's mark.
  for (auto& Entry : flags) Entry.second.value = true;
  EXPECT_EQ(buildSpellString(Cast), Unmarked);
  // Comparing with literal text as well keeps the check above from passing on two equally wrong
  // strings.
  EXPECT_EQ(Unmarked, "R(2) Wits(2)+Larceny(2)+Space(1) [5d10.open(10).vs(8)]");
}

// The same Rote gives new text after each change, so no rating may be stored with it or kept from
// an earlier call.
TEST_F(SpellString, ReadsTheRatingsAsTheyStandAtEachCast) {
  const Rote Cast = roteAsGiven(2, "R", "Stamina", "Survival", "Prime");
  EXPECT_EQ(buildSpellString(Cast), "R(2) Stamina(0)+Survival(-1)+Prime(0) [1d10.open(10).vs(8)]");
  DotRating& Stamina = ratings.at("Stamina");
  // The third control, at firstId + 2, sets three dots. This is an ASSERT because the expectations
  // below build on the click: 3 - 1 = 2 dice, then 3 + 4 = 7.
  ASSERT_TRUE(Stamina.onClick(Stamina.firstId + 2));
  EXPECT_EQ(buildSpellString(Cast), "R(2) Stamina(3)+Survival(-1)+Prime(0) [2d10.open(10).vs(8)]");
  ratings.at("Survival").value = 4;
  EXPECT_EQ(buildSpellString(Cast), "R(2) Stamina(3)+Survival(4)+Prime(0) [7d10.open(10).vs(8)]");
}

// Weak sums to -3, so +3 brings it to 0 and one die, and +5 to 2 dice. Raising before adding would
// give 4 and 6 instead. A modifier of 0 adds no part to the text.
TEST_F(SpellString, AModifierShowsAfterTheArcanumAndCountsBeforeTheRaise) {
  struct ModifierCase {
    Rote cast;
    int32_t modifier;
    const char* expected;
  };
  rate({{"Intelligence", 3}, {"Forces", 2}, {"Gnosis", 3}});
  const Rote Ward = roteAsGiven(2, "Ward", "Intelligence", "Occult", "Forces");
  const Rote Weak = roteAsGiven(1, "Ward", "Wits", "Science", "Mind");
  const Rote Pure = roteAsGiven(1, "Ward", "Gnosis", "*None*", "Prime");
  const ModifierCase Cases[] = {
      {Ward, 0, "Ward(2) Intelligence(3)+Occult(-3)+Forces(2) [2d10.open(10).vs(8)]"},
      {Ward, 2, "Ward(2) Intelligence(3)+Occult(-3)+Forces(2)+Modifier(2) [4d10.open(10).vs(8)]"},
      {Ward, -1, "Ward(2) Intelligence(3)+Occult(-3)+Forces(2)+Modifier(-1) [1d10.open(10).vs(8)]"},
      {Ward, -2, "Ward(2) Intelligence(3)+Occult(-3)+Forces(2)+Modifier(-2) [1d10.open(10).vs(8)]"},
      {Weak, 3, "Ward(1) Wits(0)+Science(-3)+Mind(0)+Modifier(3) [1d10.open(10).vs(8)]"},
      {Weak, 5, "Ward(1) Wits(0)+Science(-3)+Mind(0)+Modifier(5) [2d10.open(10).vs(8)]"},
      {Pure, 1, "Ward(1) Gnosis(3)+Prime(0)+Modifier(1) [4d10.open(10).vs(8)]"},
      {roteAsGiven(1, "R", "Gnosis", "Nothing", "Prime"), -1,
       "R(1) Gnosis(3)+Nothing(ERR)+Prime(0)+Modifier(-1) [2d10.open(10).vs(8)]"},
      {Ward, std::numeric_limits<int32_t>::min(),
       "Ward(2) Intelligence(3)+Occult(-3)+Forces(2)+Modifier(-2147483648) [1d10.open(10).vs(8)]"},
  };
  for (const ModifierCase& C : Cases) {
    EXPECT_EQ(buildSpellString(C.cast, C.modifier), C.expected) << C.modifier;
  }
  EXPECT_EQ(buildSpellString(Ward), buildSpellString(Ward, 0));
}

// The tick matters once the sum is 0 or less: the target then goes from 8 to 10, and 9-again and
// 8-again fall back to 10-again, while None still writes no open(). A sum of exactly 1 is an
// ordinary die, so Weak with +4 keeps open(9).vs(8).
TEST_F(SpellString, TheAgainRuleSetsTheBracketAndAChanceDieReplacesARaisedPool) {
  struct RuleCase {
    Rote cast;
    int32_t modifier;
    AgainRule again;
    bool chanceDie;
    std::string expected;
  };
  rate({{"Intelligence", 3}, {"Forces", 2}});
  const Rote Ward = roteAsGiven(2, "Ward", "Intelligence", "Occult", "Forces");
  const Rote Weak = roteAsGiven(1, "Ward", "Wits", "Science", "Mind");
  const std::string WardParts = "Ward(2) Intelligence(3)+Occult(-3)+Forces(2)";
  const std::string WeakParts = "Ward(1) Wits(0)+Science(-3)+Mind(0)";
  const RuleCase Cases[] = {
      // A pool of 2, ticked or not.
      {Ward, 0, AgainRule::Ten, false, WardParts + " [2d10.open(10).vs(8)]"},
      {Ward, 0, AgainRule::Nine, false, WardParts + " [2d10.open(9).vs(8)]"},
      {Ward, 0, AgainRule::Eight, false, WardParts + " [2d10.open(8).vs(8)]"},
      {Ward, 0, AgainRule::None, false, WardParts + " [2d10.vs(8)]"},
      {Ward, 0, AgainRule::Ten, true, WardParts + " [2d10.open(10).vs(8)]"},
      {Ward, 0, AgainRule::Nine, true, WardParts + " [2d10.open(9).vs(8)]"},
      {Ward, 0, AgainRule::Eight, true, WardParts + " [2d10.open(8).vs(8)]"},
      {Ward, 0, AgainRule::None, true, WardParts + " [2d10.vs(8)]"},
      // A pool of -3, raised to one die when unticked.
      {Weak, 0, AgainRule::Ten, false, WeakParts + " [1d10.open(10).vs(8)]"},
      {Weak, 0, AgainRule::Nine, false, WeakParts + " [1d10.open(9).vs(8)]"},
      {Weak, 0, AgainRule::Eight, false, WeakParts + " [1d10.open(8).vs(8)]"},
      {Weak, 0, AgainRule::None, false, WeakParts + " [1d10.vs(8)]"},
      // The same pool as a chance die: 10-again at most.
      {Weak, 0, AgainRule::Ten, true, WeakParts + " [1d10.open(10).vs(10)]"},
      {Weak, 0, AgainRule::Nine, true, WeakParts + " [1d10.open(10).vs(10)]"},
      {Weak, 0, AgainRule::Eight, true, WeakParts + " [1d10.open(10).vs(10)]"},
      {Weak, 0, AgainRule::None, true, WeakParts + " [1d10.vs(10)]"},
      // The modifier counts before the test: 2 - 2 is a chance die, 2 - 1 is not.
      {Ward, -2, AgainRule::Ten, true, WardParts + "+Modifier(-2) [1d10.open(10).vs(10)]"},
      {Ward, -1, AgainRule::Ten, true, WardParts + "+Modifier(-1) [1d10.open(10).vs(8)]"},
      {Ward, -2, AgainRule::Eight, true, WardParts + "+Modifier(-2) [1d10.open(10).vs(10)]"},
      {Ward, -1, AgainRule::Eight, true, WardParts + "+Modifier(-1) [1d10.open(8).vs(8)]"},
      {Ward, -2, AgainRule::None, true, WardParts + "+Modifier(-2) [1d10.vs(10)]"},
      {Weak, 3, AgainRule::Nine, true, WeakParts + "+Modifier(3) [1d10.open(10).vs(10)]"},
      {Weak, 4, AgainRule::Nine, true, WeakParts + "+Modifier(4) [1d10.open(9).vs(8)]"},
      {Ward, std::numeric_limits<int32_t>::min(), AgainRule::None, true,
       WardParts + "+Modifier(-2147483648) [1d10.vs(10)]"},
  };
  for (const RuleCase& C : Cases) {
    // Ticked and unticked rows can expect the same text, so the message names the inputs to tell
    // which row failed.
    EXPECT_EQ(buildSpellString(C.cast, C.modifier, C.again, C.chanceDie), C.expected)
        << "modifier " << C.modifier << ", rule " << static_cast<int>(C.again)
        << (C.chanceDie ? ", chance die" : "");
  }
}

TEST_F(SpellString, TheDefaultsAreTenAgainWithoutAChanceDie) {
  rate({{"Intelligence", 3}, {"Forces", 2}});
  const Rote Ward = roteAsGiven(2, "Ward", "Intelligence", "Occult", "Forces");
  const Rote Weak = roteAsGiven(1, "Ward", "Wits", "Science", "Mind");
  EXPECT_EQ(buildSpellString(Ward),
            "Ward(2) Intelligence(3)+Occult(-3)+Forces(2) [2d10.open(10).vs(8)]");
  EXPECT_EQ(buildSpellString(Weak),
            "Ward(1) Wits(0)+Science(-3)+Mind(0) [1d10.open(10).vs(8)]");
  // The modifiers take Ward to 2, 0 and 5 and leave Weak at 0 or below, so a default that turned
  // the chance die on would show up as vs(10).
  for (const Rote& Cast : {Ward, Weak})
    for (int32_t Modifier : {0, -2, 3}) {
      EXPECT_EQ(buildSpellString(Cast, Modifier),
                buildSpellString(Cast, Modifier, AgainRule::Ten, false))
          << Modifier;
    }
}

// Three times 2147483647 is 6442450941, and the modifier brings it to 8589934588. Both exceed 32
// bits, so the parts have to be added in a wider type than the one they are stored in.
TEST_F(SpellString, HugeRatingsFromAFileAddUpWithoutOverflow) {
  constexpr int32_t Most = std::numeric_limits<int32_t>::max();
  rate({{"Strength", Most}, {"Brawl", Most}, {"Life", Most}});
  const Rote Cast = roteAsGiven(1, "R", "Strength", "Brawl", "Life");
  EXPECT_EQ(buildSpellString(Cast),
            "R(1) Strength(2147483647)+Brawl(2147483647)+Life(2147483647)"
            " [6442450941d10.open(10).vs(8)]");
  EXPECT_EQ(buildSpellString(Cast, Most),
            "R(1) Strength(2147483647)+Brawl(2147483647)+Life(2147483647)"
            "+Modifier(2147483647) [8589934588d10.open(10).vs(8)]");
}

}  // namespace
