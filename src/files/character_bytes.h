// A character and the bytes of its three files: the one writing, which
// makes them of the character's values, and the one reading, which takes
// them back into values and says what it found. Whatever saves, loads,
// restores or checks a character goes through these two; neither shows
// anything but the fields' own controls.
#pragma once

#include "files/sheet_file.h"
#include "model/ledger.h"
#include "model/sheet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The caption of the box that tells of a record with an unexpected key.
constexpr const char* FileReadError = "File Read Error";

// How the character's ledger file stands.
enum class LedgerFile {
  // None was found, or the character has none yet.
  None,
  // There, but it could not be read: no save writes over it.
  Unreadable,
  There,
};

// The bytes of the ".char", ".notes" and ".xp" files.
struct CharacterBytes {
  std::string character;
  std::string notes;
  std::string ledger;
  LedgerFile ledgerFile = LedgerFile::None;
};

// A character's values: the program-wide ones, or those of a character of
// its own that no control shows.
struct CharacterValues {
  SheetTables sheet;
  NotesField& notes;
  Ledger& ledger;
};

CharacterValues programValues();

// A character of its own, with every field, unbound and empty.
struct OwnCharacter {
  OwnCharacter();
  OwnCharacter(const OwnCharacter&) = delete;
  OwnCharacter& operator=(const OwnCharacter&) = delete;

  CharacterValues values();

  TextFieldTable textFields;
  RatingTable ratings;
  FlagTable flags;
  RoteTable rotes;
  NotesField notes;
  Ledger ledger;
};

// The bytes a save writes for the character; changes nothing.
CharacterBytes writeCharacter(CharacterValues From = programValues());

// Whether a save writes the ledger file of those bytes.
enum class LedgerSave {
  // Its file is unreadable: the lines are not the file's.
  Never,
  // The character has a ledger file, or its ledger a line.
  Always,
  // Only to empty a ledger file of its name already there (another
  // character's, or a rename's), so that the next load reads no one else's.
  WhenThere,
};
LedgerSave ledgerSave(const CharacterBytes& Bytes);

// What a reading found besides the values.
struct CharacterReading {
  // In the character file, in file order.
  std::vector<SheetFinding> sheet;
  // The numbers (from 1) of the ledger's lines kept as they are, which no
  // entry could be read from.
  std::vector<size_t> keptLedgerLines;
  // Whether the ledger file was there but could not be read.
  bool ledgerUnread = false;
};

// Replaces every value of Into with what the bytes hold: a field the
// character file does not give is empty, 0 or unticked, never what it was
// (a save would write that over this character's file); the notes are the
// notes bytes; the ledger is read from its bytes and has a file when it is
// There, and counts as unread when Unreadable. Everything read counts as
// saved. Bound controls show what was read.
CharacterReading readCharacter(const CharacterBytes& Files, CharacterValues Into = programValues());

// The files at these paths, as the reading takes them; an empty path or a
// file that does not open gives empty bytes, and a ledger file that does
// not open counts as none. Nothing when the character file does not open
// or cannot be read to its end.
std::optional<CharacterBytes> readCharacterFiles(const std::string& Path, const std::string& NotesPath,
                                                 const std::string& LedgerPath);

// The same with the notes and ledger files that notesPathFor and
// ledgerPathFor find beside Path: for what has no system half to find them
// by the file's long name (the companion).
std::optional<CharacterBytes> readCharacterFiles(const std::string& Path);
