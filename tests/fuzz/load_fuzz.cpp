// Loads arbitrary bytes as a character file and as a notes file. Beyond
// what the sanitizers catch, whatever was read must survive a save: the
// bytes written for it read back into a sheet that writes the same bytes.
#include "files/character_file.h"
#include "files/sheet_file.h"
#include "model/sheet.h"
#include "support/platform_stub.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

std::string writtenSheet() {
  std::ostringstream Stream;
  writeSheet(Stream);
  return Stream.str();
}

void readSheetFrom(const std::string& Bytes) {
  std::istringstream Stream(Bytes);
  readSheet(Stream);
}

std::string readNotesFrom(const std::string& Bytes) {
  std::istringstream Stream(Bytes);
  readNotes(Stream, notesField);
  return notesField.text;
}

std::string writtenNotes() {
  std::ostringstream Stream;
  writeNotes(Stream, notesField);
  return Stream.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool Built = (buildSheetFields(ratings, textFields, flags), true);
  (void)Built;
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);

  stub::reset();
  readSheetFrom(Bytes);
  const std::string Saved = writtenSheet();
  stub::reset();
  readSheetFrom(Saved);
  if (!stub::messages.empty() || writtenSheet() != Saved) std::abort();

  const std::string Notes = readNotesFrom(Bytes);
  if (notesField.isChanged() || readNotesFrom(writtenNotes()) != Notes) std::abort();
  return 0;
}
