#include "files/sheet_file.h"

SheetTables programSheet() { return {textFields, ratings, flags, rotes}; }

void writeSheet(std::ostream& Stream, SheetTables Sheet) {
  forEachField(Sheet.textFields, Sheet.ratings, Sheet.flags,
               [&Stream](const auto& Field) { Stream << Field; });
  for (const auto& Entry : Sheet.rotes) Stream << Entry.second;
}

void markSaved(SheetTables Sheet) {
  forEachField(Sheet.textFields, Sheet.ratings, Sheet.flags, [](auto& Field) { Field.markSaved(); });
  Sheet.rotes.markSaved();
}

void blankSheet(SheetTables Sheet) {
  struct Blank {
    void operator()(TextField& Field) const { Field.text = Field.savedText = std::string(); }
    void operator()(DotRating& Rating) const { Rating.value = Rating.savedValue = 0; }
    void operator()(FlagField& Flag) const { Flag.value = Flag.savedValue = false; }
  };
  forEachField(Sheet.textFields, Sheet.ratings, Sheet.flags, Blank{});
  Sheet.rotes.clear();
}

std::vector<KeyMismatch> readSheet(std::istream& Stream, SheetTables Sheet) {
  std::vector<KeyMismatch> Mismatches;
  reportMismatchesTo(Stream, &Mismatches);
  forEachField(Sheet.textFields, Sheet.ratings, Sheet.flags,
               [&Stream](auto& Field) { Stream >> Field; });
  reportMismatchesTo(Stream, nullptr);
  Sheet.rotes.clear();
  // One buffer for every rote, never reset: a stray word where a rote should
  // start leaves it as it was, and inserting it again changes nothing unless
  // no rote came before it (then the empty rote lands under the empty name).
  Rote Buffer;
  while (Stream >> Buffer) Sheet.rotes.insert(Buffer);
  return Mismatches;
}
