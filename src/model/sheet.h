// The character sheet: the program-wide tables of every field, the notes
// and the rotes. Every walk over a table goes in byte order of its keys,
// which is the order of binding, routing, saving, loading and the change test.
#pragma once

#include "model/rote.h"
#include "model/sheet_fields.h"

#include <map>
#include <string>

using RatingTable = std::map<std::string, DotRating>;
using FlagTable = std::map<std::string, FlagField>;
using TextFieldTable = std::map<std::string, TextField>;

// Constructed in this order before start-up; destroyed in reverse.
extern RatingTable ratings;
extern FlagTable flags;
extern TextFieldTable textFields;
extern NotesField notesField;
extern RoteTable rotes;

// Fills the three tables with all 132 fields, unbound and empty. Two fields
// are filed under a table key other than their own: "HealMax" holds
// "HealthMax" and "Rote:Investigation" holds "Rote:InvestigationRote".
// An entry already present is kept.
void buildSheetFields(RatingTable& Ratings, TextFieldTable& TextFields, FlagTable& Flags);
