#include "files/character_bytes.h"

#include "files/file_names.h"
#include "files/ledger_file.h"
#include "files/notes_file.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

std::optional<std::string> bytesAt(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  if (!File) return std::nullopt;
  std::string Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
  if (File.bad()) return std::nullopt;
  return Bytes;
}

}  // namespace

CharacterValues programValues() { return {programSheet(), notesField, ledger}; }

OwnCharacter::OwnCharacter() : notes("Notes", nullptr, notesField.controlId) {
  buildSheetFields(ratings, textFields, flags);
}

CharacterValues OwnCharacter::values() { return {{textFields, ratings, flags, rotes}, notes, ledger}; }

CharacterBytes writeCharacter(CharacterValues From) {
  std::ostringstream Character, Notes, Xp;
  writeSheet(Character, From.sheet);
  writeNotes(Notes, From.notes);
  writeLedger(Xp, From.ledger);
  const LedgerFile State = From.ledger.fileUnread ? LedgerFile::Unreadable
                           : From.ledger.hasFile  ? LedgerFile::There
                                                  : LedgerFile::None;
  return {Character.str(), Notes.str(), Xp.str(), State};
}

LedgerSave ledgerSave(const CharacterBytes& Bytes) {
  if (Bytes.ledgerFile == LedgerFile::Unreadable) return LedgerSave::Never;
  // Every line is written with its line end, so a line makes bytes.
  if (Bytes.ledgerFile == LedgerFile::There || !Bytes.ledger.empty()) return LedgerSave::Always;
  return LedgerSave::WhenThere;
}

CharacterReading readCharacter(const CharacterBytes& Files, CharacterValues Into) {
  CharacterReading Read;
  blankSheet(Into.sheet);
  std::istringstream Character(Files.character);
  Read.sheet = readSheet(Character, Into.sheet);
  // Each record read drew its field; the others show their blanks.
  if (wrongKeys(Read.sheet) > 0)
    forEachField(Into.sheet.textFields, Into.sheet.ratings, Into.sheet.flags,
                 [](const auto& Field) { Field.refreshControls(); });
  std::istringstream Notes(Files.notes);
  readNotes(Notes, Into.notes);
  std::istringstream Xp(Files.ledger);
  Read.keptLedgerLines = readLedger(Xp, Into.ledger);
  Into.ledger.hasFile = Files.ledgerFile == LedgerFile::There;
  Read.ledgerUnread = Into.ledger.fileUnread = Files.ledgerFile == LedgerFile::Unreadable;
  return Read;
}

std::optional<CharacterBytes> readCharacterFiles(const std::string& Path, const std::string& NotesPath,
                                                 const std::string& LedgerPath) {
  std::optional<std::string> Character = bytesAt(Path);
  if (!Character) return std::nullopt;
  CharacterBytes Files;
  Files.character = std::move(*Character);
  Files.notes = bytesAt(NotesPath).value_or(std::string());
  if (std::optional<std::string> Xp = bytesAt(LedgerPath)) {
    Files.ledger = std::move(*Xp);
    Files.ledgerFile = LedgerFile::There;
  }
  return Files;
}

std::optional<CharacterBytes> readCharacterFiles(const std::string& Path) {
  return readCharacterFiles(Path, notesPathFor(Path), ledgerPathFor(Path));
}
