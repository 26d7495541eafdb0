#include "files/sheet_file.h"

#include "model/sheet.h"

void writeSheet(std::ostream& Stream) {
  forEachField([&Stream](auto& Field) { Stream << Field; });
  for (auto& Entry : rotes) Stream << Entry.second;
}

std::vector<KeyMismatch> readSheet(std::istream& Stream) {
  std::vector<KeyMismatch> Mismatches;
  reportMismatchesTo(Stream, &Mismatches);
  forEachField([&Stream](auto& Field) { Stream >> Field; });
  reportMismatchesTo(Stream, nullptr);
  rotes.clear();
  // One buffer for every rote, never reset: a stray word where a rote should
  // start leaves it as it was, and inserting it again changes nothing unless
  // no rote came before it (then the empty rote lands under the empty name).
  Rote Buffer;
  while (Stream >> Buffer) rotes.insert(Buffer);
  return Mismatches;
}
