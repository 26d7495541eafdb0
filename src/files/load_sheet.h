// Loading a character: its files read into the sheet, a box for each
// record that is not what the sheet expects, and one for the ledger's lines
// that are no entries.
#pragma once

#include "files/sheet_file.h"

#include <string>
#include <vector>

// The caption of the box that tells of a record with an unexpected key.
constexpr const char* FileReadError = "File Read Error";

// Reads the character file at Path, the notes file at NotesPath and the
// ledger file at LedgerPath (each none when empty or missing) into a blank
// sheet, then shows a "File Read Error" box for each record whose key was
// not the one expected: a field the file does not give is empty, 0 or
// unticked, no notes file means no notes and no ledger file an empty
// ledger. Then one "Experience Read Error" box names the ledger's lines kept
// as they are, when there are any. False, changing nothing, when the
// character file does not open.
bool loadSheet(const std::string& Path, const std::string& NotesPath, const std::string& LedgerPath);

// The same with the notes and ledger that notesPathFor and ledgerPathFor
// find beside Path: the load of what has no system half to find them by the
// file's long name (the companion).
bool loadSheet(const std::string& Path);

// One "File Read Error" box, owned by no window, for each mismatch in order.
void showReadErrors(const std::vector<SheetFinding>& Findings);
