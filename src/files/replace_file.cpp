#include "files/replace_file.h"

#include "platform/platform.h"

#include <cstdio>
#include <fstream>

bool writeWholeFile(const std::string& Target, const std::string& Bytes) {
  const std::string Temporary = Target + ".tmp";
  bool Written = false;
  {
    std::ofstream Out(Temporary, std::ios::binary | std::ios::trunc);
    if (!Out) return false;
    Out.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    Out.flush();
    Written = static_cast<bool>(Out);
    Out.close();
    Written = Written && !Out.fail();
  }
  if (Written && platform::replaceFile(Temporary, Target)) return true;
  std::remove(Temporary.c_str());
  return false;
}
