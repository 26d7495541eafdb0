// The whole program-wide sheet as one ".char" stream: the text fields, the
// ratings, the flags and the rotes, each table in its own order.
#pragma once

#include <istream>
#include <ostream>

// Writes every record and marks each saved.
void writeSheet(std::ostream& Stream);

// Reads every field in file order, then replaces the rotes with those the
// stream holds; of two rotes with one name the first is kept.
void readSheet(std::istream& Stream);
