// The program-wide character and its files in the working folder: whether
// the sheet differs from them, the files a save writes there, and the files
// a Load reads.
#pragma once

#include "files/character_bytes.h"

#include <optional>
#include <string>
#include <vector>

// Whether the sheet counts as changed: a field differs from its saved
// value, a rote is unsaved or a saved one was deleted, or the ledger or the
// spells differ from their files.
bool sheetChanged();

// The Name field's text as it stands, blanks and all; empty when the sheet
// has no Name field.
std::string characterName();

// What one file of a save holds of the character.
enum class CharacterPart { Sheet, Notes, Ledger, Spells };

struct SavedFile {
  // In the working folder.
  std::string name;
  std::string bytes;
  CharacterPart part;
};

// The files a save of the sheet as it stands writes, in the order it writes
// them: Base.char, Base.notes, then Base.xp when the ledger is saved and
// Base.spells when the spells are (linesSave).
std::vector<SavedFile> filesToSave(const std::string& Base);

// Writes the file through the durable write; once it is on the disk, its
// part of the sheet counts as saved, so that a sheet whose save failed
// still counts as changed. False when it could not be written.
bool saveFile(const SavedFile& File);

// The files of a Load of the character file at the absolute Path: the
// notes, the ledger and the spells are found by the file's long name, which
// a short name given at start-up holds nothing of, and a ledger or spells
// file there that does not open is unreadable. Nothing when the character
// file does not open.
std::optional<CharacterBytes> filesOfLoad(const std::string& Path);
