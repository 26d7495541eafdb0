/*
 * Carries a whole sheet between its tables and a stream. forEachField walks the texts, ratings and
 * flags, and the rotes follow them, in writing as in reading. A field is recognised by its place,
 * its key being only checked against the one expected, so writer and reader must keep one order.
 * readFields and readRotes share the stream and add to one list of findings.
 */
#include "files/sheet_file.h"

#include <algorithm>

// The struct holds references: passing it by value copies no table, and a callee's changes land in
// these.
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
    // The saved value is emptied with the current one, so that a blank sheet has no difference to
    // save.
    void operator()(TextField& Field) const { Field.text = Field.savedText = std::string(); }
    void operator()(DotRating& Rating) const { Rating.value = Rating.savedValue = 0; }
    void operator()(FlagField& Flag) const { Flag.value = Flag.savedValue = false; }
  };
  forEachField(Sheet.textFields, Sheet.ratings, Sheet.flags, Blank{});
  Sheet.rotes.clear();
}

namespace {

// Texts and flags have no range; the empty overloads let the one generic lambda in readFields take
// each kind of field.
void checkDots(std::vector<SheetFinding>&, const TextField&, std::streamoff) {}
void checkDots(std::vector<SheetFinding>&, const FlagField&, std::streamoff) {}
void checkDots(std::vector<SheetFinding>& Findings, const DotRating& Rating, std::streamoff Start) {
  // A 6 read for a rating of size 5 is reported with both numbers, but stays in the table as read.
  if (Rating.value < 0 || Rating.value > Rating.size)
    Findings.push_back({SheetFault::BeyondDots, Rating.key, {}, Start, Rating.value, Rating.size});
}

void readFields(std::istream& Stream, SheetTables Sheet, std::vector<SheetFinding>& Findings) {
  std::vector<KeyMismatch> Mismatches;
  reportMismatchesTo(Stream, &Mismatches);
  forEachField(Sheet.textFields, Sheet.ratings, Sheet.flags, [&](auto& Field) {
    const std::streamoff Start = readPosition(Stream);
    // A failed stream stays failed and the fields after it fail too; only the one that broke it is
    // reported.
    const bool WasFailed = Stream.fail();
    Stream >> Field;
    if (!Mismatches.empty()) {
      const KeyMismatch& Mismatch = Mismatches.back();
      Findings.push_back({SheetFault::WrongKey, Mismatch.expected, Mismatch.read, Mismatch.offset});
      Mismatches.clear();
    } else if (!WasFailed && Stream.fail()) {
      Findings.push_back({SheetFault::NotANumber, Field.key, {}, Start});
    } else {
      checkDots(Findings, Field, Start);
    }
  });
  // Mismatches is local, so the stream must let go of its address before the function returns.
  reportMismatchesTo(Stream, nullptr);
}

void readRotes(std::istream& Stream, RoteTable& Rotes, std::vector<SheetFinding>& Findings) {
  Rotes.clear();
  std::vector<KeyMismatch> Strays;
  reportMismatchesTo(Stream, &Strays);
  // One buffer for every rote, never reset: a stray word where a rote should
  // start leaves it as it was, and inserting it again changes nothing unless
  // no rote came before it (then the empty rote lands under the empty name).
  Rote Buffer;
  bool InRun = false;
  for (;;) {
    const std::streamoff Start = readPosition(Stream);
    const bool Read = static_cast<bool>(Stream >> Buffer);
    // The word that failed a stream at its end is no stray.
    const bool Stray = !Strays.empty();
    if (!Read) {
      // Without a mismatch noted, the rote had begun and broke off; with one, the stream ended
      // where a rote would start.
      if (!Stray) Findings.push_back({SheetFault::CutRote, Buffer.name, {}, Start});
      break;
    }
    const bool Inserted = Rotes.insert(Buffer);
    if (Stray) {
      if (!InRun) Findings.push_back({SheetFault::StrayWords, {}, Strays.back().read, Strays.back().offset});
      InRun = true;
      // While InRun holds nothing else is added, so the last finding is still this run's: three
      // stray words give one finding with a count of 3.
      ++Findings.back().count;
      Findings.back().addedEmptyRote = Findings.back().addedEmptyRote || Inserted;
      Strays.clear();
      continue;
    }
    InRun = false;
    if (!Inserted) Findings.push_back({SheetFault::SecondRote, Buffer.name, {}, Start});
  }
  reportMismatchesTo(Stream, nullptr);
}

}  // namespace

std::vector<SheetFinding> readSheet(std::istream& Stream, SheetTables Sheet) {
  std::vector<SheetFinding> Findings;
  // The fields go first because readRotes stops only when the stream fails.
  readFields(Stream, Sheet, Findings);
  readRotes(Stream, Sheet.rotes, Findings);
  return Findings;
}

size_t wrongKeys(const std::vector<SheetFinding>& Findings) {
  return static_cast<size_t>(std::count_if(Findings.begin(), Findings.end(), [](const SheetFinding& Each) {
    return Each.fault == SheetFault::WrongKey;
  }));
}
