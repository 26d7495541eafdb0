#include "files/replace_file.h"

#include "platform/system.h"

#include <cstdio>

bool writeWholeFile(const std::string& Target, const std::string& Bytes) {
  const std::string Temporary = Target + TemporarySuffix;
  std::FILE* Out = std::fopen(Temporary.c_str(), "wb");
  if (!Out) return false;
  // The data must be on the disk before the rename makes it the file: a
  // power cut after a rename of unwritten data leaves an empty file.
  bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), Out) == Bytes.size() &&
                 std::fflush(Out) == 0 && platform::flushToDisk(Out);
  Written = std::fclose(Out) == 0 && Written;
  if (Written && platform::replaceFile(Temporary, Target)) return true;
  std::remove(Temporary.c_str());
  return false;
}
