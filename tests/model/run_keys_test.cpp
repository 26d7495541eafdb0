/*
 * Checks how a key press changes a rating shown as a run of dots, which dot stands for a run when
 * it is entered, and what name and value are told for a control. The key cases feed each result
 * into the next press, along with an entry state that remembers a first digit between presses. The
 * names are looked up by control identifier on a sheet fixture, and identifiers that are no dot or
 * mark get none.
 */
#include "model/dot_names.h"
#include "model/run_keys.h"
#include "model/sheet.h"
#include "support/program_sheet.h"
#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// The digit and the time matter for RunKey::Digit; the helpers for the other keys pass 0 for both.
struct Press {
  RunKey key;
  int32_t digit;
  uint32_t atMs;
};

Press more() { return {RunKey::More, 0, 0}; }
Press less() { return {RunKey::Less, 0, 0}; }
Press home() { return {RunKey::Clear, 0, 0}; }
Press end() { return {RunKey::Fill, 0, 0}; }
Press digit(int32_t Digit, uint32_t AtMs = 0) { return {RunKey::Digit, Digit, AtMs}; }

TEST(RunKeys, EachKeyOnRunsOfEverySize) {
  // Two digits join on runs of 15 and 20 but not on 10: 1 then 2 within 1000 ms gives 12, while at
  // 1001 ms the 2 stands alone. A joined number is held at the size, so 1 then 9 on 15 gives 15.
  // Another key in between, a first digit of 0 or a finished pair starts the entry anew.
  const struct {
    const char* what;
    int32_t size;
    // May lie outside 0..size, as a file can hold such a value. Above the size, More and Fill
    // leave it and Less goes down by one, so 9 on 5 dots becomes 8. Below 0, Less leaves it and
    // More gives 1. Neither step may overflow at the int32_t limits.
    int32_t from;
    std::vector<Press> keys;
    std::vector<int32_t> values;
  } Cases[] = {
      {"more and less", 5, 2, {more(), more(), more(), less()}, {3, 4, 5, 4}},
      {"more at the size", 5, 5, {more()}, {5}},
      {"less at 0", 10, 0, {less(), less()}, {0, 0}},
      {"home and end", 10, 4, {end(), home(), home()}, {10, 0, 0}},
      {"a digit and 0", 5, 1, {digit(3), digit(0)}, {3, 0}},
      {"a digit over a 5-dot run", 5, 1, {digit(7), digit(9)}, {5, 5}},
      {"one digit at a time on 10", 10, 0, {digit(1, 0), digit(0, 100)}, {1, 0}},
      {"two digits on 15", 15, 0, {digit(1, 0), digit(2, 400)}, {1, 12}},
      {"two digits on 20", 20, 0, {digit(1, 0), digit(8, 1000)}, {1, 18}},
      {"two digits over 15", 15, 0, {digit(1, 0), digit(9, 10)}, {1, 15}},
      {"two digits over 20", 20, 3, {digit(2, 0), digit(5, 10)}, {2, 20}},
      {"a second apart", 15, 0, {digit(1, 0), digit(2, 1001)}, {1, 2}},
      {"a third digit starts anew", 20, 0, {digit(1, 0), digit(2, 10), digit(3, 20), digit(4, 30)},
       {1, 12, 3, 20}},
      {"a 0 first is no tens", 15, 6, {digit(0, 0), digit(7, 10)}, {0, 7}},
      {"another key between", 15, 0, {digit(1, 0), more(), digit(2, 20)}, {1, 2, 2}},
      {"a value past the dots from a file", 5, 9, {more(), end(), less(), less()}, {9, 9, 8, 7}},
      {"one past the dots", 5, 6, {less(), more()}, {5, 5}},
      {"a digit or home past the dots", 5, 7, {digit(3), home()}, {3, 0}},
      {"a value below none from a file", 5, -2, {less(), more()}, {-2, 1}},
      {"end below none", 5, -2, {end()}, {5}},
      {"the highest value a file can give", 5, std::numeric_limits<int32_t>::max(), {more(), less(), end()},
       {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max() - 1,
        std::numeric_limits<int32_t>::max() - 1}},
      {"the lowest value a file can give", 5, std::numeric_limits<int32_t>::min(), {less(), more()},
       {std::numeric_limits<int32_t>::min(), 1}},
      {"a mark", 1, 0, {more(), more(), less(), digit(1), digit(0), end(), home(), digit(4)},
       {1, 1, 0, 1, 0, 1, 0, 1}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.what);
    // Made anew for each case, so that no first digit carries over from the one before, but kept
    // across the presses of a case, as joining digits needs it.
    DigitEntry Entry;
    int32_t Value = Case.from;
    std::vector<int32_t> Values;
    for (const Press& Key : Case.keys) {
      Value = valueAfterKey(Value, Case.size, Key.key, Key.digit, Key.atMs, Entry);
      Values.push_back(Value);
    }
    EXPECT_EQ(Values, Case.values);
  }
}

TEST(RunKeys, ARunIsEnteredAtItsLastFilledDotOrItsFirst) {
  // With five dots from 100, value 3 enters at 100 + 3 - 1 = 102; 0 and less enter at 100, and
  // more than 5 at 104. The int32_t limits are there because adding 100 to the highest value
  // before limiting it would overflow.
  const RatingRow Run = {"Strength", "Strength", SheetArea::Attribute, 100, 104};
  const struct {
    int32_t value;
    int32_t entry;
  } Cases[] = {{0, 100}, {1, 100}, {3, 102}, {5, 104}, {9, 104}, {-2, 100},
               {std::numeric_limits<int32_t>::max(), 104}, {std::numeric_limits<int32_t>::min(), 100}};
  for (const auto& Case : Cases) EXPECT_EQ(entryDotOf(Run, Case.value), Case.entry) << Case.value;
}

class DotNames : public ProgramSheet {};

TEST_F(DotNames, SayWhichDotOfWhichRunAndTheRating) {
  // dotName and runValue are given an identifier alone, so what is set here reaches them through
  // the sheet they share with the test.
  ratings.at("Strength").value = 2;
  ratings.at("HealMax").value = 1;
  textFields.at("Merits2").text = "High Speech";
  // The name counts dots from 1, so FIRST + 2 is "3 of 5". The value belongs to the whole run,
  // whichever dot is asked: the third dot of Strength still tells "2 dots". A merit with a text is
  // named by it, one without by its number.
  const struct {
    int32_t id;
    const char* name;
    const char* value;
  } Cases[] = {
      {IDC_ATTR_STRENGTH_FIRST + 2, "Strength, 3 of 5", "2 dots"},
      {IDC_SKILL_ANIMALKEN_FIRST, "Animal Ken, 1 of 5", "0 dots"},
      {IDC_HEALTH_CURRENT_FIRST + 6, "Health, 7 of 15", "0 dots"},
      {IDC_HEALTH_MAX_FIRST + 7, "Health maximum, 8 of 15", "1 dot"},
      {IDC_WILLPOWER_CURRENT_FIRST, "Willpower, 1 of 10", "0 dots"},
      {IDC_WILLPOWER_MAX_LAST, "Willpower maximum, 10 of 10", "0 dots"},
      {IDC_MANA_FIRST + 3, "Mana, 4 of 20", "0 dots"},
      {IDC_GNOSIS_FIRST + 9, "Gnosis, 10 of 10", "0 dots"},
      {IDC_MERIT2_FIRST + 1, "Merit High Speech, 2 of 5", "0 dots"},
      {IDC_MERIT1_FIRST, "Merit 1, 1 of 5", "0 dots"},
      {IDC_ARCANUM_TIME_LAST, "Time, 5 of 5", "0 dots"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(dotName(Case.id), Case.name) << Case.id;
    EXPECT_EQ(runValue(Case.id), Case.value) << Case.id;
  }
}

TEST_F(DotNames, NameTheMarksAndNothingElse) {
  EXPECT_EQ(dotName(IDC_SKILL_OCCULT_ROTE), "Rote skill: Occult");
  EXPECT_EQ(dotName(IDC_SKILL_ANIMALKEN_ROTE), "Rote skill: Animal Ken");
  EXPECT_EQ(dotName(IDC_WISDOM_MARK_FIRST + 6), "Wisdom 7");
  EXPECT_EQ(dotName(IDC_WISDOM_MARK_LAST), "Wisdom 10");
  // A mark has a name but no rating to tell.
  for (int32_t Mark : {IDC_SKILL_OCCULT_ROTE, IDC_WISDOM_MARK_FIRST})
    EXPECT_FALSE(runValue(Mark)) << Mark;
  // Controls of other kinds, and 0, must give no name instead of a wrong one.
  for (int32_t Other : {IDC_IDENTITY_NAME, IDC_TRAIT_DEFENSE, IDC_GNOSIS_PPT, IDC_SHEET_LOAD, 0})
    EXPECT_FALSE(dotName(Other)) << Other;
}

}  // namespace
