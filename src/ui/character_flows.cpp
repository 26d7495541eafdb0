/*
 * Takes the player through saving, loading and recovering a character, deciding after each answer
 * whether the next step may run. Saving reports a SaveOutcome, which the callers turn into a yes
 * or no, some with a box of their own. Both ways of loading end in loadCharacter and come to it
 * after askToSave, since the reading replaces the sheet's values. A restored copy skips that
 * prompt, as it is offered before there is a sheet.
 */
#include "ui/character_flows.h"

#include "files/character_on_disk.h"
#include "files/file_names.h"
#include "files/ledger_file.h"
#include "files/recovery.h"
#include "files/spells_file.h"
#include "model/sheet_fields.h"
#include "model/text.h"
#include "platform/system.h"
#include "ui/pause_windows.h"

#include <fstream>
#include <optional>
#include <vector>

namespace {

// A file that fails does not stop the rest: with three files and the second unwritable, the first
// and third are still written, one box names the second and the outcome is Stay.
SaveOutcome saveCharacter(platform::Window Owner) {
  const std::string Trimmed = trimSpaces(characterName());
  // A Name of spaces alone counts as none. No box here: the callers word it differently.
  if (Trimmed.empty()) return SaveOutcome::Unnamed;
  bool EverySaved = true;
  for (const SavedFile& File : filesToSave(safeBaseName(Trimmed))) {
    if (saveFile(File)) continue;
    platform::messageBox(Owner, "Could not write " + File.name, "Save Error", platform::ButtonsOk);
    EverySaved = false;
  }
  return EverySaved ? SaveOutcome::GoOn : SaveOutcome::Stay;
}

// The save's outcome, with the box that says why nothing was written when
// the sheet has no Name.
SaveOutcome saveOrSayWhy(platform::Window Owner, SaveOutcome Outcome) {
  if (Outcome == SaveOutcome::Unnamed)
    platform::messageBox(Owner, "Type a Name first: the character's files are named after it.", "Vellumark",
                         platform::ButtonsOk);
  return Outcome;
}

// A copy named " Ann " is offered as "Ann", in quotes; one whose name is blank as an unnamed
// character, without them.
std::string offerText(const RecoveryCopy& Copy) {
  const std::string Name = trimSpaces(Copy.name);
  return "Vellumark closed without saving the changes to " +
         (Name.empty() ? std::string("an unnamed character") : "\"" + Name + "\"") + " (" +
         platform::localDateTime(Copy.time) + "). Restore them?";
}

// Folder must end in its separator, as the last character is cut whatever it is; an empty one
// stays empty.
std::string noFolderText(const std::string& Folder) {
  // The folder, not the separator after it.
  const std::string Named = Folder.empty() ? Folder : Folder.substr(0, Folder.size() - 1);
  return "No recovery copies can be kept, because Vellumark could not use the folder " + Named +
         ". Changes not saved are lost if Vellumark closes without saving.";
}

// A save must never go quietly to another folder than the one asked.
void enterCopysFolder(const RecoveryCopy& Copy) {
  // The working folder is asked for after the attempt failed, so the box names the one saves will
  // really go to.
  if (platform::setWorkingFolder(Copy.folder)) return;
  platform::messageBox(nullptr,
                       "The folder " + Copy.folder +
                           " that these changes were to be saved in no longer exists. They will be saved in " +
                           platform::workingFolder() + " instead.",
                       "Vellumark", platform::ButtonsOk);
}

}  // namespace

SaveOutcome askToSave(platform::Window Owner, const std::string& Caption) {
  if (!sheetChanged()) return SaveOutcome::GoOn;
  switch (platform::messageBox(Owner, "Character sheet changed, Save?", Caption,
                               platform::ButtonsYesNoCancel)) {
    case platform::AnswerNo:
      return SaveOutcome::GoOn;
    case platform::AnswerYes:
      return saveCharacter(Owner);
    // Cancel, or whatever else is neither Yes nor No, holds the caller back.
    default:
      return SaveOutcome::Stay;
  }
}

// Does not ask sheetChanged, so an unchanged sheet is written too.
bool saveNow(platform::Window Owner) {
  return saveOrSayWhy(Owner, saveCharacter(Owner)) == SaveOutcome::GoOn;
}

bool promptSaveChanges(platform::Window Owner) {
  return saveOrSayWhy(Owner, askToSave(Owner, "Exit")) == SaveOutcome::GoOn;
}

bool runLoad(platform::Window Sheet) {
  if (!promptSaveChanges(Sheet)) return false;
  const std::optional<std::string> Path = platform::chooseCharacterFile(Sheet, true);
  // A cancelled dialog gives no path and nothing is loaded, though a save made at the prompt
  // stands.
  return Path && loadCharacter(Sheet, *Path);
}

// Saves go to the working folder, so it becomes the loaded file's folder,
// which neither Wine's Open File dialog nor a path given at start-up makes
// it.
bool loadCharacter(platform::Window Sheet, const std::string& Path) {
  std::optional<CharacterBytes> Files;
  {
    // Lasts to the end of the block, so copies are held back until the windows take input again.
    const RecoveryPause CopyWaits;
    pauseWindows(Sheet, true);
    // Empty when the file did not open; the sheet is then left untouched.
    Files = filesOfLoad(platform::enterFolderOf(Path));
    // These boxes have no owner and so would not disable the sheet themselves; pauseWindows does.
    if (Files) showWhatWasFound(readCharacter(*Files));
    pauseWindows(Sheet, false);
  }
  if (Files) characterReplaced(Sheet);
  return Files.has_value();
}

bool openFileNamedAtStart(platform::Window Sheet, const std::string& Path, const std::string& Named) {
  // A sheet restored after a crash is not lost to the file unasked.
  switch (askToSave(Sheet, "Vellumark")) {
    case SaveOutcome::GoOn:
      break;
    // Not saveOrSayWhy's box: this one must also say that the file was not opened.
    case SaveOutcome::Unnamed:
      platform::messageBox(Sheet,
                           "The restored sheet has no Name, so it was not saved, and " + Named +
                               " was not opened.",
                           "Vellumark", platform::ButtonsOk);
      return false;
    case SaveOutcome::Stay:
      return false;
  }
  // Reading a file that is not there would show a box for every record.
  if (!std::ifstream(Path, std::ios::binary)) {
    platform::messageBox(Sheet, "Could not open " + Named, "Vellumark", platform::ButtonsOk);
    return false;
  }
  return loadCharacter(Sheet, Path);
}

bool offerRecovery() {
  const platform::UserFolder Folder = platform::recoveryFolder();
  if (!Folder.usable) {
    platform::messageBox(nullptr, noFolderText(Folder.path), "Vellumark", platform::ButtonsOk);
    return false;
  }
  const std::optional<RecoveryCopy> Claimed = claimRecoveryCopy(Folder.path);
  if (!Claimed) return false;
  if (platform::messageBox(nullptr, offerText(*Claimed), "Vellumark", platform::ButtonsYesNo) !=
      platform::AnswerYes) {
    // Closing the box in some other way than Yes also drops the copy.
    dropRecoveryCopy();
    return false;
  }
  restoreCopy(*Claimed);
  enterCopysFolder(*Claimed);
  characterReplaced(nullptr);
  return true;
}

// Findings with a fault other than WrongKey are passed over without a box.
void showWhatWasFound(const CharacterReading& Read) {
  for (const SheetFinding& Found : Read.sheet)
    if (Found.fault == SheetFault::WrongKey)
      platform::messageBox(nullptr, "Input expected: " + Found.key + " But read: " + Found.read, FileReadError,
                           platform::ButtonsOk);
  if (!Read.keptLedgerLines.empty())
    platform::messageBox(nullptr, keptLinesText(Read.keptLedgerLines, LedgerEntries), LedgerReadError,
                         platform::ButtonsOk);
  if (Read.ledgerUnread) platform::messageBox(nullptr, LedgerFileUnread, LedgerReadError, platform::ButtonsOk);
  if (!Read.keptSpellLines.empty())
    platform::messageBox(nullptr, keptLinesText(Read.keptSpellLines, SpellEntries), SpellsReadError,
                         platform::ButtonsOk);
  if (Read.spellsUnread) platform::messageBox(nullptr, SpellsFileUnread, SpellsReadError, platform::ButtonsOk);
}
