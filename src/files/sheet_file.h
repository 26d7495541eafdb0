// A whole sheet as one ".char" stream: the text fields, the ratings, the
// flags and the rotes, each table in its own order.
#pragma once

#include "files/character_file.h"
#include "model/sheet.h"

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The tables a sheet is written from and read into: the program-wide ones,
// or a sheet of its own that no control shows.
struct SheetTables {
  TextFieldTable& textFields;
  RatingTable& ratings;
  FlagTable& flags;
  RoteTable& rotes;
};

SheetTables programSheet();

// Writes every record; changes nothing.
void writeSheet(std::ostream& Stream, SheetTables Sheet = programSheet());

// The character file now holds the sheet as it stands: every field's saved
// value becomes its current one and no rote counts as changed.
void markSaved(SheetTables Sheet = programSheet());

// Every field empty, at 0 dots or unticked, on the sheet and as saved, and
// no rotes: what a Load starts from. Draws nothing.
void blankSheet(SheetTables Sheet = programSheet());

// What a reading of a ".char" stream met besides the values it took, at
// one place of the stream.
enum class SheetFault {
  // A record whose first word is not the key expected: the program shows a
  // "File Read Error" box for each.
  WrongKey,
  // A record whose value failed the stream, so that nothing after it is read.
  NotANumber,
  // A rating read outside its 0 to size dots, which the sheet cannot show.
  BeyondDots,
  // A run of words where a rote should start, each passed over.
  StrayWords,
  // A rote of a name read before, which is dropped.
  SecondRote,
  // A rote that fails the stream before its end, which is dropped.
  CutRote,
};

struct SheetFinding {
  SheetFault fault;
  // The key expected (WrongKey), the field's key (NotANumber, BeyondDots)
  // or the rote's name (SecondRote, CutRote).
  std::string key;
  // The word read instead of the key (WrongKey), or the first of the run
  // (StrayWords).
  std::string read;
  // Where the word read (WrongKey, StrayWords) or the record starts, in
  // bytes from the start of the stream, blanks before it included.
  std::streamoff offset = 0;
  // The value read and the most dots the rating has (BeyondDots).
  int32_t value = 0;
  int32_t most = 0;
  // How many words the run holds, and whether filing the rote read last
  // again after them added the empty rote (StrayWords).
  size_t count = 0;
  bool addedEmptyRote = false;
};

// Reads every field in file order, then replaces the rotes with those the
// stream holds; of two rotes with one name the first is kept. Answers what
// it met, in file order.
std::vector<SheetFinding> readSheet(std::istream& Stream, SheetTables Sheet = programSheet());

// How many records had another key than the one expected.
size_t wrongKeys(const std::vector<SheetFinding>& Findings);
