#include "model/derived_traits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// A sheet of its own, as the program's would be with no controls.
struct Sheet {
  RatingTable ratings;
  TextFieldTable textFields;
  FlagTable flags;
  Sheet() { buildSheetFields(ratings, textFields, flags); }

  TraitInputs inputs() const { return {ratings, textFields}; }
  void rate(const std::vector<std::pair<const char*, int32_t>>& Values) {
    for (const auto& [Key, Value] : Values) ratings.at(Key).value = Value;
  }
  // The player clicks the dot that gives Value (or the first dot of a
  // rating at 1, to clear it), and the traits follow.
  void click(const char* Key, int32_t Value) {
    const FollowingTraits Before = followingTraits(inputs());
    DotRating& Rating = ratings.at(Key);
    ASSERT_TRUE(Rating.onClick(Rating.firstId + std::max(Value, 1) - 1));
    ASSERT_EQ(Rating.value, Value);
    followInput(Key, Before, ratings, textFields);
  }
  // One visit of the Size box: each text in turn, as keystrokes make them,
  // judged against the sheet as it was when the box got the focus.
  void typeSizeKeys(const std::vector<std::string>& Texts) {
    const FollowingTraits Before = followingTraits(inputs());
    for (const std::string& Text : Texts) {
      textFields.at("Size").text = Text;
      followInput("Size", Before, ratings, textFields);
    }
  }
  void typeSize(const std::string& Text) { typeSizeKeys({Text}); }
  void markSaved() {
    forEachField(textFields, ratings, flags, [](auto& Field) { Field.markSaved(); });
  }
  // Whether a field differs from what the file holds.
  bool changed() const {
    bool Changed = false;
    forEachField(textFields, ratings, flags,
                 [&Changed](const auto& Field) { Changed = Changed || Field.isChanged(); });
    return Changed;
  }
  std::string text(const char* Key) const { return textFields.at(Key).text; }
  int32_t dots(const char* Key) const { return ratings.at(Key).value; }
};

int32_t ruleOf(const char* Trait, const Sheet& S) {
  for (const DerivedTrait& Each : derivedTraits())
    if (std::string(Each.tableKey) == Trait) return Each.rule(S.inputs());
  ADD_FAILURE() << "no rule for " << Trait;
  return -1;
}

TEST(DerivedTraits, EachRuleAtItsEdges) {
  constexpr int32_t Most = std::numeric_limits<int32_t>::max();
  const struct {
    const char* trait;
    std::vector<std::pair<const char*, int32_t>> ratings;
    const char* size;
    int32_t expected;
  } Cases[] = {
      {"Defense", {{"Dexterity", 3}, {"Wits", 2}}, "", 2},
      {"Defense", {{"Dexterity", 1}, {"Wits", 4}}, "", 1},
      {"Defense", {}, "", 0},
      {"Initiative_Mod", {{"Dexterity", 3}, {"Composure", 2}}, "", 5},
      {"Speed", {{"Strength", 2}, {"Dexterity", 3}}, "", 10},
      {"Speed", {}, "", 5},
      {"Speed", {{"Strength", Most}, {"Dexterity", Most}}, "", Most},
      {"HealMax", {{"Stamina", 3}}, "", 8},
      {"HealMax", {{"Stamina", 3}}, "tall", 8},
      {"HealMax", {{"Stamina", 3}}, "0", 3},
      {"HealMax", {{"Stamina", 3}}, "12", 15},
      {"HealMax", {{"Stamina", 2}}, "12", 14},
      {"HealMax", {{"Stamina", 1}}, "4", 5},
      {"HealMax", {{"Stamina", 3}}, "04", 8},
      {"HealMax", {{"Stamina", 3}}, "+4", 8},
      {"HealMax", {{"Stamina", 3}}, "-1", 8},
      {"HealMax", {{"Stamina", 3}}, " 4", 8},
      {"HealMax", {{"Stamina", 3}}, "4 ", 8},
      {"HealMax", {{"Stamina", 3}}, "99999999999", 8},
      {"WillpowerMax", {{"Resolve", 2}, {"Composure", 2}}, "", 4},
      {"WillpowerMax", {{"Resolve", 5}, {"Composure", 5}}, "", 10},
      {"WillpowerMax", {{"Resolve", 5}, {"Composure", 7}}, "", 10},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string(Case.trait) + ", Size \"" + Case.size + "\"");
    Sheet S;
    S.rate(Case.ratings);
    S.textFields.at("Size").text = Case.size;
    EXPECT_EQ(ruleOf(Case.trait, S), Case.expected);
  }
}

TEST(DerivedTraits, ManaPerTurnByGnosis) {
  const std::pair<int32_t, int32_t> Cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {5, 5},
                                               {8, 8}, {9, 10}, {10, 15}, {11, 15}};
  for (const auto& [Gnosis, Mana] : Cases) EXPECT_EQ(manaPerTurn(Gnosis), Mana) << Gnosis;
}

TEST(DerivedTraits, SizeIsAWholeNumberOrFive) {
  const std::pair<const char*, int32_t> Cases[] = {
      {"5", 5}, {"0", 0}, {"12", 12}, {"", 5}, {"big", 5}, {"00", 5}, {"-0", 5}, {"1.5", 5}};
  for (const auto& [Text, Value] : Cases) EXPECT_EQ(sizeValue(Text), Value) << Text;
}

TEST(DerivedTraits, ABlankSheetFollowsEveryClick) {
  Sheet S;
  for (const auto& [Key, Value] : {std::pair{"Dexterity", 3}, {"Wits", 2}, {"Composure", 2},
                                   {"Strength", 2}, {"Stamina", 3}, {"Resolve", 2}})
    S.click(Key, Value);
  EXPECT_EQ(S.text("Defense"), "2");
  EXPECT_EQ(S.text("Initiative_Mod"), "5");
  EXPECT_EQ(S.text("Speed"), "10");
  EXPECT_EQ(S.dots("HealMax"), 8);
  EXPECT_EQ(S.dots("WillpowerMax"), 4);
  // Only what reads the input follows; the current dots never do.
  EXPECT_EQ(S.dots("HealthCurrent"), 0);
  EXPECT_EQ(S.dots("WillpowerCurrent"), 0);
  EXPECT_EQ(S.text("Experience"), "");
}

TEST(DerivedTraits, APlayersOwnValueStaysUntilItMatchesItsRuleAgain) {
  const struct {
    const char* step;
    const char* input;
    int32_t value;
    const char* defense;
    int32_t healthMaximum;
  } Steps[] = {
      // From empty, and from what the rule gave.
      {"Dexterity 3", "Dexterity", 3, "0", 0},
      {"Wits 2", "Wits", 2, "2", 0},
      // The player types 4: theirs, through every later change.
      {"Defense typed 4", nullptr, 0, "4", 0},
      {"Wits 3", "Wits", 3, "4", 0},
      {"Dexterity 5", "Dexterity", 5, "4", 0},
      {"Stamina 2", "Stamina", 2, "4", 7},
      // Wits 4 makes the rule give 4, which Defense holds: it follows again.
      {"Wits 4", "Wits", 4, "4", 7},
      {"Wits 1", "Wits", 1, "1", 7},
  };
  Sheet S;
  for (const auto& Step : Steps) {
    SCOPED_TRACE(Step.step);
    if (Step.input)
      S.click(Step.input, Step.value);
    else
      S.textFields.at("Defense").text = Step.defense;
    EXPECT_EQ(S.text("Defense"), Step.defense);
    EXPECT_EQ(S.dots("HealMax"), Step.healthMaximum);
  }
}

TEST(DerivedTraits, DotsAndSizeFollowFromZeroOrTheirRuleAndNotFromAnotherValue) {
  Sheet S;
  S.typeSize("4");
  EXPECT_EQ(S.dots("HealMax"), 4) << "from 0";
  S.click("Stamina", 2);
  EXPECT_EQ(S.dots("HealMax"), 6) << "from what its rule gave";
  S.typeSize("");
  EXPECT_EQ(S.dots("HealMax"), 7) << "an empty Size is 5";
  S.ratings.at("HealMax").value = 9;
  S.click("Stamina", 3);
  EXPECT_EQ(S.dots("HealMax"), 9) << "the player's own";
  S.ratings.at("WillpowerMax").value = 0;
  S.click("Resolve", 1);
  EXPECT_EQ(S.dots("WillpowerMax"), 1);
}

TEST(DerivedTraits, AnInputChangedAndChangedBackLeavesTheSheetUnchanged) {
  Sheet S;
  S.rate({{"Dexterity", 3}, {"Wits", 2}, {"Composure", 2}, {"Strength", 2}});
  S.textFields.at("Defense").text = "2";
  S.textFields.at("Initiative_Mod").text = "5";
  S.textFields.at("Speed").text = "10";
  S.markSaved();
  S.click("Dexterity", 4);
  EXPECT_EQ(S.text("Defense"), "2");
  EXPECT_EQ(S.text("Initiative_Mod"), "6");
  EXPECT_EQ(S.text("Speed"), "11");
  S.click("Dexterity", 3);
  EXPECT_FALSE(S.changed());
}

TEST(DerivedTraits, InputsBackAtTheFilesValuesBringBackTheFilesOwnTrait) {
  // A merit's +1 on Initiative: the file holds 6 where the rule gives 5.
  Sheet S;
  S.rate({{"Dexterity", 2}, {"Composure", 3}});
  S.textFields.at("Initiative_Mod").text = "6";
  S.markSaved();
  S.click("Dexterity", 3);
  EXPECT_EQ(S.text("Initiative_Mod"), "6") << "the player's own, now equal to its rule";
  S.click("Dexterity", 2);
  EXPECT_EQ(S.text("Initiative_Mod"), "6");
  EXPECT_FALSE(S.changed());
  // Through two inputs: it follows while one is away and comes back with both.
  S.click("Composure", 4);
  S.click("Dexterity", 1);
  EXPECT_EQ(S.text("Initiative_Mod"), "5");
  S.click("Composure", 3);
  EXPECT_EQ(S.text("Initiative_Mod"), "4");
  S.click("Dexterity", 2);
  EXPECT_EQ(S.text("Initiative_Mod"), "6");
  EXPECT_FALSE(S.changed());
}

TEST(DerivedTraits, SizeTypedKeyByKeyIsOneChange) {
  // "12" passes through "1", where the rule gives the player's own 4.
  Sheet S;
  S.rate({{"Stamina", 3}, {"HealMax", 4}});
  S.markSaved();
  S.typeSizeKeys({"1", "12"});
  EXPECT_EQ(S.dots("HealMax"), 4) << "the player's own";
  S.typeSizeKeys({"1", ""});
  EXPECT_EQ(S.dots("HealMax"), 4);
  EXPECT_FALSE(S.changed());
  // A maximum that follows its rule follows every keystroke.
  S.ratings.at("HealMax").value = 8;
  S.typeSizeKeys({"1", "12"});
  EXPECT_EQ(S.dots("HealMax"), 15);
  S.typeSizeKeys({"1", "10"});
  EXPECT_EQ(S.dots("HealMax"), 13);
}

TEST(DerivedTraits, ABlankSheetChangedAndChangedBackIsBlankAgain) {
  Sheet S;
  S.click("Strength", 3);
  S.click("Stamina", 2);
  S.typeSize("6");
  EXPECT_EQ(S.text("Speed"), "8");
  EXPECT_EQ(S.dots("HealMax"), 8);
  S.click("Strength", 1);
  EXPECT_EQ(S.text("Speed"), "6");
  S.click("Strength", 0);
  EXPECT_EQ(S.text("Speed"), "") << "back at the file's Strength";
  S.typeSize("");
  EXPECT_EQ(S.dots("HealMax"), 7) << "Stamina is still changed";
  S.click("Stamina", 1);
  S.click("Stamina", 0);
  EXPECT_EQ(S.dots("HealMax"), 0);
  EXPECT_FALSE(S.changed());
}

TEST(DerivedTraits, ValuesThatDisagreeWithTheirRuleAreThePlayers) {
  // As a file may hold them: nothing is worked out until an input changes,
  // and then only what still holds its rule's value follows.
  Sheet S;
  S.rate({{"Dexterity", 2}, {"Wits", 3}, {"Stamina", 2}, {"HealMax", 9}});
  S.textFields.at("Defense").text = "4";
  S.textFields.at("Speed").text = "8";
  S.click("Wits", 1);
  EXPECT_EQ(S.text("Defense"), "4");
  S.click("Strength", 2);
  EXPECT_EQ(S.text("Speed"), "8");
  S.click("Stamina", 3);
  EXPECT_EQ(S.dots("HealMax"), 9);
}

}  // namespace
