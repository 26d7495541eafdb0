/*
 * Reads a typed whole number strictly, refusing a text with anything left over, and writes one
 * with its sign.
 */
#include "model/numbers.h"

#include "model/sheet_fields.h"

#include <charconv>

std::optional<int32_t> readSignedNumber(const std::string& Text) {
  const std::string Number = trimSpaces(Text);
  const char* Start = Number.data();
  const char* const Stop = Start + Number.size();
  // from_chars takes a minus sign only.
  if (Stop - Start > 1 && *Start == '+' && Start[1] >= '0' && Start[1] <= '9') ++Start;
  int32_t Value = 0;
  const auto [Rest, Error] = std::from_chars(Start, Stop, Value);
  // Error catches a number beyond 32 bits; Rest short of Stop catches a tail, as in "12x".
  if (Start == Stop || Error != std::errc() || Rest != Stop) return std::nullopt;
  return Value;
}

std::string signedNumber(int64_t Value) { return (Value >= 0 ? "+" : "") + std::to_string(Value); }
