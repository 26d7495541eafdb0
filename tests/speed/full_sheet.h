// A full character for the speed measurements: every field of the
// program-wide sheet set, and 1,000 rotes; and a long ledger for it.
#pragma once

// Builds the sheet's fields and fills them; the rotes table gets the rotes.
void fillFullSheet();

// Gives the program-wide ledger this many entries, gains and spends in turn.
void fillLedger(int Entries);

// The Name the full character carries.
constexpr const char* FullSheetName = "Name of the full sheet";
