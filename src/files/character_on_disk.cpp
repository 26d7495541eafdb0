/*
 * Stands between the program-wide character and its files on disk. For a save, filesToSave turns
 * the values into named bytes, and saveFile then writes one file and marks only that file's part
 * as saved. For a Load, filesOfLoad just gathers bytes and file states; the sheet changes only
 * when those bytes go through readCharacter.
 */
#include "files/character_on_disk.h"

#include "files/replace_file.h"
#include "model/kept_spells.h"
#include "model/sheet.h"
#include "platform/system.h"

#include <utility>

namespace {

void addLinesFile(std::vector<SavedFile>& Files, std::string Name, std::string Bytes, LinesFile State,
                  CharacterPart Part) {
  const LinesSave Save = linesSave(Bytes, State);
  // The disk is asked only for WhenThere: a character with no ledger lines and no ledger file
  // still writes an empty Base.xp if one lies there.
  if (Save == LinesSave::Always ||
      (Save == LinesSave::WhenThere && platform::fileAccess(Name) != platform::FileAccess::Missing))
    Files.push_back({std::move(Name), std::move(Bytes), Part});
}

// A file beside Path that does not open reads as none, and is told apart
// from a missing one afterwards.
struct BesideFile {
  explicit BesideFile(const std::string& Path, const char* Extension)
      : path(platform::fileBeside(Path, Extension)), access(platform::fileAccess(path)) {}

  // The empty path opens nothing, so the state stays None for markUnreadable to correct.
  std::string readPath() const { return access == platform::FileAccess::Unreadable ? std::string() : path; }
  void markUnreadable(LinesFile& State) const {
    // Also catches a file that passed the access check but then failed to open; left at None, it
    // would be emptied by a save under the same name.
    if (State == LinesFile::None && access != platform::FileAccess::Missing) State = LinesFile::Unreadable;
  }

  // Declared before access, because access is initialised from it.
  std::string path;
  platform::FileAccess access;
};

}  // namespace

std::string characterName() {
  const auto Name = textFields.find("Name");
  return Name == textFields.end() ? std::string() : Name->second.getText();
}

bool sheetChanged() {
  bool Changed = rotes.isChanged() || notesField.isChanged() || ledger.isChanged() || keptSpells.isChanged();
  forEachField([&Changed](const auto& Field) { Changed = Changed || Field.isChanged(); });
  return Changed;
}

std::vector<SavedFile> filesToSave(const std::string& Base) {
  CharacterBytes Bytes = writeCharacter();
  std::vector<SavedFile> Files = {{Base + ".char", std::move(Bytes.character), CharacterPart::Sheet},
                                  {Base + ".notes", std::move(Bytes.notes), CharacterPart::Notes}};
  addLinesFile(Files, Base + ".xp", std::move(Bytes.ledger), Bytes.ledgerFile, CharacterPart::Ledger);
  addLinesFile(Files, Base + ".spells", std::move(Bytes.spells), Bytes.spellsFile, CharacterPart::Spells);
  return Files;
}

bool saveFile(const SavedFile& File) {
  if (!writeWholeFile(File.name, File.bytes)) return false;
  // The marks take nothing from File.bytes, so the sheet must not change between filesToSave and
  // this call.
  switch (File.part) {
    case CharacterPart::Sheet:
      markSaved();
      break;
    case CharacterPart::Notes:
      notesField.markSaved();
      break;
    case CharacterPart::Ledger:
      ledger.markSaved();
      break;
    case CharacterPart::Spells:
      keptSpells.markSaved();
      break;
  }
  return true;
}

std::optional<CharacterBytes> filesOfLoad(const std::string& Path) {
  const BesideFile Xp(Path, ".xp"), Spells(Path, ".spells");
  std::optional<CharacterBytes> Files = readCharacterFiles(Path, platform::fileBeside(Path, ".notes"),
                                                           Xp.readPath(), Spells.readPath());
  if (Files) {
    Xp.markUnreadable(Files->ledgerFile);
    Spells.markUnreadable(Files->spellsFile);
  }
  return Files;
}
