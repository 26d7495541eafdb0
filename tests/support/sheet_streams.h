// The whole sheet and the notes through in-memory streams, for tests that
// compare bytes rather than files on disk.
#pragma once

#include "files/character_file.h"
#include "files/load_sheet.h"
#include "files/notes_file.h"
#include "files/sheet_file.h"
#include "model/sheet.h"

#include <sstream>
#include <string>

inline std::string writtenSheet() {
  std::ostringstream Stream;
  writeSheet(Stream);
  return Stream.str();
}

// Reads as a load does, showing a box for each mismatch.
inline void readSheetFrom(const std::string& Bytes) {
  std::istringstream Stream(Bytes);
  showReadErrors(readSheet(Stream));
}

inline std::string readNotesFrom(const std::string& Bytes) {
  std::istringstream Stream(Bytes);
  readNotes(Stream, notesField);
  return notesField.text;
}

inline std::string writtenNotes() {
  std::ostringstream Stream;
  writeNotes(Stream, notesField);
  return Stream.str();
}
