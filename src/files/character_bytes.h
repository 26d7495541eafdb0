// A character and the bytes of its files: the one writing, which
// makes them of the character's values, and the one reading, which takes
// them back into values and says what it found. Whatever saves, loads,
// restores or checks a character goes through these two; neither shows
// anything but the fields' own controls.
#pragma once

#include "files/sheet_file.h"
#include "model/kept_spells.h"
#include "model/ledger.h"
#include "model/sheet.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The caption of the box that tells of a record with an unexpected key.
constexpr const char* FileReadError = "File Read Error";

// How one of the character's files of lines, its ledger file or its
// spells file, stands.
enum class LinesFile {
  // None was found, or the character has none yet.
  None,
  // There, but it could not be read: no save writes over it.
  Unreadable,
  There,
};

// The bytes of the ".char", ".notes", ".xp" and ".spells" files.
struct CharacterBytes {
  std::string character;
  std::string notes;
  std::string ledger;
  LinesFile ledgerFile = LinesFile::None;
  std::string spells;
  LinesFile spellsFile = LinesFile::None;
};

// A character's values: the program-wide ones, or those of a character of
// its own that no control shows.
struct CharacterValues {
  SheetTables sheet;
  NotesField& notes;
  Ledger& ledger;
  KeptSpells& spells;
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
  KeptSpells spells;
};

// The bytes a save writes for the character; changes nothing.
CharacterBytes writeCharacter(CharacterValues From = programValues());

// Whether a save writes a file of lines (the ledger's, the spells'), of
// these bytes standing so.
enum class LinesSave {
  // Its file is unreadable: the lines are not the file's.
  Never,
  // The character has the file, or a line for it.
  Always,
  // Only to empty a file of its name already there (another character's,
  // or a rename's), so that the next load reads no one else's.
  WhenThere,
};
LinesSave linesSave(const std::string& Bytes, LinesFile State);

// What a reading found besides the values.
struct CharacterReading {
  // In the character file, in file order.
  std::vector<SheetFinding> sheet;
  // The numbers (from 1) of the ledger's lines kept as they are, which no
  // entry could be read from.
  std::vector<size_t> keptLedgerLines;
  // Whether the ledger file was there but could not be read.
  bool ledgerUnread = false;
  // The same of the spells file.
  std::vector<size_t> keptSpellLines;
  bool spellsUnread = false;
};

// Replaces every value of Into with what the bytes hold: a field the
// character file does not give is empty, 0 or unticked, never what it was
// (a save would write that over this character's file); the notes are the
// notes bytes; the ledger and the spells are each read from their bytes
// and have a file when it is There, and count as unread when Unreadable.
// Everything read counts as saved. Bound controls show what was read.
CharacterReading readCharacter(const CharacterBytes& Files, CharacterValues Into = programValues());

// The files at these paths, as the reading takes them; an empty path or a
// file that does not open gives empty bytes, and a ledger or spells file
// that does not open counts as none. Nothing when the character file does
// not open or cannot be read to its end.
std::optional<CharacterBytes> readCharacterFiles(const std::string& Path, const std::string& NotesPath,
                                                 const std::string& LedgerPath, const std::string& SpellsPath);

// The same with the notes, ledger and spells files that notesPathFor,
// ledgerPathFor and spellsPathFor find beside Path: for what has no system
// half to find them by the file's long name (the companion).
std::optional<CharacterBytes> readCharacterFiles(const std::string& Path);
