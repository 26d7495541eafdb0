// The whole sheet and the notes through in-memory streams, for tests that
// compare bytes rather than files on disk.
#pragma once

#include "files/character_file.h"
#include "files/notes_file.h"
#include "files/sheet_file.h"
#include "model/sheet.h"

#include <sstream>
#include <string>
#include <vector>

inline std::string writtenSheet() {
  std::ostringstream Stream;
  writeSheet(Stream);
  return Stream.str();
}

// Reads as a load does; answers what the reading found.
inline std::vector<SheetFinding> readSheetFrom(const std::string& Bytes) {
  std::istringstream Stream(Bytes);
  return readSheet(Stream);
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
