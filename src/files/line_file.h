// What the files of lines beside the character (the ledger's, the spells')
// share: one line to an entry, each written with CR LF, and a line that
// reads as no entry kept as its bytes, written back unchanged in its place.
#pragma once

#include "model/filed_lines.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Writes every line as FileLine makes it, each ending in CR LF; changes
// nothing.
template <typename Line>
std::ostream& writeFileLines(std::ostream& Stream, const FiledLines<Line>& Lines,
                             std::string (*FileLine)(const Line&)) {
  std::string Bytes;
  for (const Line& Each : Lines.lines()) Bytes += FileLine(Each) + "\r\n";
  return Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
}

// Replaces the lines with the rest of the stream's, each ending in CR LF,
// LF or the end of the stream and read by ReadLine; the lines then count as
// saved and as having a file. Answers the numbers (from 1) of the lines
// whose Read member is false: those kept as they are. Cannot fail.
template <typename Line>
std::vector<size_t> readFileLines(std::istream& Stream, FiledLines<Line>& Lines,
                                  Line (*ReadLine)(const std::string&), bool Line::*Read) {
  Lines.clear();
  std::vector<size_t> Kept;
  std::string Text;
  for (size_t Number = 1; std::getline(Stream, Text); ++Number) {
    if (!Text.empty() && Text.back() == '\r') Text.pop_back();
    Line Each = ReadLine(Text);
    if (!(Each.*Read)) Kept.push_back(Number);
    Lines.append(std::move(Each));
  }
  Lines.markSaved();
  return Kept;
}

// The text of the box for those lines, What naming the file's entries:
// "Lines kept as they are, not read as entries: 3, 7." with at most ten
// numbers.
std::string keptLinesText(const std::vector<size_t>& Lines, const char* What);
