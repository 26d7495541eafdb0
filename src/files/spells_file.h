// The ".spells" file: the spells a mage keeps, one line per spell in the
// list's order. A line that is no spell is kept as it is and written back
// unchanged.
#pragma once

#include "model/kept_spells.h"

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The caption of the box that tells of lines kept as they are, or of a
// spells file that could not be read.
constexpr const char* SpellsReadError = "Spells Read Error";
// What keptLinesText calls the spells file's entries.
constexpr const char* SpellEntries = "spells";

// The line a spell or a kept line is read from and written as, without its
// line end: "Shield\t2\tyou", "Mage Sight\t1\tother".
KeptSpell readSpellLine(const std::string& Line);
std::string spellFileLine(const KeptSpell& Spell);

// Writes every line, each ending in CR LF; changes nothing.
std::ostream& writeSpells(std::ostream& Stream, const KeptSpells& Spells);

// Replaces the spells with the rest of the stream's lines, as readFileLines
// does. Answers the numbers (from 1) of the lines kept as they are.
std::vector<size_t> readSpells(std::istream& Stream, KeptSpells& Spells);
