#include "dice/roll_expression.h"
#include "dice/roll_tables.h"
#include "model/sheet.h"
#include "support/test_rotes.h"
#include "support/window_stub.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

class RollForms : public ::testing::Test {
 protected:
  void SetUp() override {
    buildSheetFields(ratings, textFields, flags);
    for (const auto& [Key, Value] : {std::pair{"Intelligence", 3}, {"Occult", 1}, {"Forces", 2},
                                     {"Gnosis", 3}, {"Stealth", 2}})
      ratings.at(Key).value = Value;
    flags.at("Rote:Occult").value = true;
    flags.at("Rote:Science").value = true;
  }
  void TearDown() override {
    ratings.clear();
    textFields.clear();
    flags.clear();
    stub::resetWindow();
  }
};

// Pools of 6 (Occult marked), of -3 (Science marked) and of a Gnosis rote;
// Stealth is not marked.
const Rote Ward = roteAsGiven(2, "Ward", "Intelligence", "Occult", "Forces");
const Rote Weak = roteAsGiven(1, "Weak", "Wits", "Science", "Mind");
const Rote Pure = roteAsGiven(1, "Pure", "Gnosis", "*None*", "Prime");
const Rote Sly = roteAsGiven(3, "Sly", "Intelligence", "Stealth", "Forces");
const std::string WardText = "Ward(2) Intelligence(3)+Occult(1)+Forces(2)";
const std::string WeakText = "Weak(1) Wits(0)+Science(-3)+Mind(0)";

struct Case {
  Rote cast;
  int32_t modifier;
  AgainRule again;
  bool chanceDie;
  bool roteSkill;
  std::string openRpg, roll20, diceMaiden;
};

CastChoices choices(const Case& C, RollTable Table) {
  CastChoices Choices;
  Choices.again = C.again;
  Choices.chanceDie = C.chanceDie;
  Choices.table = Table;
  Choices.roteSkill = C.roteSkill;
  return Choices;
}

TEST_F(RollForms, EachTableWritesThePoolInItsOwnLanguage) {
  const std::string W = WardText, K = WeakText;
  const std::vector<Case> Cases = {
      // A pool of 6 under each again rule.
      {Ward, 0, AgainRule::Ten, false, false, W + " [6d10.open(10).vs(8)]", W + " [[{6d10!}>8]]",
       "6d10 ie10 t8 ! " + W},
      {Ward, 0, AgainRule::Nine, false, false, W + " [6d10.open(9).vs(8)]", W + " [[{6d10!>9}>8]]",
       "6d10 ie9 t8 ! " + W},
      {Ward, 0, AgainRule::Eight, false, false, W + " [6d10.open(8).vs(8)]", W + " [[{6d10!>8}>8]]",
       "6d10 ie8 t8 ! " + W},
      {Ward, 0, AgainRule::None, false, false, W + " [6d10.vs(8)]", W + " [[{6d10}>8]]",
       "6d10 t8 ! " + W},
      // A chance die is asked for but the pool is positive.
      {Ward, 0, AgainRule::Nine, true, false, W + " [6d10.open(9).vs(8)]", W + " [[{6d10!>9}>8]]",
       "6d10 ie9 t8 ! " + W},
      // A pool of -3 raised to one die.
      {Weak, 0, AgainRule::Ten, false, false, K + " [1d10.open(10).vs(8)]", K + " [[{1d10!}>8]]",
       "1d10 ie10 t8 ! " + K},
      {Weak, 0, AgainRule::Nine, false, false, K + " [1d10.open(9).vs(8)]", K + " [[{1d10!>9}>8]]",
       "1d10 ie9 t8 ! " + K},
      {Weak, 0, AgainRule::Eight, false, false, K + " [1d10.open(8).vs(8)]", K + " [[{1d10!>8}>8]]",
       "1d10 ie8 t8 ! " + K},
      {Weak, 0, AgainRule::None, false, false, K + " [1d10.vs(8)]", K + " [[{1d10}>8]]",
       "1d10 t8 ! " + K},
      // The same pool as a chance die: 10-again at most.
      {Weak, 0, AgainRule::Ten, true, false, K + " [1d10.open(10).vs(10)]", K + " [[{1d10!}>10]]",
       "1d10 ie10 t10 ! " + K},
      {Weak, 0, AgainRule::Nine, true, false, K + " [1d10.open(10).vs(10)]", K + " [[{1d10!}>10]]",
       "1d10 ie10 t10 ! " + K},
      {Weak, 0, AgainRule::Eight, true, false, K + " [1d10.open(10).vs(10)]", K + " [[{1d10!}>10]]",
       "1d10 ie10 t10 ! " + K},
      {Weak, 0, AgainRule::None, true, false, K + " [1d10.vs(10)]", K + " [[{1d10}>10]]",
       "1d10 t10 ! " + K},
      // A modifier, down to a raised pool and to a chance die.
      {Ward, -2, AgainRule::Ten, false, false, W + "+Modifier(-2) [4d10.open(10).vs(8)]",
       W + "+Modifier(-2) [[{4d10!}>8]]", "4d10 ie10 t8 ! " + W + "+Modifier(-2)"},
      {Ward, -6, AgainRule::Eight, false, false, W + "+Modifier(-6) [1d10.open(8).vs(8)]",
       W + "+Modifier(-6) [[{1d10!>8}>8]]", "1d10 ie8 t8 ! " + W + "+Modifier(-6)"},
      {Ward, -6, AgainRule::Eight, true, false, W + "+Modifier(-6) [1d10.open(10).vs(10)]",
       W + "+Modifier(-6) [[{1d10!}>10]]", "1d10 ie10 t10 ! " + W + "+Modifier(-6)"},
      // The rote-skill die comes before the modifier and counts before the
      // chance-die test: 6 + 1 - 6 is one ordinary die.
      {Ward, 0, AgainRule::Ten, false, true, W + "+RoteSkill(1) [7d10.open(10).vs(8)]",
       W + "+RoteSkill(1) [[{7d10!}>8]]", "7d10 ie10 t8 ! " + W + "+RoteSkill(1)"},
      {Ward, -6, AgainRule::Nine, true, true, W + "+RoteSkill(1)+Modifier(-6) [1d10.open(9).vs(8)]",
       W + "+RoteSkill(1)+Modifier(-6) [[{1d10!>9}>8]]",
       "1d10 ie9 t8 ! " + W + "+RoteSkill(1)+Modifier(-6)"},
      {Weak, 0, AgainRule::None, true, true, K + "+RoteSkill(1) [1d10.vs(10)]",
       K + "+RoteSkill(1) [[{1d10}>10]]", "1d10 t10 ! " + K + "+RoteSkill(1)"},
      // A marked skill without the box, a Gnosis rote and an unmarked skill get nothing.
      {Ward, 0, AgainRule::Ten, false, false, W + " [6d10.open(10).vs(8)]", W + " [[{6d10!}>8]]",
       "6d10 ie10 t8 ! " + W},
      {Pure, 0, AgainRule::Ten, false, true, "Pure(1) Gnosis(3)+Prime(0) [3d10.open(10).vs(8)]",
       "Pure(1) Gnosis(3)+Prime(0) [[{3d10!}>8]]", "3d10 ie10 t8 ! Pure(1) Gnosis(3)+Prime(0)"},
      {Sly, 1, AgainRule::Ten, false, true,
       "Sly(3) Intelligence(3)+Stealth(2)+Forces(2)+Modifier(1) [8d10.open(10).vs(8)]",
       "Sly(3) Intelligence(3)+Stealth(2)+Forces(2)+Modifier(1) [[{8d10!}>8]]",
       "8d10 ie10 t8 ! Sly(3) Intelligence(3)+Stealth(2)+Forces(2)+Modifier(1)"},
      // The player's text never changes what the table rolls.
      {roteAsGiven(1, "Begone! [x]; now", "Gnosis", "*None*", "Prime"), 0, AgainRule::Ten, false, false,
       "Begone! [x]; now(1) Gnosis(3)+Prime(0) [3d10.open(10).vs(8)]",
       "Begone! (x); now(1) Gnosis(3)+Prime(0) [[{3d10!}>8]]",
       "3d10 ie10 t8 ! Begone. [x], now(1) Gnosis(3)+Prime(0)"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.openRpg);
    EXPECT_EQ(buildCast(C.cast, C.modifier, choices(C, RollTable::OpenRpg)), C.openRpg);
    EXPECT_EQ(buildCast(C.cast, C.modifier, choices(C, RollTable::Roll20)), C.roll20);
    EXPECT_EQ(buildCast(C.cast, C.modifier, choices(C, RollTable::DiceMaiden)), C.diceMaiden);
    if (!C.roteSkill) {
      EXPECT_EQ(buildSpellString(C.cast, C.modifier, C.again, C.chanceDie), C.openRpg);
    }
  }
}

// A Paradox roll goes through each table's formatter as a cast does: its
// dice with 10-again, a chance die at 0 or less, the name's replacements.
TEST_F(RollForms, EachTableWritesAParadoxRollInItsOwnLanguage) {
  const Rote Begone = roteAsGiven(1, "Begone! [x]; now", "Gnosis", NoSkill, "Prime");
  const Rote Calls = roteAsGiven(3, "/w gm @{Mage|Gnosis} #Hex", "Gnosis", NoSkill, "Prime");
  const struct {
    Rote spell;
    int64_t dice;
    std::string openRpg, roll20, diceMaiden;
  } Cases[] = {
      {Ward, 3, "Paradox(3) Ward(2) [3d10.open(10).vs(8)]", "Paradox(3) Ward(2) [[{3d10!}>8]]",
       "3d10 ie10 t8 ! Paradox(3) Ward(2)"},
      {Ward, 1, "Paradox(1) Ward(2) [1d10.open(10).vs(8)]", "Paradox(1) Ward(2) [[{1d10!}>8]]",
       "1d10 ie10 t8 ! Paradox(1) Ward(2)"},
      {Ward, 0, "Paradox(0) Ward(2) [1d10.open(10).vs(10)]", "Paradox(0) Ward(2) [[{1d10!}>10]]",
       "1d10 ie10 t10 ! Paradox(0) Ward(2)"},
      {Weak, -2, "Paradox(-2) Weak(1) [1d10.open(10).vs(10)]",
       "Paradox(-2) Weak(1) [[{1d10!}>10]]", "1d10 ie10 t10 ! Paradox(-2) Weak(1)"},
      {Begone, 12, "Paradox(12) Begone! [x]; now(1) [12d10.open(10).vs(8)]",
       "Paradox(12) Begone! (x); now(1) [[{12d10!}>8]]",
       "12d10 ie10 t8 ! Paradox(12) Begone. [x], now(1)"},
      // The name no longer starts the line, so its "/" is no command.
      {Calls, 2, "Paradox(2) /w gm @{Mage|Gnosis} #Hex(3) [2d10.open(10).vs(8)]",
       "Paradox(2) /w gm @(Mage|Gnosis) No.Hex(3) [[{2d10!}>8]]",
       "2d10 ie10 t8 ! Paradox(2) /w gm @{Mage|Gnosis} #Hex(3)"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.openRpg);
    EXPECT_EQ(buildParadoxCast(C.spell, C.dice, RollTable::OpenRpg), C.openRpg);
    EXPECT_EQ(buildParadoxCast(C.spell, C.dice, RollTable::Roll20), C.roll20);
    EXPECT_EQ(buildParadoxCast(C.spell, C.dice, RollTable::DiceMaiden), C.diceMaiden);
  }
}

// A Gnosis rote of that name and notes, a pool of 3: Gnosis(3)+Prime(0).
Rote gnosisRote(const char* Name, const char* Notes = "") {
  Rote Cast = roteAsGiven(1, Name, "Gnosis", NoSkill, "Prime");
  Cast.notes = Notes;
  return Cast;
}

// The name as each table shows it, before "(1) Gnosis(3)+Prime(0)".
struct NameCase {
  Rote cast;
  std::string roll20, diceMaiden;
};

void expectNamesShown(const std::vector<NameCase>& Cases) {
  CastChoices Roll20, DiceMaiden;
  Roll20.table = RollTable::Roll20;
  DiceMaiden.table = RollTable::DiceMaiden;
  for (const NameCase& C : Cases) {
    SCOPED_TRACE(C.cast.name);
    EXPECT_EQ(buildCast(C.cast, 0, Roll20), C.roll20 + "(1) Gnosis(3)+Prime(0) [[{3d10!}>8]]");
    EXPECT_EQ(buildCast(C.cast, 0, DiceMaiden), "3d10 ie10 t8 ! " + C.diceMaiden +
                                                    "(1) Gnosis(3)+Prime(0)");
  }
}

// Roll20 reads a message starting with "/" as a chat command and one
// starting with "!" as a script's, and fills in @{ } %{ } ?{ } &{ } and
// #macro anywhere; Dice Maiden ends the roll at "!" and splits it at ";".
TEST_F(RollForms, NoRoteNameIsReadAsACommandOrACall) {
  expectNamesShown({
      {gnosisRote("!Begone"), ".Begone", ".Begone"},
      {gnosisRote("/w gm Hush"), ".w gm Hush", "/w gm Hush"},
      {gnosisRote("/em waves"), ".em waves", "/em waves"},
      {gnosisRote("   /roll 9d10"), "   .roll 9d10", "   /roll 9d10"},
      {gnosisRote("!/twice"), "./twice", "./twice"},
      {gnosisRote("Hush /w gm !now"), "Hush /w gm !now", "Hush /w gm .now"},
      {gnosisRote("@{target|token_id}"), "@(target|token_id)", "@{target|token_id}"},
      {gnosisRote("%{Sheet|Fireball}"), "%(Sheet|Fireball)", "%{Sheet|Fireball}"},
      {gnosisRote("?{Bonus|0}"), "?(Bonus|0)", "?{Bonus|0}"},
      {gnosisRote("&{template:default}"), "&(template:default)", "&{template:default}"},
      {gnosisRote("#Fireball"), "No.Fireball", "#Fireball"},
      {gnosisRote("Ward ##2"), "Ward No.No.2", "Ward ##2"},
      {gnosisRote("Hex [[1d10]] ]]"), "Hex ((1d10)) ))", "Hex [[1d10]] ]]"},
      {gnosisRote("a;b!c"), "a;b!c", "a,b.c"},
      {gnosisRote(""), "", ""},
      // The notes stay in the Rotes list.
      {gnosisRote("Ward", "/w gm [[9d10]] !x; #y ?{z}"), "Ward", "Ward"},
  });
}

// In code page 932 the second byte of a character can be any of "[", "]",
// "!" or ";": such a character reaches the table whole, while the ASCII
// brackets and marks beside it are replaced.
TEST_F(RollForms, EachTableReplacesCharactersNotTheBytesOfATwoByteOne) {
  stub::codePage932 = true;
  expectNamesShown({
      {gnosisRote("\x81\x5B[\x83\x5D]"), "\x81\x5B(\x83\x5D)", "\x81\x5B[\x83\x5D]"},
      {gnosisRote("\x8E\x21!\xE0\x3B;"), "\x8E\x21!\xE0\x3B;", "\x8E\x21.\xE0\x3B,"},
      {gnosisRote("\x9F\x7B{\xFC\x23#"), "\x9F\x7B(\xFC\x23No.", "\x9F\x7B{\xFC\x23#"},
      // A one-byte katakana starts no two-byte character.
      {gnosisRote("\xB1[\xDF!"), "\xB1(\xDF!", "\xB1[\xDF."},
  });
}

TEST_F(RollForms, TheDefaultsCastTodaysOpenRpgExpression) {
  const CastChoices Defaults;
  EXPECT_EQ(Defaults.table, RollTable::OpenRpg);
  EXPECT_FALSE(Defaults.roteSkill);
  for (const Rote& Cast : {Ward, Weak, Pure, Sly})
    for (int32_t Modifier : {0, -9, 2}) {
      EXPECT_EQ(buildCast(Cast, Modifier, Defaults), buildSpellString(Cast, Modifier))
          << Cast.name << " " << Modifier;
    }
  EXPECT_EQ(buildCast(Ward, 0, Defaults), WardText + " [6d10.open(10).vs(8)]");
}

// Wounds, then the toll of the spells kept, come after the rote skill's part
// and before the Modifier's, and count before a pool below 1 is raised;
// none leaves today's text.
TEST_F(RollForms, AWoundedOrBurdenedCastCountsItsPenalties) {
  CastChoices Ticked;
  Ticked.roteSkill = true;
  CastChoices Chance;
  Chance.chanceDie = true;
  Chance.table = RollTable::DiceMaiden;
  CastChoices Roll20;
  Roll20.table = RollTable::Roll20;
  const struct {
    int32_t modifier, wounds, tolerance;
    CastChoices choices;
    std::string text;
  } Cases[] = {
      {0, 0, 0, CastChoices(), WardText + " [6d10.open(10).vs(8)]"},
      {1, 0, 0, Ticked, WardText + "+RoteSkill(1)+Modifier(1) [8d10.open(10).vs(8)]"},
      {0, -1, 0, CastChoices(), WardText + "+Wounds(-1) [5d10.open(10).vs(8)]"},
      {0, -2, 0, CastChoices(), WardText + "+Wounds(-2) [4d10.open(10).vs(8)]"},
      {1, -2, 0, Ticked, WardText + "+RoteSkill(1)+Wounds(-2)+Modifier(1) [6d10.open(10).vs(8)]"},
      {-4, -2, 0, Ticked, WardText + "+RoteSkill(1)+Wounds(-2)+Modifier(-4) [1d10.open(10).vs(8)]"},
      {-4, -2, 0, Chance, "1d10 ie10 t10 ! " + WardText + "+Wounds(-2)+Modifier(-4)"},
      {0, 0, -1, CastChoices(), WardText + "+Tolerance(-1) [5d10.open(10).vs(8)]"},
      {0, 0, -3, Roll20, WardText + "+Tolerance(-3) [[{3d10!}>8]]"},
      {2, -1, -2, Ticked, WardText + "+RoteSkill(1)+Wounds(-1)+Tolerance(-2)+Modifier(2) [6d10.open(10).vs(8)]"},
      {0, -2, -4, Ticked, WardText + "+RoteSkill(1)+Wounds(-2)+Tolerance(-4) [1d10.open(10).vs(8)]"},
      {0, -2, -4, Chance, "1d10 ie10 t10 ! " + WardText + "+Wounds(-2)+Tolerance(-4)"},
  };
  for (const auto& C : Cases) EXPECT_EQ(buildCast(Ward, C.modifier, C.choices, C.wounds, C.tolerance), C.text);
}

TEST_F(RollForms, TheMarkIsReadAsTheSheetStandsAtTheCast) {
  CastChoices Ticked;
  Ticked.roteSkill = true;
  EXPECT_EQ(buildCast(Sly, 0, Ticked), "Sly(3) Intelligence(3)+Stealth(2)+Forces(2) [7d10.open(10).vs(8)]");
  FlagField& Stealth = flags.at("Rote:Stealth");
  ASSERT_TRUE(Stealth.onClick(Stealth.controlId));
  EXPECT_EQ(buildCast(Sly, 0, Ticked),
            "Sly(3) Intelligence(3)+Stealth(2)+Forces(2)+RoteSkill(1) [8d10.open(10).vs(8)]");
  // Investigation's mark is filed under its own table key.
  ratings.at("Investigation").value = 1;
  flags.at("Rote:Investigation").value = true;
  EXPECT_EQ(buildCast(roteAsGiven(1, "Seek", "Intelligence", "Investigation", "Forces"), 0, Ticked),
            "Seek(1) Intelligence(3)+Investigation(1)+Forces(2)+RoteSkill(1) [7d10.open(10).vs(8)]");
}

TEST_F(RollForms, TheTablesAreListedAndNamedExactly) {
  std::vector<std::string> Names;
  for (const RollForm& Form : rollForms()) Names.push_back(Form.name);
  EXPECT_EQ(Names, (std::vector<std::string>{"OpenRPG", "Roll20", "Dice Maiden"}));
  for (const RollForm& Form : rollForms()) {
    EXPECT_EQ(rollTableNamed(Form.name), Form.table);
    EXPECT_EQ(rollForm(Form.table).name, Form.name);
  }
  for (const char* Other : {"", "roll20", "Roll20 ", "DiceMaiden", "OpenRPG+", "1"})
    EXPECT_FALSE(rollTableNamed(Other).has_value()) << Other;
  EXPECT_TRUE(rollForm(RollTable::OpenRpg).toOpenRpg);
  EXPECT_FALSE(rollForm(RollTable::Roll20).toOpenRpg);
  EXPECT_FALSE(rollForm(RollTable::DiceMaiden).toOpenRpg);
}

}  // namespace
