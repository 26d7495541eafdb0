#include "files/recovery.h"

#include "files/character_bytes.h"
#include "files/character_on_disk.h"
#include "files/copy_writer.h"
#include "files/recovery_copy.h"
#include "platform/system.h"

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
  CharacterBytes Bytes = writeCharacter();
  return {platform::workingFolder(), 0, characterName(), std::move(Bytes.character), std::move(Bytes.notes),
          std::move(Bytes.ledger), ledger.hasFile, std::move(Bytes.spells), keptSpells.hasFile};
}

LinesFile hadFile(bool Had) { return Had ? LinesFile::There : LinesFile::None; }

CharacterBytes bytesOf(const RecoveryCopy& Copy) {
  return {Copy.character, Copy.notes, Copy.ledger, hadFile(Copy.ledgerFile), Copy.spells, hadFile(Copy.spellsFile)};
}

bool sameSheet(const RecoveryCopy& A, const RecoveryCopy& B) {
  return std::tie(A.folder, A.name, A.character, A.notes, A.ledger, A.ledgerFile, A.spells, A.spellsFile) ==
         std::tie(B.folder, B.name, B.character, B.notes, B.ledger, B.ledgerFile, B.spells, B.spellsFile);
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
  OwnCharacter Read;
  if (wrongKeys(readCharacter(bytesOf(Copy), Read.values()).sheet) > 0) return false;
  const CharacterBytes Written = writeCharacter(Read.values());
  return Written.character == Copy.character && Written.notes == Copy.notes && Written.ledger == Copy.ledger &&
         Written.spells == Copy.spells;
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
  keptSpells.forgetSaved();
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

std::optional<RecoveryCopy> claimRecoveryCopy(const std::string& Folder) {
  std::vector<Orphan> Found = orphans(Folder);
  std::sort(Found.begin(), Found.end(), [](const Orphan& A, const Orphan& B) {
    return std::tie(A.copy.time, A.path) > std::tie(B.copy.time, B.path);
  });
  // Another program starting now may take the newest first.
  const std::string Own = ownCopyPath();
  const auto Claimed = std::find_if(Found.begin(), Found.end(), [&Own](const Orphan& Each) {
    return std::rename(Each.path.c_str(), Own.c_str()) == 0;
  });
  if (Claimed == Found.end()) return std::nullopt;
  // From here it is this program's copy, so that a crash at the offer keeps it.
  Keeper& Kept = keeper();
  Kept.kept = Claimed->copy;
  Kept.hadCopy = true;
  return Claimed->copy;
}

void dropRecoveryCopy() {
  Keeper& Kept = keeper();
  Kept.writer.remove(ownCopyPath());
  Kept.writer.finish();
  Kept.kept.reset();
}

void restoreCopy(const RecoveryCopy& Copy) {
  readCharacter(bytesOf(Copy));
  markUnsaved();
}
