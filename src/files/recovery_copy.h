// One recovery copy as a file: what a save would have written, where it
// would have gone, and which running program the copy belongs to.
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
};

std::string encodeCopy(const RecoveryCopy& Copy);

// The copy that encodeCopy made these bytes from; nothing for any other
// bytes: another first line, a part missing, out of order or cut short, or
// anything after the end.
std::optional<RecoveryCopy> decodeCopy(const std::string& Bytes);

// The copy's file name for the program that owns it.
std::string copyFileName(const platform::ProcessStamp& Owner);

// Whose copy the recovery folder holds under a name, and whether it is the
// temporary file of an unfinished write. Nothing for a name that is no
// copy's.
struct CopyOwner {
  platform::ProcessStamp owner;
  bool temporary = false;
};
std::optional<CopyOwner> ownerOfCopy(const std::string& FileName);
