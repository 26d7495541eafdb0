/*
 * Reads the typed modifier as a 64-bit number first, so one beyond 32 bits is refused rather than
 * wrapped.
 */
#include "dice/modifier.h"

#include "model/numbers.h"

#include <limits>

std::optional<int32_t> readModifier(const std::string& Text) {
  if (Text.empty()) return 0;
  const std::optional<int64_t> Value = readTypedNumber(Text, TypedSign::Allowed);
  if (!Value || *Value < std::numeric_limits<int32_t>::min() || *Value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*Value);
}
