/*
 * Holds the program-wide sheet and builds its fields from the static rows, filing one field per
 * row under the row's table key. The three maps start empty, so a lookup finds nothing until
 * buildSheetFields has filled them.
 */
#include "model/sheet.h"

#include "model/field_ids.h"
#include "model/sheet_rows.h"

RatingTable ratings;
FlagTable flags;
TextFieldTable textFields;
NotesField notesField("Notes", nullptr, IDC_NOTES_TEXT);
RoteTable rotes;
Ledger ledger;

void buildSheetFields(RatingTable& Ratings, TextFieldTable& TextFields, FlagTable& Flags) {
  for (const RatingRow& Row : ratingRows())
    Ratings.emplace(Row.tableKey,
                    DotRating(Row.key(), Row.firstId, Row.lastId, unskilledPenalty(Row.area)));
  for (const TextRow& Row : textRows())
    TextFields.emplace(Row.tableKey, TextField(Row.tableKey, nullptr, Row.id));
  for (const FlagRow& Row : flagRows()) Flags.emplace(Row.tableKey, FlagField(Row.key(), Row.id));
}
