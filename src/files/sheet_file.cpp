#include "files/sheet_file.h"

#include "files/character_file.h"
#include "model/sheet.h"

void writeSheet(std::ostream& Stream) {
  for (auto& Entry : textFields) Stream << Entry.second;
  for (auto& Entry : ratings) Stream << Entry.second;
  for (auto& Entry : flags) Stream << Entry.second;
  for (auto& Entry : rotes) Stream << Entry.second;
}

void readSheet(std::istream& Stream) {
  for (auto& Entry : textFields) Stream >> Entry.second;
  for (auto& Entry : ratings) Stream >> Entry.second;
  for (auto& Entry : flags) Stream >> Entry.second;
  rotes.clear();
  // One buffer for every rote, never reset: a stray word where a rote should
  // start leaves it as it was, and inserting it again changes nothing unless
  // no rote came before it (then the empty rote lands under the empty name).
  Rote Buffer;
  while (Stream >> Buffer) rotes.insert(Buffer);
}
