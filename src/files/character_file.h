// The records of the ".char" file.
//
// The operators << and >> write and read the four record kinds. Every line
// written ends in CR LF; a line read may end in CR LF or a lone LF. The
// writers change nothing; each reader that accepts a record sets both its
// current and its saved value from the file.
#pragma once

#include "model/rote.h"
#include "model/sheet_fields.h"

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// A record whose first word is not the key its reader expected.
struct KeyMismatch {
  std::string expected;
  std::string read;
  // Where the word read starts, in bytes from the start of the stream.
  std::streamoff offset;
};

// Where the next byte of Stream lies, asked of its buffer: the stream's own
// tellg fails a stream at its end. Negative when the buffer cannot tell.
std::streamoff readPosition(std::istream& Stream);

// The readers add every mismatch they meet on Stream to Mismatches, until
// it is given another list or none (null), when they drop them.
void reportMismatchesTo(std::ios_base& Stream, std::vector<KeyMismatch>* Mismatches);

std::ostream& operator<<(std::ostream& Stream, const TextField& Field);
std::ostream& operator<<(std::ostream& Stream, const DotRating& Rating);
std::ostream& operator<<(std::ostream& Stream, const FlagField& Flag);
// Writes nothing for an empty rote.
std::ostream& operator<<(std::ostream& Stream, const Rote& Record);

// A key other than the field's own is reported and leaves the field, its
// controls and the stream's state as they were. An accepted record redraws
// its controls.
std::istream& operator>>(std::istream& Stream, TextField& Field);
// A value that is no number or out of range fails the stream; the rating
// keeps its value, which becomes its saved value.
std::istream& operator>>(std::istream& Stream, DotRating& Rating);
// Set only by the word "true".
std::istream& operator>>(std::istream& Stream, FlagField& Flag);
// A word other than "Rote:" is reported as a mismatch, consumed and the
// rote left alone, the stream good unless it was at its end. A stream that
// fails inside the rote leaves it partly read.
std::istream& operator>>(std::istream& Stream, Rote& Record);
