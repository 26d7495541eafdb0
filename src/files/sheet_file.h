// The whole program-wide sheet as one ".char" stream: the text fields, the
// ratings, the flags and the rotes, each table in its own order.
#pragma once

#include "files/character_file.h"

#include <istream>
#include <ostream>
#include <vector>

// Writes every record and marks each saved.
void writeSheet(std::ostream& Stream);

// Reads every field in file order, then replaces the rotes with those the
// stream holds; of two rotes with one name the first is kept. Answers the
// records whose key was not the one expected, in file order.
std::vector<KeyMismatch> readSheet(std::istream& Stream);
