// "vellumark-sheet print": the sheet as a page laid out like the paper sheet.
#pragma once

#include <ostream>
#include <string>

// A self-contained HTML page of the program-wide sheet as it stands: every
// field, the rotes with their roll expressions, the experience ledger with
// its totals, the spells kept with their count line, and the notes. Its
// print styles fit the sheet on one A4 or Letter page, the rotes, ledger,
// spells and notes following on it or, when they do not fit, on the next.
std::string sheetPage();

// The print command: loads the character file, its notes, ledger and spells as
// the program does, into the program-wide sheet (built already), and writes
// the page to OutputPath, or to Out when that is empty. Answers the exit
// status: 0 when written, 2 when the file cannot be read or the page not
// written.
int runPrint(const std::string& Path, const std::string& OutputPath, std::ostream& Out,
             std::ostream& Errors);
