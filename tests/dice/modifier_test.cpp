/*
 * Pins down which texts readModifier turns into a signed 32-bit modifier and which it answers with
 * nullopt, each from a table run row by row.
 */
#include "dice/modifier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace {

// Empty text counts as 0, and both int32_t limits are still accepted.
TEST(ReadModifier, TakesASignedWholeNumberWithBlanksAroundIt) {
  const struct {
    const char* text;
    int32_t value;
  } Cases[] = {
      {"", 0},          {"0", 0},        {"-2", -2},        {" +3 ", 3},
      {"-9", -9},       {"+0", 0},       {"-0", 0},         {"7", 7},
      {"   12", 12},    {"12   ", 12},   {"007", 7},        {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},  {"+2147483647", 2147483647},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string("\"") + Case.text + "\"");
    EXPECT_EQ(readModifier(Case.text), std::optional<int32_t>(Case.value));
  }
}

// One past either limit is refused, not clamped; a lone blank is refused although empty text is
// not.
TEST(ReadModifier, RefusesAnythingElse) {
  const char* const Refused[] = {
      "abc", "2 2", " ",   "+",   "99999999999", "+-2", "-", "--2", "++2", "+ 2", "- 2",
      "2a",  "0x10", "1.5", "1e3", "2147483648",  "-2147483649", "\t3", "3\t", "\xef\xbc\x93",
  };
  for (const char* Text : Refused) {
    SCOPED_TRACE(std::string("\"") + Text + "\"");
    EXPECT_EQ(readModifier(Text), std::nullopt);
  }
}

}  // namespace
