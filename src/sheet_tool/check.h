// "vellumark-sheet check": what the program would make of a character file.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

struct CheckReport {
  // One line each, in file order, such as
  // line 20: expected the key "Name", found "name"
  std::vector<std::string> findings;
  // The "File Read Error" messages the program shows when loading the bytes.
  int readErrors = 0;
};

// Reads the bytes of a character file with the program's own reading,
// into a sheet of its own: the program-wide sheet is left alone.
CheckReport checkCharacter(const std::string& Bytes);

// The findings of the ledger file named FileName, one for each of the lines
// a reading kept as they are rather than read as entries:
// Mirela.xp line 3: not an entry (a date, a TAB, a signed amount, a TAB and
// a text); the program keeps it as it is and counts it as 0
std::vector<std::string> ledgerFindings(const std::vector<size_t>& KeptLines, const std::string& FileName);
// The same of the spells file:
// Mirela.spells line 2: not a spell (a name, a TAB, a Potency from 1 to 10,
// a TAB and "you" or "other"); the program keeps it as it is and counts it
// as no spell
std::vector<std::string> spellFindings(const std::vector<size_t>& KeptLines, const std::string& FileName);

// The check command: prints the findings of the character file and then of
// the ledger and spells files beside it (the path cut at its last "." with
// ".xp" or ".spells", when there is one), then the count of each kind of
// message when there are messages; with no finding at all, the path as
// given and ": no problems found.". Answers the exit status: 0 when the
// program would load the file without a message, 1 when it would show
// messages, 2 when the file cannot be read. Only ever reads the files,
// through the program's one reading.
int runCheck(const std::string& Path, std::ostream& Out, std::ostream& Errors);
