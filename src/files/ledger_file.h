// The ".xp" file: the experience ledger, one line per entry. A line that
// is no entry is kept as it is and written back unchanged.
#pragma once

#include "files/line_file.h"
#include "model/ledger.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The caption of the box that tells of lines kept as they are.
constexpr const char* LedgerReadError = "Experience Read Error";

// The line an entry or a kept line is read from and written as, without
// its line end: "2026-01-02\t+30\tSession 1".
LedgerLine readLedgerLine(const std::string& Line);
std::string ledgerFileLine(const LedgerLine& Line);

// Writes every line, each ending in CR LF; changes nothing.
std::ostream& writeLedger(std::ostream& Stream, const Ledger& Book);

// Replaces the ledger's lines with the rest of the stream's, as
// readFileLines does. Answers the numbers (from 1) of the lines kept as
// they are.
std::vector<size_t> readLedger(std::istream& Stream, Ledger& Book);

// What keptLinesText calls the ledger's entries.
constexpr const char* LedgerEntries = "entries";
