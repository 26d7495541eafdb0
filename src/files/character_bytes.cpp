#include "files/character_bytes.h"

#include "files/file_names.h"
#include "files/ledger_file.h"
#include "files/notes_file.h"
#include "files/spells_file.h"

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

template <typename Line>
LinesFile fileOf(const FiledLines<Line>& Lines) {
  return Lines.fileUnread ? LinesFile::Unreadable : Lines.hasFile ? LinesFile::There : LinesFile::None;
}

// The bytes of the lines, written again only when they are other lines
// than those last written: the recovery copy takes the whole character
// every couple of seconds, and writing a long ledger that had not changed
// was most of it (7 of 8 ms at 10,000 entries). The lines are held with
// their bytes, so that they can neither change (a change makes lines of its
// own while another holds them) nor be freed for others made in their place.
template <typename Lines>
std::string keptBytes(std::ostream& (*Write)(std::ostream&, const Lines&), const Lines& From) {
  static typename Lines::Shared Written;
  static std::string Bytes;
  if (From.shared() != Written) {
    std::ostringstream Stream;
    Write(Stream, From);
    Bytes = Stream.str();
    Written = From.shared();
  }
  return Bytes;
}

// Answers the lines kept as they are.
template <typename Lines>
std::vector<size_t> readLines(std::vector<size_t> (*Read)(std::istream&, Lines&), const std::string& Bytes,
                              LinesFile State, Lines& Into) {
  std::istringstream Stream(Bytes);
  std::vector<size_t> Kept = Read(Stream, Into);
  Into.hasFile = State == LinesFile::There;
  Into.fileUnread = State == LinesFile::Unreadable;
  return Kept;
}

// A file there gives its bytes; one that does not open, none.
void readLinesFile(const std::string& Path, std::string& Bytes, LinesFile& State) {
  if (std::optional<std::string> Read = bytesAt(Path)) {
    Bytes = std::move(*Read);
    State = LinesFile::There;
  }
}

}  // namespace

CharacterValues programValues() { return {programSheet(), notesField, ledger, keptSpells}; }

OwnCharacter::OwnCharacter() : notes("Notes", nullptr, notesField.controlId) {
  buildSheetFields(ratings, textFields, flags);
}

CharacterValues OwnCharacter::values() { return {{textFields, ratings, flags, rotes}, notes, ledger, spells}; }

CharacterBytes writeCharacter(CharacterValues From) {
  std::ostringstream Character, Notes;
  writeSheet(Character, From.sheet);
  writeNotes(Notes, From.notes);
  return {Character.str(), Notes.str(), keptBytes(writeLedger, From.ledger), fileOf(From.ledger),
          keptBytes(writeSpells, From.spells), fileOf(From.spells)};
}

LinesSave linesSave(const std::string& Bytes, LinesFile State) {
  if (State == LinesFile::Unreadable) return LinesSave::Never;
  // Every line is written with its line end, so a line makes bytes.
  if (State == LinesFile::There || !Bytes.empty()) return LinesSave::Always;
  return LinesSave::WhenThere;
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
  Read.keptLedgerLines = readLines(readLedger, Files.ledger, Files.ledgerFile, Into.ledger);
  Read.ledgerUnread = Into.ledger.fileUnread;
  Read.keptSpellLines = readLines(readSpells, Files.spells, Files.spellsFile, Into.spells);
  Read.spellsUnread = Into.spells.fileUnread;
  return Read;
}

std::optional<CharacterBytes> readCharacterFiles(const std::string& Path, const std::string& NotesPath,
                                                 const std::string& LedgerPath, const std::string& SpellsPath) {
  std::optional<std::string> Character = bytesAt(Path);
  if (!Character) return std::nullopt;
  CharacterBytes Files;
  Files.character = std::move(*Character);
  Files.notes = bytesAt(NotesPath).value_or(std::string());
  readLinesFile(LedgerPath, Files.ledger, Files.ledgerFile);
  readLinesFile(SpellsPath, Files.spells, Files.spellsFile);
  return Files;
}

std::optional<CharacterBytes> readCharacterFiles(const std::string& Path) {
  return readCharacterFiles(Path, notesPathFor(Path), ledgerPathFor(Path), spellsPathFor(Path));
}
