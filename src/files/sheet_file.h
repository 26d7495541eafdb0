// A whole sheet as one ".char" stream: the text fields, the ratings, the
// flags and the rotes, each table in its own order.
#pragma once

#include "files/character_file.h"
#include "model/sheet.h"

#include <istream>
#include <ostream>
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

// Reads every field in file order, then replaces the rotes with those the
// stream holds; of two rotes with one name the first is kept. Answers the
// records whose key was not the one expected, in file order.
std::vector<KeyMismatch> readSheet(std::istream& Stream, SheetTables Sheet = programSheet());
