#include "files/recovery.h"

#include "files/copy_writer.h"
#include "files/file_names.h"
#include "files/ledger_file.h"
#include "files/load_save.h"
#include "files/notes_file.h"
#include "files/recovery_copy.h"
#include "files/sheet_file.h"
#include "platform/system.h"
#include "platform/window.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// This program's file of that name in the recovery folder; empty when the
// folder cannot be used, and then nothing is kept.
std::string ownFile(std::string (*Name)(const platform::ProcessStamp&)) {
  const platform::UserFolder Folder = platform::recoveryFolder();
  return Folder.usable ? Folder.path + Name(platform::thisProcess()) : std::string();
}

std::string ownCopyPath() { return ownFile(copyFileName); }

// What a save would write now, and where; the moment is left to the writer.
RecoveryCopy sheetCopy() {
  std::ostringstream Character, Notes, Xp;
  writeSheet(Character);
  writeNotes(Notes, notesField);
  writeLedger(Xp, ledger);
  return {platform::workingFolder(), 0, characterName(), Character.str(), Notes.str(), Xp.str(),
          ledger.hasFile};
}

bool sameSheet(const RecoveryCopy& A, const RecoveryCopy& B) {
  return std::tie(A.folder, A.name, A.character, A.notes, A.ledger, A.ledgerFile) ==
         std::tie(B.folder, B.name, B.character, B.notes, B.ledger, B.ledgerFile);
}

struct Keeper {
  CopyWriter writer;
  // What this program's copy holds; none when it has none.
  std::optional<RecoveryCopy> kept;
  // Whether this program ever had a copy, which may still be on the disk.
  bool hadCopy = false;
};

Keeper& keeper() {
  static Keeper Own;
  return Own;
}

// A copy's files are those of its own writers and nothing else: anything
// else comes from damage or another version of the program.
bool readsBack(const RecoveryCopy& Copy) {
  TextFieldTable Texts;
  RatingTable Ratings;
  FlagTable Flags;
  RoteTable Rotes;
  buildSheetFields(Ratings, Texts, Flags);
  const SheetTables Sheet{Texts, Ratings, Flags, Rotes};
  NotesField Notes("Notes", nullptr, notesField.controlId);
  Ledger Book;
  std::istringstream CharacterIn(Copy.character), NotesIn(Copy.notes), LedgerIn(Copy.ledger);
  if (wrongKeys(readSheet(CharacterIn, Sheet)) > 0) return false;
  readNotes(NotesIn, Notes);
  readLedger(LedgerIn, Book);
  std::ostringstream CharacterOut, NotesOut, LedgerOut;
  writeSheet(CharacterOut, Sheet);
  writeNotes(NotesOut, Notes);
  writeLedger(LedgerOut, Book);
  return CharacterOut.str() == Copy.character && NotesOut.str() == Copy.notes &&
         LedgerOut.str() == Copy.ledger;
}

struct Orphan {
  std::string path;
  RecoveryCopy copy;
};

// The readable copies of programs that no longer run. Unfinished writes,
// copies whose bytes do not read back and copies whose program ended
// through Close are deleted, and a marker once its copy is gone; a file
// that cannot be opened or deleted now (another program holds it) is no
// damaged one and stays for a later start.
std::vector<Orphan> orphans(const std::string& Folder) {
  const std::vector<std::string> Names = platform::filesIn(Folder);
  std::set<std::string> There(Names.begin(), Names.end());
  std::vector<RecoveryFileName> Markers;
  std::vector<Orphan> Found;
  for (const std::string& Name : Names) {
    const std::optional<RecoveryFileName> File = readRecoveryFileName(Name);
    if (!File || platform::isRunning(File->owner)) continue;
    const std::string Path = Folder + Name;
    if (File->kind == RecoveryFileKind::EndedMarker) {
      Markers.push_back(*File);
      continue;
    }
    if (File->kind == RecoveryFileKind::UnfinishedWrite || There.count(endedMarkerName(File->owner))) {
      if (platform::deleteFile(Path)) There.erase(Name);
      continue;
    }
    std::ifstream In(Path, std::ios::binary);
    if (!In) continue;
    const std::string Bytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    In.close();
    std::optional<RecoveryCopy> Copy = decodeCopy(Bytes);
    if (Copy && readsBack(*Copy))
      Found.push_back({Path, std::move(*Copy)});
    else
      platform::deleteFile(Path);
  }
  for (const RecoveryFileName& Marker : Markers)
    if (!There.count(copyFileName(Marker.owner))) platform::deleteFile(Folder + endedMarkerName(Marker.owner));
  return Found;
}

std::string offerText(const RecoveryCopy& Copy) {
  const std::string Name = trimSpaces(Copy.name);
  return "Vellumark closed without saving the changes to " +
         (Name.empty() ? std::string("an unnamed character") : "\"" + Name + "\"") + " (" +
         platform::localDateTime(Copy.time) + "). Restore them?";
}

std::string noFolderText(const std::string& Folder) {
  // The folder, not the separator after it.
  const std::string Named = Folder.empty() ? Folder : Folder.substr(0, Folder.size() - 1);
  return "No recovery copies can be kept, because Vellumark could not use the folder " + Named +
         ". Changes not saved are lost if Vellumark closes without saving.";
}

// Nothing restored is known to be in any file, so it all counts as changed
// against an empty sheet until a save.
void markUnsaved() {
  struct Unsave {
    void operator()(TextField& Field) const { Field.savedText.clear(); }
    void operator()(DotRating& Rating) const { Rating.savedValue = 0; }
    void operator()(FlagField& Flag) const { Flag.savedValue = false; }
  };
  forEachField(Unsave{});
  notesField.savedText.clear();
  rotes.forgetSaved();
  ledger.forgetSaved();
}

void restore(const RecoveryCopy& Copy) {
  std::istringstream Character(Copy.character), Notes(Copy.notes), Xp(Copy.ledger);
  readSheet(Character);
  readNotes(Notes, notesField);
  readLedger(Xp, ledger);
  ledger.hasFile = Copy.ledgerFile;
  // A save must never go quietly to another folder than the one asked.
  if (!platform::setWorkingFolder(Copy.folder)) {
    platform::messageBox(nullptr,
                         "The folder " + Copy.folder +
                             " that these changes were to be saved in no longer exists. They will be saved in " +
                             platform::workingFolder() + " instead.",
                         "Vellumark", platform::ButtonsOk);
  }
  markUnsaved();
}

}  // namespace

void syncRecovery() {
  Keeper& Own = keeper();
  if (RecoveryPause::active()) return;
  const std::string Path = ownCopyPath();
  if (Path.empty()) return;
  // After a failed write the file holds the copy before it, or none; after
  // a failed delete, the copy.
  const bool Failed = Own.writer.takeFailure();
  if (!sheetChanged()) {
    if (Own.kept || Failed) Own.writer.remove(Path);
    Own.kept.reset();
    return;
  }
  RecoveryCopy Now = sheetCopy();
  if (!Failed && Own.kept && sameSheet(*Own.kept, Now)) return;
  Now.time = static_cast<int64_t>(std::time(nullptr));
  Own.writer.write(Path, encodeCopy(Now));
  Own.kept = std::move(Now);
  Own.hadCopy = true;
}

void waitForRecoveryCopy() { keeper().writer.finish(); }

// No timer runs once the sheet's Close has ended its dialog. A program
// that never had a copy has none to delete, and starts no thread for it.
void endRecovery() {
  Keeper& Own = keeper();
  Own.kept.reset();
  if (!std::exchange(Own.hadCopy, false)) return;
  const std::string Path = ownCopyPath();
  if (Path.empty()) return;
  Own.writer.remove(Path);
  Own.writer.finish();
  // Held open by another program: the marker tells every later start that
  // this program ended cleanly, so that none offers the copy.
  if (Own.writer.takeFailure()) {
    std::ofstream Marker(ownFile(endedMarkerName), std::ios::binary);
  }
}

bool offerRecovery() {
  const platform::UserFolder Folder = platform::recoveryFolder();
  if (!Folder.usable) {
    platform::messageBox(nullptr, noFolderText(Folder.path), "Vellumark", platform::ButtonsOk);
    return false;
  }
  std::vector<Orphan> Found = orphans(Folder.path);
  std::sort(Found.begin(), Found.end(), [](const Orphan& A, const Orphan& B) {
    return std::tie(A.copy.time, A.path) > std::tie(B.copy.time, B.path);
  });
  // Another program starting now may take the newest first.
  const std::string Own = ownCopyPath();
  const auto Claimed = std::find_if(Found.begin(), Found.end(), [&Own](const Orphan& Each) {
    return std::rename(Each.path.c_str(), Own.c_str()) == 0;
  });
  if (Claimed == Found.end()) return false;
  // From here it is this program's copy, so that a crash at the box keeps it.
  Keeper& Kept = keeper();
  Kept.kept = Claimed->copy;
  Kept.hadCopy = true;
  if (platform::messageBox(nullptr, offerText(Claimed->copy), "Vellumark", platform::ButtonsYesNo) !=
      platform::AnswerYes) {
    Kept.writer.remove(Own);
    Kept.writer.finish();
    Kept.kept.reset();
    return false;
  }
  restore(Claimed->copy);
  return true;
}
