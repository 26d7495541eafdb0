// The recovery copy: while the sheet counts as changed, the bytes a save
// would write now are kept in the user's recovery folder, so that a crash of
// the program or the machine loses no more than the last moments. Each
// running program keeps one copy of its own, named after its process.
#pragma once

#include "files/recovery_copy.h"

#include <optional>
#include <string>

// The one point where the copy follows the sheet, called from a timer every
// couple of seconds: when the sheet counts as changed and a save would
// write other bytes (or another folder or name) than the copy holds, a new
// copy is made; when it no longer counts as changed, the copy is deleted.
// The bytes are made here and written on a thread of their own, so that
// no keystroke waits for the disk. Does nothing while paused.
void syncRecovery();

// While one lives, syncRecovery leaves the copy alone: a load that is half
// read is no sheet to keep. Apart from the copy's own code, so that what
// loads a sheet without keeping copies (the companion) need not link it.
class RecoveryPause {
 public:
  RecoveryPause() { ++count; }
  ~RecoveryPause() { --count; }
  RecoveryPause(const RecoveryPause&) = delete;
  RecoveryPause& operator=(const RecoveryPause&) = delete;

  static bool active() { return count > 0; }

 private:
  static inline int count = 0;
};

// Waits until the disk holds the copy last asked for (or none).
void waitForRecoveryCopy();

// Deletes this program's copy and waits for the disk, as the program ends
// through Close. When another program holds the copy open all the while, a
// marker beside it tells later starts that this program ended cleanly.
void endRecovery();

// At start-up, before the sheet takes input, in the usable recovery
// folder Folder: the newest copy whose program no longer runs is claimed
// (renamed as this program's own, so that no other program starting now
// offers it too) and answered. The other such copies are kept for a later
// start; one whose bytes do not read back, or whose program ended through
// Close, is deleted unseen, one that cannot be opened now is left alone.
// Nothing when no copy is left to claim.
std::optional<RecoveryCopy> claimRecoveryCopy(const std::string& Folder);

// Deletes the copy claimed, which the player did not want back.
void dropRecoveryCopy();

// Puts the claimed copy's values on the sheet, all of them counting as
// changed (against an empty sheet) until saved; the working folder is left
// to the caller.
void restoreCopy(const RecoveryCopy& Copy);
