/*
 * Checks two readers of decimal numbers, a strict one for filed numbers and a lenient one for
 * typed text. Table rows pair a text with the number expected or with nothing, and most strict
 * cases pass through one helper that also checks that a refusal leaves the caller's variable as it
 * was. The strict reader takes its bounds from the type of that variable and refuses what lies
 * past them, while the typed reader gives a 64-bit number held at its limits.
 */
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// What each reader makes of a text: the number, or nothing.
struct Reading {
  const char* text;
  std::optional<int64_t> value;
};

// Folds the reader's bool and out parameter into one optional, so that a case compares in a single
// line. The result is an int64_t, so a uint64_t above INT64_MAX can't be checked through here.
template <typename Number>
std::optional<int64_t> filed(const std::string& Text) {
  // A value the reader must leave alone when it refuses.
  Number Value = 7;
  if (!readFiledNumber(Text, Value)) {
    // ASSERT_EQ would not compile in a function that returns a value.
    EXPECT_EQ(Value, Number{7}) << Text;
    return std::nullopt;
  }
  return static_cast<int64_t>(Value);
}

// A number has one accepted spelling: no plus, no leading zero, no minus before 0, no blanks. The
// last two rows lie one past int32_t on either side and must be refused, not clamped or wrapped.
TEST(ReadFiledNumber, TakesOnlyTheWritersSpellingWithinTheBounds) {
  const Reading Cases[] = {
      {"0", 0},
      {"7", 7},
      {"-18", -18},
      {"2147483647", 2147483647},
      {"-2147483648", INT64_C(-2147483648)},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+5", std::nullopt},
      {"05", std::nullopt},
      {"00", std::nullopt},
      {"-0", std::nullopt},
      {"-05", std::nullopt},
      {"--5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"5x", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
  };
  for (const Reading& Case : Cases) EXPECT_EQ(filed<int32_t>(Case.text), Case.value) << Case.text;
}

TEST(ReadFiledNumber, HoldsTheBoundsOfTheTypeReadInto) {
  EXPECT_EQ(filed<uint32_t>("4294967295"), INT64_C(4294967295));
  EXPECT_EQ(filed<uint32_t>("4294967296"), std::nullopt);
  EXPECT_EQ(filed<uint32_t>("-1"), std::nullopt);
  EXPECT_EQ(filed<int64_t>("-9223372036854775808"), INT64_MIN);
  uint64_t Started = 0;
  EXPECT_TRUE(readFiledNumber("18446744073709551615", Started));
  EXPECT_EQ(Started, UINT64_MAX);
  // One past UINT64_MAX: a sum left to wrap would come to 0 and be taken.
  EXPECT_FALSE(readFiledNumber("18446744073709551616", Started));
}

TEST(ReadTypedNumber, TakesDigitsWithBlanksAroundAndTheSignWhereAllowed) {
  // The lower limit is -INT64_MAX, one above INT64_MIN, so it mirrors the upper one. Blanks are
  // spaces only, as a tab on either side refuses the text.
  const struct {
    const char* text;
    std::optional<int64_t> withSign, withoutSign;
  } Cases[] = {
      {"0", 0, 0},
      {"12", 12, 12},
      {" 5 ", 5, 5},
      {"   12", 12, 12},
      {"007", 7, 7},
      {"+3", 3, std::nullopt},
      {" -9 ", -9, std::nullopt},
      {"-0", 0, std::nullopt},
      {"2147483648", INT64_C(2147483648), INT64_C(2147483648)},
      // Past int64_t's bounds, held at them.
      {"99999999999999999999", INT64_MAX, INT64_MAX},
      {"-99999999999999999999", -INT64_MAX, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"   ", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"-", std::nullopt, std::nullopt},
      {"+-2", std::nullopt, std::nullopt},
      {"++2", std::nullopt, std::nullopt},
      {"+ 2", std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt},
      {"1.5", std::nullopt, std::nullopt},
      {"0x3", std::nullopt, std::nullopt},
      {"two", std::nullopt, std::nullopt},
      {"\t3", std::nullopt, std::nullopt},
      {"3\t", std::nullopt, std::nullopt},
  };
  for (const auto& Case : Cases) {
    // The quotes make blanks at the ends visible in a failure.
    SCOPED_TRACE(std::string("\"") + Case.text + "\"");
    EXPECT_EQ(readTypedNumber(Case.text, TypedSign::Allowed), Case.withSign);
    EXPECT_EQ(readTypedNumber(Case.text, TypedSign::Refused), Case.withoutSign);
  }
}

}  // namespace
