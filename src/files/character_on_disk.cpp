#include "files/character_on_disk.h"

#include "files/replace_file.h"
#include "model/sheet.h"
#include "platform/system.h"

std::string characterName() {
  const auto Name = textFields.find("Name");
  return Name == textFields.end() ? std::string() : Name->second.getText();
}

bool sheetChanged() {
  bool Changed = rotes.isChanged() || notesField.isChanged() || ledger.isChanged();
  forEachField([&Changed](const auto& Field) { Changed = Changed || Field.isChanged(); });
  return Changed;
}

std::vector<SavedFile> filesToSave(const std::string& Base) {
  CharacterBytes Bytes = writeCharacter();
  std::vector<SavedFile> Files = {{Base + ".char", std::move(Bytes.character), CharacterPart::Sheet},
                                  {Base + ".notes", std::move(Bytes.notes), CharacterPart::Notes}};
  const std::string LedgerName = Base + ".xp";
  const LedgerSave Ledger = ledgerSave(Bytes);
  if (Ledger == LedgerSave::Always ||
      (Ledger == LedgerSave::WhenThere && platform::fileAccess(LedgerName) != platform::FileAccess::Missing))
    Files.push_back({LedgerName, std::move(Bytes.ledger), CharacterPart::Ledger});
  return Files;
}

bool saveFile(const SavedFile& File) {
  if (!writeWholeFile(File.name, File.bytes)) return false;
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
  }
  return true;
}

std::optional<CharacterBytes> filesOfLoad(const std::string& Path) {
  const std::string Xp = platform::fileBeside(Path, ".xp");
  const bool XpOpens = platform::fileAccess(Xp) != platform::FileAccess::Unreadable;
  std::optional<CharacterBytes> Files =
      readCharacterFiles(Path, platform::fileBeside(Path, ".notes"), XpOpens ? Xp : std::string());
  // One that does not open reads as none, and is told apart from a missing
  // one afterwards.
  if (Files && Files->ledgerFile == LedgerFile::None && platform::fileAccess(Xp) != platform::FileAccess::Missing)
    Files->ledgerFile = LedgerFile::Unreadable;
  return Files;
}
