/*
 * Reads a typed number digit by digit, holding it at the bound when it grows too large, and writes
 * numbers with their sign.
 */
#include "model/numbers.h"

#include "model/text.h"

#include <limits>

std::optional<int64_t> readTypedNumber(const std::string& Text, TypedSign Sign) {
  const std::string Number = trimSpaces(Text);
  const bool Signed = Sign == TypedSign::Allowed && !Number.empty() && (Number[0] == '+' || Number[0] == '-');
  size_t At = Signed ? 1 : 0;
  if (At == Number.size()) return std::nullopt;
  constexpr int64_t Most = std::numeric_limits<int64_t>::max();
  int64_t Value = 0;
  for (; At < Number.size(); ++At) {
    if (Number[At] < '0' || Number[At] > '9') return std::nullopt;
    const int64_t Digit = Number[At] - '0';
    // Tested before multiplying, since the product itself could overflow. Once Value is Most,
    // further digits leave it there.
    Value = Value > (Most - Digit) / 10 ? Most : Value * 10 + Digit;
  }
  return Signed && Number[0] == '-' ? -Value : Value;
}

std::string signedNumber(int64_t Value) { return (Value >= 0 ? "+" : "") + std::to_string(Value); }
