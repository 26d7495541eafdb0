/*
 * Answers 0 for empty text itself, before readSignedNumber sees it.
 */
#include "dice/modifier.h"

#include "model/numbers.h"

std::optional<int32_t> readModifier(const std::string& Text) {
  if (Text.empty()) return 0;
  return readSignedNumber(Text);
}
