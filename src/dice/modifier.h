// The number the player types under Cast w/ Modifier.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The Modifier edit's number: empty is none (0), otherwise a signed decimal
// integer with blanks around it allowed. Anything else is no number.
std::optional<int32_t> readModifier(const std::string& Text);
