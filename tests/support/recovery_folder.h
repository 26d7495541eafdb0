// Where the program keeps its recovery copies, as the Windows test programs
// find it from outside: %LOCALAPPDATA%\Vellumark\Recovery\ (under Wine, in
// the prefix the tests run in).
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace onscreen {

inline std::string recoveryFolder() {
  char Local[MAX_PATH] = {};
  const DWORD Length = GetEnvironmentVariableA("LOCALAPPDATA", Local, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return std::string();
  return std::string(Local) + "\\Vellumark\\Recovery\\";
}

// A program started after this finds no copy that a program ended hard
// before it left behind.
inline void clearRecoveryFolder() {
  const std::string Folder = recoveryFolder();
  std::error_code Error;
  if (!Folder.empty()) std::filesystem::remove_all(Folder, Error);
}

}  // namespace onscreen
