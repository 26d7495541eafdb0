// A full character for the speed measurements: every field of the
// program-wide sheet set, and 1,000 rotes.
#pragma once

// Builds the sheet's fields and fills them; the rotes table gets the rotes.
void fillFullSheet();

// The Name the full character carries.
constexpr const char* FullSheetName = "Name of the full sheet";
