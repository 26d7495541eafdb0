// Whole numbers with their sign, as the player types them in the program's
// boxes and as the program writes them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A signed decimal whole number, "+" or "-" before it allowed and blanks
// (byte 32) around it; nothing for any other text, an empty one among them.
std::optional<int32_t> readSignedNumber(const std::string& Text);

// The number with its sign: "+30", "-18", "+0".
std::string signedNumber(int64_t Value);
