#include "files/load_save.h"

#include "files/character_file.h"
#include "files/file_names.h"
#include "files/ledger_file.h"
#include "files/load_sheet.h"
#include "files/notes_file.h"
#include "files/recovery.h"
#include "files/replace_file.h"
#include "files/sheet_file.h"
#include "model/sheet.h"
#include "platform/system.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

std::string characterName() {
  const auto Name = textFields.find("Name");
  return Name == textFields.end() ? std::string() : Name->second.getText();
}

bool sheetChanged() {
  bool Changed = rotes.isChanged() || notesField.isChanged() || ledger.isChanged();
  forEachField([&Changed](const auto& Field) { Changed = Changed || Field.isChanged(); });
  return Changed;
}

namespace {

bool saveFile(platform::Window Owner, const std::string& FileName, const std::string& Bytes) {
  if (writeWholeFile(FileName, Bytes)) return true;
  platform::messageBox(Owner, "Could not write " + FileName, "Save Error", platform::ButtonsOk);
  return false;
}

// Each file counts as saved only once it is on the disk, so that a sheet
// whose save failed still counts as changed.
SaveOutcome saveSheet(platform::Window Owner) {
  const std::string Trimmed = trimSpaces(characterName());
  if (Trimmed.empty()) return SaveOutcome::Unnamed;
  const std::string Base = safeBaseName(Trimmed);
  std::ostringstream Character, Notes;
  writeSheet(Character);
  writeNotes(Notes, notesField);
  const bool CharacterSaved = saveFile(Owner, Base + ".char", Character.str());
  if (CharacterSaved) markSaved();
  const bool NotesSaved = saveFile(Owner, Base + ".notes", Notes.str());
  if (NotesSaved) notesField.markSaved();
  // A character without a ledger keeps its two files, unless a ledger file
  // of that name is there already (another character's, or a rename's):
  // it is emptied, so that the next load reads no one else's ledger.
  const std::string LedgerName = Base + ".xp";
  bool LedgerSaved = true;
  if (!ledger.fileUnread &&
      (ledger.writesFile() || platform::fileAccess(LedgerName) != platform::FileAccess::Missing)) {
    std::ostringstream Xp;
    writeLedger(Xp, ledger);
    LedgerSaved = saveFile(Owner, LedgerName, Xp.str());
    if (LedgerSaved) ledger.markSaved();
  }
  return CharacterSaved && NotesSaved && LedgerSaved ? SaveOutcome::GoOn : SaveOutcome::Stay;
}

// The save's outcome, with the box that says why nothing was written when
// the sheet has no Name.
SaveOutcome saveOrSayWhy(platform::Window Owner, SaveOutcome Outcome) {
  if (Outcome == SaveOutcome::Unnamed)
    platform::messageBox(Owner, "Type a Name first: the character's files are named after it.", "Vellumark",
                         platform::ButtonsOk);
  return Outcome;
}

// A Load once its file is known. Saves go to the working folder, so it
// becomes the loaded file's folder, which neither Wine's Open File dialog
// nor a path given at start-up makes it. A copy of a half-read sheet would
// mix two characters. The notes and the ledger are found by the file's long
// name, which a short name given at start-up holds nothing of. A ledger
// file that does not open reads as none, and is told apart from a missing
// one afterwards.
bool loadFile(platform::Window Sheet, PauseInput Pause, const std::string& Path) {
  const RecoveryPause CopyWaits;
  Pause(Sheet, true);
  const std::string Absolute = platform::enterFolderOf(Path);
  const std::string Xp = platform::fileBeside(Absolute, ".xp");
  const bool XpOpens = platform::fileAccess(Xp) != platform::FileAccess::Unreadable;
  const bool Read = loadSheet(Absolute, platform::fileBeside(Absolute, ".notes"), XpOpens ? Xp : std::string());
  if (Read) {
    ledger.fileUnread = !ledger.hasFile && platform::fileAccess(Xp) != platform::FileAccess::Missing;
    if (ledger.fileUnread)
      platform::messageBox(nullptr, LedgerFileUnread, LedgerReadError, platform::ButtonsOk);
  }
  Pause(Sheet, false);
  return Read;
}

}  // namespace

SaveOutcome askToSave(platform::Window Owner, const std::string& Caption) {
  if (!sheetChanged()) return SaveOutcome::GoOn;
  switch (platform::messageBox(Owner, "Character sheet changed, Save?", Caption,
                               platform::ButtonsYesNoCancel)) {
    case platform::AnswerNo:
      return SaveOutcome::GoOn;
    case platform::AnswerYes:
      return saveSheet(Owner);
    default:
      return SaveOutcome::Stay;
  }
}

bool saveNow(platform::Window Owner) {
  return saveOrSayWhy(Owner, saveSheet(Owner)) == SaveOutcome::GoOn;
}

bool promptSaveChanges(platform::Window Owner) {
  return saveOrSayWhy(Owner, askToSave(Owner, "Exit")) == SaveOutcome::GoOn;
}

bool runLoad(platform::Window Sheet, PauseInput Pause) {
  if (!promptSaveChanges(Sheet)) return false;
  const std::optional<std::string> Path = platform::chooseCharacterFile(Sheet, true);
  return Path && loadFile(Sheet, Pause, *Path);
}

bool openStartupFile(platform::Window Sheet, const std::string& Path, const std::string& Named,
                     PauseInput Pause) {
  // Reading a file that is not there would show a box for every record.
  if (!std::ifstream(Path, std::ios::binary)) {
    platform::messageBox(Sheet, "Could not open " + Named, "Vellumark", platform::ButtonsOk);
    return false;
  }
  return loadFile(Sheet, Pause, Path);
}
