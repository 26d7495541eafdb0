#include "dice/modifier.h"

#include "model/sheet_fields.h"

#include <charconv>

std::optional<int32_t> readModifier(const std::string& Text) {
  if (Text.empty()) return 0;
  const std::string Number = trimSpaces(Text);
  if (Number.empty()) return std::nullopt;
  const char* Start = Number.data();
  const char* const Stop = Start + Number.size();
  // from_chars takes a minus sign only.
  if (*Start == '+' && Stop - Start > 1 && Start[1] != '-') ++Start;
  int32_t Value = 0;
  const auto [Rest, Error] = std::from_chars(Start, Stop, Value);
  if (Error != std::errc() || Rest != Stop) return std::nullopt;
  return Value;
}
