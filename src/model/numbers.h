// Whole numbers: as the files hold them, as the player types them in the
// program's boxes, and with their sign as the program writes them.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

// A whole number as the program writes it: decimal digits, a "-" before
// them or none, no leading zero, no "-0", no blanks, within Number's bounds.
// Value is left as it was for any other text, an empty one among them.
template <typename Number>
bool readFiledNumber(const std::string& Text, Number& Value) {
  Number Read = 0;
  const char* const End = Text.data() + Text.size();
  const auto [Rest, Error] = std::from_chars(Text.data(), End, Read);
  // from_chars takes leading zeros and "-0"; the writer spells each number one way.
  if (Error != std::errc() || Rest != End || std::to_string(Read) != Text) return false;
  Value = Read;
  return true;
}

// Whether a number typed may carry a sign.
enum class TypedSign { Allowed, Refused };

// A whole number as the player types it: decimal digits, blanks (byte 32)
// around them, and where Sign allows, a "+" or "-" before them. One past
// int64_t's bounds reads as the bound, for the box to refuse or hold at its
// own. Nothing for any other text, an empty one among them.
std::optional<int64_t> readTypedNumber(const std::string& Text, TypedSign Sign);

// The number with its sign: "+30", "-18", "+0".
std::string signedNumber(int64_t Value);
