// One recovery copy as a file: what a save would have written, where it
// would have gone, and which running program the copy belongs to; and the
// names of the files a program keeps in the recovery folder.
#pragma once

#include "platform/system.h"

#include <cstdint>
#include <optional>
#include <string>

struct RecoveryCopy {
  // The working folder the save would have written into.
  std::string folder;
  // When the copy was taken, in seconds since 1970 (UTC).
  int64_t time = 0;
  // The Name field as it stood, empty or not.
  std::string name;
  // The bytes of the ".char" and ".notes" files.
  std::string character;
  std::string notes;
  // The bytes of the ".xp" file, and whether the character had one, which
  // a save then writes even when empty.
  std::string ledger;
  bool ledgerFile = false;
  // The same of the ".spells" file.
  std::string spells;
  bool spellsFile = false;
};

// In the copy format of version 3.
std::string encodeCopy(const RecoveryCopy& Copy);

// The copy that encodeCopy made these bytes from, or one of an older
// version: of version 2, which has no spells (none, and no file), or of
// version 1, which has neither spells nor a ledger; nothing for any other
// bytes: another first line, a part missing, out of order or cut short, or
// anything after the end.
std::optional<RecoveryCopy> decodeCopy(const std::string& Bytes);

// The names of a program's files in the recovery folder: its copy, and
// the marker it leaves when it ended through Close but could not delete the
// copy, which another program held open.
std::string copyFileName(const platform::ProcessStamp& Owner);
std::string endedMarkerName(const platform::ProcessStamp& Owner);

// What kind of recovery folder file a name is, and whose.
enum class RecoveryFileKind {
  Copy,
  // The temporary file of a copy's durable write, left unfinished.
  UnfinishedWrite,
  EndedMarker,
};
struct RecoveryFileName {
  platform::ProcessStamp owner;
  RecoveryFileKind kind = RecoveryFileKind::Copy;
};
// Nothing for a name that no program of ours gives a file.
std::optional<RecoveryFileName> readRecoveryFileName(const std::string& FileName);
