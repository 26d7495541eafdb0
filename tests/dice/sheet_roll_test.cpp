#include "dice/sheet_roll.h"

#include "model/spell_factors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A sheet of its own: Wits 3, Composure 2, Dexterity 3, Stamina 2, Gnosis
// 3, Forces 2, Willpower 4 of 5, Mana 5, Wisdom 7, Health unmarked of 7;
// every skill at 0 dots.
struct Sheet {
  RatingTable ratings;
  TextFieldTable textFields;
  FlagTable flags;
  Sheet() {
    buildSheetFields(ratings, textFields, flags);
    for (const auto& [Key, Value] :
         {std::pair{"Wits", 3}, {"Composure", 2}, {"Dexterity", 3}, {"Stamina", 2}, {"Gnosis", 3},
          {"Forces", 2}, {"WillpowerMax", 5}, {"WillpowerCurrent", 4}, {"Mana", 5}, {"HealMax", 7}})
      ratings.at(Key).value = Value;
    for (int Mark = 1; Mark <= 7; ++Mark) flags.at("Wisdom" + std::to_string(Mark)).value = true;
  }
  SheetRoll roll(const RollAsked& Asked) const { return workOutSheetRoll(Asked, ratings, textFields, flags); }
};

RollAsked traits(std::array<std::string, 3> Keys) {
  RollAsked Asked;
  Asked.traits = std::move(Keys);
  return Asked;
}

RollAsked common(CommonRoll Roll) {
  RollAsked Asked = traits(commonRollPicks(Roll));
  Asked.common = Roll;
  return Asked;
}

RollAsked perception() { return common(CommonRoll::Perception); }

template <typename Change>
RollAsked with(RollAsked Asked, Change&& Apply) {
  Apply(Asked);
  return Asked;
}

struct PoolCase {
  RollAsked asked;
  int32_t healthMaximum, healthCurrent;
  std::string poolLine, openRpg;
};

TEST(SheetRoll, EachPoolSumsItsTraitsAndTerms) {
  const auto Wounded = [](RollAsked& A) { A.wounds = true; };
  const std::string Wc = "Wits(3)+Composure(2)";
  const std::vector<PoolCase> Cases = {
      {perception(), 7, 0, "Pool 5: Wits 3, Composure 2", Wc + " [5d10.open(10).vs(8)]"},
      // Skills at 0 dots: -3 Mental, -1 Physical and Social; a picker at
      // (none) between two traits adds nothing.
      {traits({"Dexterity", "", "Athletics"}), 7, 0, "Pool 2: Dexterity 3, Athletics -1",
       "Dexterity(3)+Athletics(-1) [2d10.open(10).vs(8)]"},
      {traits({"Wits", "AnimalKen", "Academics"}), 7, 0, "Pool -1: Wits 3, Animal Ken -1, Academics -3",
       "Wits(3)+AnimalKen(-1)+Academics(-3) [1d10.open(10).vs(8)]"},
      {traits({"Gnosis", "Wisdom", "WillpowerMax"}), 7, 0, "Pool 15: Gnosis 3, Wisdom 7, Willpower 5",
       "Gnosis(3)+Wisdom(7)+WillpowerMax(5) [15d10.open(10).vs(8)]"},
      {with(perception(), [](RollAsked& A) { A.specialty = A.willpower = true; }), 7, 0,
       "Pool 9: Wits 3, Composure 2, Specialty +1, Willpower +3",
       Wc + "+Specialty(1)+Willpower(3) [9d10.open(10).vs(8)]"},
      // Each wound state of a track of 7 and of 3, ticked.
      {with(perception(), Wounded), 7, 0, "Pool 5: Wits 3, Composure 2", Wc + " [5d10.open(10).vs(8)]"},
      {with(perception(), Wounded), 7, 1, "Pool 3: Wits 3, Composure 2, Wounds -2",
       Wc + "+Wounds(-2) [3d10.open(10).vs(8)]"},
      {with(perception(), Wounded), 7, 2, "Pool 4: Wits 3, Composure 2, Wounds -1",
       Wc + "+Wounds(-1) [4d10.open(10).vs(8)]"},
      {with(perception(), Wounded), 7, 3, "Pool 5: Wits 3, Composure 2", Wc + " [5d10.open(10).vs(8)]"},
      {with(perception(), Wounded), 7, 7, "Pool 5: Wits 3, Composure 2", Wc + " [5d10.open(10).vs(8)]"},
      {with(perception(), Wounded), 3, 0, "Pool 5: Wits 3, Composure 2", Wc + " [5d10.open(10).vs(8)]"},
      {with(perception(), Wounded), 3, 1, "Pool 3: Wits 3, Composure 2, Wounds -2",
       Wc + "+Wounds(-2) [3d10.open(10).vs(8)]"},
      {with(perception(), Wounded), 3, 2, "Pool 4: Wits 3, Composure 2, Wounds -1",
       Wc + "+Wounds(-1) [4d10.open(10).vs(8)]"},
      {with(perception(), Wounded), 3, 3, "Pool 5: Wits 3, Composure 2", Wc + " [5d10.open(10).vs(8)]"},
      // Unticked for one roll, and staying conscious, count no wounds.
      {perception(), 7, 1, "Pool 5: Wits 3, Composure 2", Wc + " [5d10.open(10).vs(8)]"},
      {with(common(CommonRoll::StayConscious), Wounded), 7, 1, "Pool 2: Stamina 2",
       "Stamina(2) [2d10.open(10).vs(8)]"},
      {with(perception(), [](RollAsked& A) { A.modifier = -2; }), 7, 0,
       "Pool 3: Wits 3, Composure 2, Modifier -2", Wc + "+Modifier(-2) [3d10.open(10).vs(8)]"},
      // Pools at 0 and below: one die, or with the box a chance die.
      {with(traits({"Wits", "", ""}), [](RollAsked& A) { A.modifier = -3; }), 7, 0,
       "Pool 0: Wits 3, Modifier -3", "Wits(3)+Modifier(-3) [1d10.open(10).vs(8)]"},
      {with(traits({"Wits", "", ""}), [](RollAsked& A) { A.modifier = -3; A.choices.chanceDie = true; }), 7, 0,
       "Pool 0: Wits 3, Modifier -3", "Wits(3)+Modifier(-3) [1d10.open(10).vs(10)]"},
      {with(traits({"Academics", "", ""}), Wounded), 7, 1, "Pool -5: Academics -3, Wounds -2",
       "Academics(-3)+Wounds(-2) [1d10.open(10).vs(8)]"},
      {with(traits({"Academics", "", ""}), [](RollAsked& A) { A.choices = {AgainRule::Eight, true}; }), 7, 0,
       "Pool -3: Academics -3", "Academics(-3) [1d10.open(10).vs(10)]"},
      {with(traits({"Academics", "", ""}), [](RollAsked& A) { A.choices = {AgainRule::None, true}; }), 7, 0,
       "Pool -3: Academics -3", "Academics(-3) [1d10.vs(10)]"},
  };
  for (const PoolCase& C : Cases) {
    SCOPED_TRACE(C.poolLine);
    Sheet S;
    S.ratings.at("HealMax").value = C.healthMaximum;
    S.ratings.at("HealthCurrent").value = C.healthCurrent;
    const SheetRoll Roll = S.roll(C.asked);
    EXPECT_EQ(Roll.refusal, "");
    EXPECT_EQ(Roll.poolLine, C.poolLine);
    EXPECT_EQ(Roll.text, C.openRpg);
    EXPECT_EQ(Roll.spendsWillpower, C.asked.willpower);
    EXPECT_FALSE(Roll.spendsMana);
  }
}

TEST(SheetRoll, ARollWithNothingToRollOrToSpendIsRefused) {
  const struct {
    RollAsked asked;
    const char* key;
    int32_t value;
    std::string refusal;
  } Cases[] = {
      {RollAsked(), "Wits", 3, "Choose a trait to roll."},
      {with(RollAsked(), [](RollAsked& A) { A.specialty = A.willpower = true; A.modifier = 4; }), "Wits", 3,
       "Choose a trait to roll."},
      {with(perception(), [](RollAsked& A) { A.willpower = true; }), "WillpowerCurrent", 0,
       "No Willpower left to spend."},
      {with(common(CommonRoll::ImprovisedSpell), [](RollAsked& A) { A.traits[1] = "Forces"; }), "Mana", 0,
       "No Mana left for this spell."},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.refusal);
    Sheet S;
    S.ratings.at(C.key).value = C.value;
    const SheetRoll Roll = S.roll(C.asked);
    EXPECT_EQ(Roll.refusal, C.refusal);
    EXPECT_EQ(Roll.poolLine, C.refusal);
    EXPECT_EQ(Roll.text, "");
    EXPECT_FALSE(Roll.spendsWillpower);
    EXPECT_FALSE(Roll.spendsMana);
  }
}

struct TextCase {
  RollAsked asked;
  std::string initiativeMod;
  std::string openRpg, roll20, diceMaiden;
};

RollAsked named(RollAsked Asked, const char* Name) {
  Asked.name = Name;
  return Asked;
}

// The same roll in each table's language; Health 1 of 7.
TEST(SheetRoll, EachTableWritesTheRollInItsOwnLanguage) {
  const RollAsked Spot = with(perception(), [](RollAsked& A) { A.willpower = A.wounds = true; });
  const std::string P = "Wits(3)+Composure(2)+Willpower(3)+Wounds(-2)";
  const RollAsked Initiative = common(CommonRoll::Initiative);
  const std::string Bolt = "Gnosis(3)+Forces(2)+Tolerance(-1)+Potency(-2)+Subjects(-2)+Modifier(4)";
  const std::string Blast = "Gnosis(3)+Forces(2)+Wounds(-2)+Tolerance(-1)+Potency(-8)+Duration(-8)+Area(-8)";
  const std::vector<TextCase> Cases = {
      {named(Spot, "Spot the tail"), "", "Spot the tail " + P + " [6d10.open(10).vs(8)]",
       "Spot the tail " + P + " [[{6d10!}>8]]", "6d10 ie10 t8 ! Spot the tail " + P},
      {Spot, "", P + " [6d10.open(10).vs(8)]", P + " [[{6d10!}>8]]", "6d10 ie10 t8 ! " + P},
      // A blank name is no name; the name's blanks at its ends go.
      {named(Spot, "   "), "", P + " [6d10.open(10).vs(8)]", P + " [[{6d10!}>8]]", "6d10 ie10 t8 ! " + P},
      {named(with(Spot, [](RollAsked& A) { A.choices.again = AgainRule::Nine; }), " Dodge "), "",
       "Dodge " + P + " [6d10.open(9).vs(8)]", "Dodge " + P + " [[{6d10!>9}>8]]",
       "6d10 ie9 t8 ! Dodge " + P},
      {with(traits({"Dexterity", "Athletics", ""}), [](RollAsked& A) {
         A.specialty = true;
         A.modifier = 2;
         A.choices.again = AgainRule::None;
       }), "", "Dexterity(3)+Athletics(-1)+Specialty(1)+Modifier(2) [5d10.vs(8)]",
       "Dexterity(3)+Athletics(-1)+Specialty(1)+Modifier(2) [[{5d10}>8]]",
       "5d10 t8 ! Dexterity(3)+Athletics(-1)+Specialty(1)+Modifier(2)"},
      // A name the tables would read as a command, a call, a roll or a split.
      {named(traits({"Wits", "", ""}), "!Hush [[9d10]]; #go"), "",
       "!Hush [[9d10]]; #go Wits(3) [3d10.open(10).vs(8)]", ".Hush ((9d10)); No.go Wits(3) [[{3d10!}>8]]",
       "3d10 ie10 t8 ! .Hush [[9d10]], #go Wits(3)"},
      {named(traits({"Wits", "", ""}), "/w gm ?{x}"), "", "/w gm ?{x} Wits(3) [3d10.open(10).vs(8)]",
       ".w gm ?(x) Wits(3) [[{3d10!}>8]]", "3d10 ie10 t8 ! /w gm ?{x} Wits(3)"},
      // An improvised spell's toll and factors, and a chance die below 1.
      {named(with(common(CommonRoll::ImprovisedSpell), [](RollAsked& A) {
         A.traits[1] = "Forces";
         A.factors = {1, 0, 1, 0};
         A.tolerance = -1;
         A.modifier = 4;
       }), "Bolt!"), "", "Bolt! " + Bolt + " [4d10.open(10).vs(8)]", "Bolt! " + Bolt + " [[{4d10!}>8]]",
       "4d10 ie10 t8 ! Bolt. " + Bolt},
      {with(common(CommonRoll::ImprovisedSpell), [](RollAsked& A) {
         A.traits[1] = "Forces";
         A.factors = {4, 9, 0, 4};
         A.tolerance = -1;
         A.wounds = true;
         A.choices.chanceDie = true;
       }), "", Blast + " [1d10.open(10).vs(10)]", Blast + " [[{1d10!}>10]]", "1d10 ie10 t10 ! " + Blast},
      // Initiative: its box as a whole number, else Dexterity + Composure;
      // no again rule, no successes, whatever the choices and the boxes say.
      {Initiative, "6", "Initiative [1d10+6]", "Initiative [[1d10+6]]", "1d10+6 ! Initiative"},
      {Initiative, " +6 ", "Initiative [1d10+6]", "Initiative [[1d10+6]]", "1d10+6 ! Initiative"},
      {Initiative, "-2", "Initiative [1d10-2]", "Initiative [[1d10-2]]", "1d10-2 ! Initiative"},
      {Initiative, "", "Initiative [1d10+5]", "Initiative [[1d10+5]]", "1d10+5 ! Initiative"},
      {Initiative, "six", "Initiative [1d10+5]", "Initiative [[1d10+5]]", "1d10+5 ! Initiative"},
      {Initiative, "99999999999", "Initiative [1d10+5]", "Initiative [[1d10+5]]", "1d10+5 ! Initiative"},
      {with(named(Initiative, "Ambush!"), [](RollAsked& A) {
         A.traits = {"Wits", "Gnosis", ""};
         A.specialty = A.willpower = A.wounds = true;
         A.modifier = -7;
         A.choices = {AgainRule::Eight, true};
       }), "6", "Ambush! Initiative+Modifier(-7) [1d10-1]", "Ambush! Initiative+Modifier(-7) [[1d10-1]]",
       "1d10-1 ! Ambush. Initiative+Modifier(-7)"},
  };
  for (const TextCase& C : Cases) {
    SCOPED_TRACE(C.openRpg);
    Sheet S;
    S.ratings.at("HealthCurrent").value = 1;
    S.textFields.at("Initiative_Mod").text = C.initiativeMod;
    const std::pair<RollTable, std::string> Tables[] = {
        {RollTable::OpenRpg, C.openRpg}, {RollTable::Roll20, C.roll20}, {RollTable::DiceMaiden, C.diceMaiden}};
    for (const auto& [Table, Text] : Tables) {
      RollAsked Asked = C.asked;
      Asked.choices.table = Table;
      const SheetRoll Roll = S.roll(Asked);
      EXPECT_EQ(Roll.text, Text);
      EXPECT_EQ(Roll.spendsWillpower, C.asked.willpower && C.asked.common != CommonRoll::Initiative);
    }
  }
}

TEST(SheetRoll, InitiativesPoolLineSaysWhatItAdds) {
  Sheet S;
  EXPECT_EQ(S.roll(common(CommonRoll::Initiative)).poolLine, "Initiative 1d10+5: Dexterity 3, Composure 2");
  S.textFields.at("Initiative_Mod").text = "6";
  EXPECT_EQ(S.roll(with(common(CommonRoll::Initiative), [](RollAsked& A) { A.modifier = 1; })).poolLine,
            "Initiative 1d10+7: Initiative Mod 6, Modifier +1");
}

// Gnosis 3 + Forces 2, Mana 5: an Arcanum the Path does not rule costs one.
TEST(SheetRoll, AnImprovisedSpellCostsAManaUnlessItsPathRulesTheArcanum) {
  const struct {
    const char* path;
    const char* arcanum;
    bool costs;
  } Cases[] = {
      {"Obrimos", "Forces", false}, {"Obrimos", "Prime", false}, {"Obrimos", "Death", true},
      {"Obrimos", "Time", true},    {"Acanthus", "Fate", false}, {"Acanthus", "Forces", true},
      {"Mastigos", "Space", false}, {"Mastigos", "Mind", false}, {"Moros", "Matter", false},
      {"Thyrsus", "Spirit", false}, {"Thyrsus", "Forces", true},
      // Read as the experience prices read it; an unknown Path rules nothing.
      {"  oBRIMOS ", "Forces", false}, {"", "Forces", true}, {"Banisher", "Forces", true},
      {"Obrimos Forces", "Forces", true},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.path) + " " + C.arcanum);
    Sheet S;
    S.textFields.at("Path").text = C.path;
    S.ratings.at(C.arcanum).value = 2;
    RollAsked Asked = common(CommonRoll::ImprovisedSpell);
    Asked.traits[1] = C.arcanum;
    const SheetRoll Roll = S.roll(Asked);
    const std::string Line = "Pool 5: Gnosis 3, " + std::string(C.arcanum) + " 2";
    EXPECT_EQ(Roll.poolLine, C.costs ? Line + ", costs 1 Mana" : Line);
    EXPECT_EQ(Roll.spendsMana, C.costs);
    EXPECT_EQ(Roll.text, "Gnosis(3)+" + std::string(C.arcanum) + "(2) [5d10.open(10).vs(8)]");
    // A ruling Arcanum needs no Mana left.
    S.ratings.at("Mana").value = 0;
    EXPECT_EQ(S.roll(Asked).refusal, C.costs ? "No Mana left for this spell." : "");
  }
  // Gnosis alone, and an Arcanum in a pool that is no improvised spell, cost nothing.
  Sheet S;
  EXPECT_FALSE(S.roll(common(CommonRoll::ImprovisedSpell)).spendsMana);
  EXPECT_FALSE(S.roll(traits({"Gnosis", "Death", ""})).spendsMana);
}

// An improvised spell's step of each factor, by the label its list shows;
// empty is the base.
using FactorLabels = std::array<std::string, SpellFactorCount>;

FactorPicks picksOf(const FactorLabels& Labels) {
  FactorPicks Picks{};
  for (size_t Each = 0; Each < SpellFactorCount; ++Each) {
    if (Labels[Each].empty()) continue;
    const auto& Steps = spellFactors()[Each].steps;
    const auto Found = std::find_if(Steps.begin(), Steps.end(),
                                    [&](const FactorStep& Step) { return Step.label == Labels[Each]; });
    EXPECT_NE(Found, Steps.end()) << spellFactors()[Each].name << " has no step " << Labels[Each];
    Picks[Each] = static_cast<size_t>(Found - Steps.begin());
  }
  return Picks;
}

struct FactorCase {
  FactorLabels factors;
  int32_t tolerance;
  bool wounded;
  int32_t modifier;
  bool chanceDie;
  std::string poolLine, openRpg;
};

// Gnosis 3 + Forces 2 of an Obrimos, who pays no Mana for it; Health 1 of 7
// when wounded.
TEST(SheetRoll, AnImprovisedSpellPaysForEachFactorPastItsBase) {
  const std::string G = "Gnosis(3)+Forces(2)";
  const std::vector<FactorCase> Cases = {
      {{"", "", "", ""}, 0, false, 0, false, "Pool 5: Gnosis 3, Forces 2", G + " [5d10.open(10).vs(8)]"},
      // Each factor at each step.
      {{"1", "", "", ""}, 0, false, 0, false, "Pool 5: Gnosis 3, Forces 2", G + " [5d10.open(10).vs(8)]"},
      {{"2", "", "", ""}, 0, false, 0, false, "Pool 3: Gnosis 3, Forces 2, Potency -2",
       G + "+Potency(-2) [3d10.open(10).vs(8)]"},
      {{"3", "", "", ""}, 0, false, 0, false, "Pool 1: Gnosis 3, Forces 2, Potency -4",
       G + "+Potency(-4) [1d10.open(10).vs(8)]"},
      {{"4", "", "", ""}, 0, false, 0, false, "Pool -1: Gnosis 3, Forces 2, Potency -6",
       G + "+Potency(-6) [1d10.open(10).vs(8)]"},
      {{"5", "", "", ""}, 0, false, 0, false, "Pool -3: Gnosis 3, Forces 2, Potency -8",
       G + "+Potency(-8) [1d10.open(10).vs(8)]"},
      {{"6", "", "", ""}, 0, false, 0, false, "Pool -5: Gnosis 3, Forces 2, Potency -10",
       G + "+Potency(-10) [1d10.open(10).vs(8)]"},
      {{"7", "", "", ""}, 0, false, 0, false, "Pool -7: Gnosis 3, Forces 2, Potency -12",
       G + "+Potency(-12) [1d10.open(10).vs(8)]"},
      {{"8", "", "", ""}, 0, false, 0, false, "Pool -9: Gnosis 3, Forces 2, Potency -14",
       G + "+Potency(-14) [1d10.open(10).vs(8)]"},
      {{"9", "", "", ""}, 0, false, 0, false, "Pool -11: Gnosis 3, Forces 2, Potency -16",
       G + "+Potency(-16) [1d10.open(10).vs(8)]"},
      {{"10", "", "", ""}, 0, false, 0, false, "Pool -13: Gnosis 3, Forces 2, Potency -18",
       G + "+Potency(-18) [1d10.open(10).vs(8)]"},
      {{"", "1 turn", "", ""}, 0, false, 0, false, "Pool 5: Gnosis 3, Forces 2", G + " [5d10.open(10).vs(8)]"},
      {{"", "2 turns", "", ""}, 0, false, 0, false, "Pool 3: Gnosis 3, Forces 2, Duration -2",
       G + "+Duration(-2) [3d10.open(10).vs(8)]"},
      {{"", "3 turns", "", ""}, 0, false, 0, false, "Pool 1: Gnosis 3, Forces 2, Duration -4",
       G + "+Duration(-4) [1d10.open(10).vs(8)]"},
      {{"", "5 turns", "", ""}, 0, false, 0, false, "Pool -1: Gnosis 3, Forces 2, Duration -6",
       G + "+Duration(-6) [1d10.open(10).vs(8)]"},
      {{"", "10 turns", "", ""}, 0, false, 0, false, "Pool -3: Gnosis 3, Forces 2, Duration -8",
       G + "+Duration(-8) [1d10.open(10).vs(8)]"},
      {{"", "1 scene", "", ""}, 0, false, 0, false, "Pool 5: Gnosis 3, Forces 2", G + " [5d10.open(10).vs(8)]"},
      {{"", "2 hours", "", ""}, 0, false, 0, false, "Pool 3: Gnosis 3, Forces 2, Duration -2",
       G + "+Duration(-2) [3d10.open(10).vs(8)]"},
      {{"", "12 hours", "", ""}, 0, false, 0, false, "Pool 1: Gnosis 3, Forces 2, Duration -4",
       G + "+Duration(-4) [1d10.open(10).vs(8)]"},
      {{"", "1 day", "", ""}, 0, false, 0, false, "Pool -1: Gnosis 3, Forces 2, Duration -6",
       G + "+Duration(-6) [1d10.open(10).vs(8)]"},
      {{"", "2 days", "", ""}, 0, false, 0, false, "Pool -3: Gnosis 3, Forces 2, Duration -8",
       G + "+Duration(-8) [1d10.open(10).vs(8)]"},
      {{"", "", "1", ""}, 0, false, 0, false, "Pool 5: Gnosis 3, Forces 2", G + " [5d10.open(10).vs(8)]"},
      {{"", "", "2", ""}, 0, false, 0, false, "Pool 3: Gnosis 3, Forces 2, Subjects -2",
       G + "+Subjects(-2) [3d10.open(10).vs(8)]"},
      {{"", "", "4", ""}, 0, false, 0, false, "Pool 1: Gnosis 3, Forces 2, Subjects -4",
       G + "+Subjects(-4) [1d10.open(10).vs(8)]"},
      {{"", "", "8", ""}, 0, false, 0, false, "Pool -1: Gnosis 3, Forces 2, Subjects -6",
       G + "+Subjects(-6) [1d10.open(10).vs(8)]"},
      {{"", "", "16", ""}, 0, false, 0, false, "Pool -3: Gnosis 3, Forces 2, Subjects -8",
       G + "+Subjects(-8) [1d10.open(10).vs(8)]"},
      {{"", "", "", "none"}, 0, false, 0, false, "Pool 5: Gnosis 3, Forces 2", G + " [5d10.open(10).vs(8)]"},
      {{"", "", "", "2 yards"}, 0, false, 0, false, "Pool 3: Gnosis 3, Forces 2, Area -2",
       G + "+Area(-2) [3d10.open(10).vs(8)]"},
      {{"", "", "", "4 yards"}, 0, false, 0, false, "Pool 1: Gnosis 3, Forces 2, Area -4",
       G + "+Area(-4) [1d10.open(10).vs(8)]"},
      {{"", "", "", "8 yards"}, 0, false, 0, false, "Pool -1: Gnosis 3, Forces 2, Area -6",
       G + "+Area(-6) [1d10.open(10).vs(8)]"},
      {{"", "", "", "16 yards"}, 0, false, 0, false, "Pool -3: Gnosis 3, Forces 2, Area -8",
       G + "+Area(-8) [1d10.open(10).vs(8)]"},
      // Several together, in the order Wounds, Tolerance, Potency, Duration,
      // Subjects, Area, Modifier, whatever order the window sets them in.
      {{"2", "", "2", ""}, 0, false, 3, false, "Pool 4: Gnosis 3, Forces 2, Potency -2, Subjects -2, Modifier +3",
       G + "+Potency(-2)+Subjects(-2)+Modifier(3) [4d10.open(10).vs(8)]"},
      {{"", "1 scene", "", "2 yards"}, -1, false, 0, false, "Pool 2: Gnosis 3, Forces 2, Tolerance -1, Area -2",
       G + "+Tolerance(-1)+Area(-2) [2d10.open(10).vs(8)]"},
      {{"1", "2 turns", "1", "none"}, -2, true, 9, false,
       "Pool 8: Gnosis 3, Forces 2, Wounds -2, Tolerance -2, Duration -2, Modifier +9",
       G + "+Wounds(-2)+Tolerance(-2)+Duration(-2)+Modifier(9) [8d10.open(10).vs(8)]"},
      {{"3", "2 days", "16", "16 yards"}, -3, true, 40, false,
       "Pool 12: Gnosis 3, Forces 2, Wounds -2, Tolerance -3, Potency -4, Duration -8, Subjects -8, Area -8, "
       "Modifier +40",
       G + "+Wounds(-2)+Tolerance(-3)+Potency(-4)+Duration(-8)+Subjects(-8)+Area(-8)+Modifier(40) "
           "[12d10.open(10).vs(8)]"},
      // The toll alone.
      {{"", "", "", ""}, -1, false, 0, false, "Pool 4: Gnosis 3, Forces 2, Tolerance -1",
       G + "+Tolerance(-1) [4d10.open(10).vs(8)]"},
      // Driven below one die: one die, or with the box a chance die.
      {{"2", "", "2", "2 yards"}, -1, false, 0, false, "Pool -2: Gnosis 3, Forces 2, Tolerance -1, Potency -2, "
       "Subjects -2, Area -2", G + "+Tolerance(-1)+Potency(-2)+Subjects(-2)+Area(-2) [1d10.open(10).vs(8)]"},
      {{"2", "", "2", "2 yards"}, -1, false, 0, true, "Pool -2: Gnosis 3, Forces 2, Tolerance -1, Potency -2, "
       "Subjects -2, Area -2", G + "+Tolerance(-1)+Potency(-2)+Subjects(-2)+Area(-2) [1d10.open(10).vs(10)]"},
      {{"", "3 turns", "", ""}, 0, false, -1, false, "Pool 0: Gnosis 3, Forces 2, Duration -4, Modifier -1",
       G + "+Duration(-4)+Modifier(-1) [1d10.open(10).vs(8)]"},
      {{"", "3 turns", "", ""}, 0, false, -1, true, "Pool 0: Gnosis 3, Forces 2, Duration -4, Modifier -1",
       G + "+Duration(-4)+Modifier(-1) [1d10.open(10).vs(10)]"},
      // One die still standing is no chance die.
      {{"3", "", "", ""}, 0, false, 0, true, "Pool 1: Gnosis 3, Forces 2, Potency -4",
       G + "+Potency(-4) [1d10.open(10).vs(8)]"},
  };
  for (const FactorCase& C : Cases) {
    SCOPED_TRACE(C.poolLine);
    Sheet S;
    S.textFields.at("Path").text = "Obrimos";
    S.ratings.at("HealthCurrent").value = 1;
    RollAsked Asked = common(CommonRoll::ImprovisedSpell);
    Asked.traits[1] = "Forces";
    Asked.factors = picksOf(C.factors);
    Asked.tolerance = C.tolerance;
    Asked.wounds = C.wounded;
    Asked.modifier = C.modifier;
    Asked.choices.chanceDie = C.chanceDie;
    const SheetRoll Roll = S.roll(Asked);
    EXPECT_EQ(Roll.refusal, "");
    EXPECT_EQ(Roll.poolLine, C.poolLine);
    EXPECT_EQ(Roll.text, C.openRpg);
  }
  // The rows of one factor and nothing else walk each list, every step in its order.
  for (size_t Each = 0; Each < SpellFactorCount; ++Each) {
    std::vector<std::string> Listed, Walked;
    for (const FactorStep& Step : spellFactors()[Each].steps) Listed.push_back(Step.label);
    for (const FactorCase& C : Cases) {
      const bool Alone = std::count(C.factors.begin(), C.factors.end(), "") == SpellFactorCount - 1 &&
                         C.tolerance == 0 && !C.wounded && C.modifier == 0 && !C.chanceDie;
      if (Alone && !C.factors[Each].empty()) Walked.push_back(C.factors[Each]);
    }
    EXPECT_EQ(Walked, Listed) << spellFactors()[Each].name;
  }
}

// The factors and the toll are a spell's: no other roll counts them, and a
// step past a list's end costs nothing.
TEST(SheetRoll, OnlyAnImprovisedSpellCountsFactorsAndTolerance) {
  Sheet S;
  for (RollAsked Asked : {perception(), common(CommonRoll::StayConscious), traits({"Gnosis", "Forces", ""})}) {
    Asked.factors = {2, 1, 1, 1};
    Asked.tolerance = -2;
    const SheetRoll Alike = S.roll(with(Asked, [](RollAsked& A) { A.factors = {}; A.tolerance = 0; }));
    EXPECT_EQ(S.roll(Asked).poolLine, Alike.poolLine);
    EXPECT_EQ(S.roll(Asked).text, Alike.text);
  }
  RollAsked Initiative = common(CommonRoll::Initiative);
  Initiative.factors = {2, 1, 1, 1};
  Initiative.tolerance = -2;
  EXPECT_EQ(S.roll(Initiative).text, "Initiative [1d10+5]");
  RollAsked Past = common(CommonRoll::ImprovisedSpell);
  Past.factors = {10, 10, 5, 5};
  EXPECT_EQ(S.roll(Past).poolLine, "Pool 3: Gnosis 3");
}

TEST(SheetRoll, ThePickersListTheSheetsTraitsInOrder) {
  EXPECT_EQ(commonRollNames(), (std::vector<std::string>{"(choose traits)", "Perception", "Initiative",
                                                         "Stay conscious", "Improvised spell"}));
  std::vector<std::string> Labels, Keys, Arcana;
  for (const RollTrait& Each : rollTraits()) {
    Labels.push_back(Each.label);
    Keys.push_back(Each.tableKey);
  }
  for (const RollTrait& Each : arcanumTraits()) Arcana.push_back(Each.label + "/" + Each.tableKey);
  ASSERT_EQ(Labels.size(), 9u + 24u + 10u + 3u);
  EXPECT_EQ(std::vector<std::string>(Labels.begin(), Labels.begin() + 10),
            (std::vector<std::string>{"Intelligence", "Wits", "Resolve", "Strength", "Dexterity", "Stamina",
                                      "Presence", "Manipulation", "Composure", "Academics"}));
  EXPECT_EQ(Labels[25], "Animal Ken");
  EXPECT_EQ(Keys[25], "AnimalKen");
  EXPECT_EQ(Labels[32], "Subterfuge");
  EXPECT_EQ(std::vector<std::string>(Keys.begin() + 33, Keys.end()),
            (std::vector<std::string>{"Death", "Fate", "Forces", "Life", "Matter", "Mind", "Prime", "Space",
                                      "Spirit", "Time", "Gnosis", "Wisdom", "WillpowerMax"}));
  EXPECT_EQ(std::vector<std::string>(Labels.end() - 3, Labels.end()),
            (std::vector<std::string>{"Gnosis", "Wisdom", "Willpower"}));
  EXPECT_EQ(Arcana, (std::vector<std::string>{"Death/Death", "Fate/Fate", "Forces/Forces", "Life/Life",
                                              "Matter/Matter", "Mind/Mind", "Prime/Prime", "Space/Space",
                                              "Spirit/Spirit", "Time/Time"}));
  using Picks = std::array<std::string, 3>;
  EXPECT_EQ(commonRollPicks(CommonRoll::ChooseTraits), (Picks{"", "", ""}));
  EXPECT_EQ(commonRollPicks(CommonRoll::Perception), (Picks{"Wits", "Composure", ""}));
  EXPECT_EQ(commonRollPicks(CommonRoll::Initiative), (Picks{"", "", ""}));
  EXPECT_EQ(commonRollPicks(CommonRoll::StayConscious), (Picks{"Stamina", "", ""}));
  EXPECT_EQ(commonRollPicks(CommonRoll::ImprovisedSpell), (Picks{"Gnosis", "", ""}));
}

}  // namespace
