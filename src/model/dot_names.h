// The words a screen reader says for the sheet's dots and marks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// For a control of the sheet: the name of a dot ("Strength, 3 of 5",
// "Health maximum, 8 of 15", "Merit High Speech, 2 of 5") or of a mark
// ("Rote skill: Occult", "Wisdom 7"), read from the program-wide sheet;
// nothing for any other control.
std::optional<std::string> dotName(int32_t ControlId);

// The present rating of the run a dot belongs to, such as "2 dots";
// nothing for a mark or any other control.
std::optional<std::string> runValue(int32_t ControlId);
