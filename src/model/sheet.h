// The character sheet: the program-wide tables of every field, the notes,
// the rotes and the experience ledger. Every walk over a table goes in byte order of its keys,
// which is the order of binding, routing, saving, loading and the change test.
#pragma once

#include "model/ledger.h"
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
extern Ledger ledger;

// Fills the three tables with all 132 fields, unbound and empty. Two fields
// are filed under a table key other than their own: "HealMax" holds
// "HealthMax" and "Rote:Investigation" holds "Rote:InvestigationRote".
// An entry already present is kept.
void buildSheetFields(RatingTable& Ratings, TextFieldTable& TextFields, FlagTable& Flags);

// Calls Visit on every field of the three tables in the order of the
// character file: the texts, then the ratings, then the flags. Visit takes
// each kind of field (a generic lambda serves).
template <typename Texts, typename Ratings, typename Flags, typename Visit>
void forEachField(Texts& TextFields, Ratings& RatingFields, Flags& FlagFields, Visit&& Visitor) {
  for (auto& Entry : TextFields) Visitor(Entry.second);
  for (auto& Entry : RatingFields) Visitor(Entry.second);
  for (auto& Entry : FlagFields) Visitor(Entry.second);
}

// The same over the program-wide sheet.
template <typename Visit>
void forEachField(Visit&& Visitor) {
  forEachField(textFields, ratings, flags, Visitor);
}
