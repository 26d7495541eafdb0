/*
 * Checks how the choices of the cast window are kept between runs: readPlayerSettings fills a
 * CastChoices from stored strings and writePlayerSettings stores one. The strings live in
 * stub::settings, a map shared by the whole test program, so the fixture resets the stub around
 * each test. A value that is missing or not recognised gives the default for its own field, and
 * the other fields are read regardless.
 */
#include "files/player_settings.h"

#include "support/system_stub.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace {

class PlayerSettings : public ::testing::Test {
 protected:
  void SetUp() override { stub::resetSystem(); }
  void TearDown() override { stub::resetSystem(); }

  // The map's key is a pair whose first part is Cast for the settings tested here. A value set
  // again replaces the earlier one, which is what lets the loops reuse the same keys.
  static void setValue(const char* Key, const char* Value) { stub::settings[{"Cast", Key}] = Value; }

  // What a read gives over choices that start as the opposite of the defaults.
  static CastChoices read() {
    // A field that the read left alone would keep its opposite value and fail the check, where a
    // start from the defaults would hide it.
    CastChoices Choices;
    Choices.table = RollTable::DiceMaiden;
    Choices.roteSkill = true;
    Choices.again = AgainRule::None;
    Choices.chanceDie = true;
    readPlayerSettings(Choices);
    return Choices;
  }
};

TEST_F(PlayerSettings, AMissingFileGivesOpenRpgAndAnUntickedBox) {
  const CastChoices Read = read();
  EXPECT_EQ(Read.table, RollTable::OpenRpg);
  EXPECT_FALSE(Read.roteSkill);
  EXPECT_EQ(Read.again, AgainRule::Ten);
  EXPECT_FALSE(Read.chanceDie);
}

TEST_F(PlayerSettings, AValueNotWrittenByTheProgramGivesOpenRpgAndAnUntickedBox) {
  const struct {
    const char* table;
    const char* roteSkill;
  } Cases[] = {
      {"Foundry", "yes"},   {"roll20", "true"}, {"Roll20.", "2"},     {"Dice  Maiden", "1."},
      {"DiceMaiden", "+1"}, {"", ""},           {"OPENRPG", "01"},    {"Roll", "-1"},
      // Blanks inside the quotes, a pair not matched, a second pair.
      {"\" Roll20\"", "' 1'"}, {"\"Roll20'", "\"1"}, {"\"\"Roll20\"\"", "''1''"},
  };
  // None of the table strings is an again rule and none of the box strings is 1, so the same pair
  // serves for all four settings. Matching is exact, case and inner blanks included: "Dice
  // Maiden" with two blanks is not known, and neither is "01" for a box.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string(Case.table) + " / " + Case.roteSkill);
    setValue("Table", Case.table);
    setValue("RoteSkill", Case.roteSkill);
    setValue("Again", Case.table);
    setValue("ChanceDie", Case.roteSkill);
    const CastChoices Read = read();
    EXPECT_EQ(Read.table, RollTable::OpenRpg);
    EXPECT_FALSE(Read.roteSkill);
    EXPECT_EQ(Read.again, AgainRule::Ten);
    EXPECT_FALSE(Read.chanceDie);
  }
}

// As Windows reads the file, whatever the player's editor left around a value.
TEST_F(PlayerSettings, BlanksAtBothEndsAndOnePairOfQuotesAroundAValueAreDropped) {
  const struct {
    const char* table;
    const char* roteSkill;
    RollTable expected;
  } Cases[] = {
      {"Roll20 ", " 1", RollTable::Roll20},
      {" Dice Maiden", "1 ", RollTable::DiceMaiden},
      {"\t Roll20\t ", "\t1\t", RollTable::Roll20},
      {"\"Dice Maiden\"", "'1'", RollTable::DiceMaiden},
      {"  'Roll20'  ", "  \"1\"  ", RollTable::Roll20},
  };
  // Outer blanks go first, then one matching pair of quotes, single or double. Blanks inside the
  // quotes stay, which is why the quoted " Roll20" of the test before is refused while '  'Roll20'
  // ' is read.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string(Case.table) + " / " + Case.roteSkill);
    setValue("Table", Case.table);
    setValue("RoteSkill", Case.roteSkill);
    const CastChoices Read = read();
    EXPECT_EQ(Read.table, Case.expected);
    EXPECT_TRUE(Read.roteSkill);
  }
}

TEST_F(PlayerSettings, EachKnownValueIsReadWhateverTheOtherHolds) {
  setValue("Table", "Dice Maiden");
  setValue("RoteSkill", "ticked");
  // A box value that is not known must not spoil the table's value; the second half below turns
  // this round.
  EXPECT_EQ(read().table, RollTable::DiceMaiden);
  EXPECT_FALSE(read().roteSkill);

  setValue("Table", "Foundry");
  setValue("RoteSkill", "1");
  EXPECT_EQ(read().table, RollTable::OpenRpg);
  EXPECT_TRUE(read().roteSkill);
}

TEST_F(PlayerSettings, WritesTheTableAndTheAgainRuleByNameAndTheBoxesAsOneOrZeroAndReadsThemBack) {
  const struct {
    RollTable table;
    bool roteSkill;
    const char* tableValue;
    const char* roteSkillValue;
    AgainRule again;
    const char* againValue;
  } Cases[] = {
      {RollTable::OpenRpg, false, "OpenRPG", "0", AgainRule::Ten, "10"},
      {RollTable::Roll20, true, "Roll20", "1", AgainRule::Nine, "9"},
      {RollTable::DiceMaiden, false, "Dice Maiden", "0", AgainRule::Eight, "8"},
      {RollTable::OpenRpg, true, "OpenRPG", "1", AgainRule::None, "None"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.tableValue);
    CastChoices Written;
    Written.table = Case.table;
    Written.roteSkill = Case.roteSkill;
    Written.again = Case.again;
    // The opposite of the other box, so that a mix-up of the two keys cannot go unnoticed.
    Written.chanceDie = !Case.roteSkill;
    EXPECT_TRUE(writePlayerSettings(Written));
    const std::map<std::pair<std::string, std::string>, std::string> Expected = {
        {{"Cast", "Again"}, Case.againValue},
        {{"Cast", "ChanceDie"}, Case.roteSkill ? "0" : "1"},
        {{"Cast", "RoteSkill"}, Case.roteSkillValue},
        {{"Cast", "Table"}, Case.tableValue}};
    // Comparing the whole map also shows that nothing besides these four values is stored.
    EXPECT_EQ(stub::settings, Expected);

    CastChoices Read;
    readPlayerSettings(Read);
    EXPECT_EQ(Read.table, Case.table);
    EXPECT_EQ(Read.roteSkill, Case.roteSkill);
    EXPECT_EQ(Read.again, Case.again);
    EXPECT_EQ(Read.chanceDie, !Case.roteSkill);
  }
}

}  // namespace
