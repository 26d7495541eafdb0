// Writing a whole file so that a failure never leaves it half written.
#pragma once

#include <string>

// What the temporary file's name adds to its target's.
constexpr const char* TemporarySuffix = ".tmp";

// Writes Bytes to a temporary file beside Target and moves it over Target
// once all of it was written and has reached the disk. False when anything
// failed; Target is then as it was and the temporary file is gone.
bool writeWholeFile(const std::string& Target, const std::string& Bytes);
