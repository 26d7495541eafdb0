// Where the program keeps the player's settings, as the Windows test
// programs find it from outside: %APPDATA%\Vellumark\settings.ini (under
// Wine, in the prefix the tests run in).
#pragma once

#include <windows.h>

#include <string>

namespace onscreen {

inline std::string settingsFile() {
  char AppData[MAX_PATH] = {};
  const DWORD Length = GetEnvironmentVariableA("APPDATA", AppData, MAX_PATH);
  if (Length == 0 || Length >= MAX_PATH) return std::string();
  return std::string(AppData) + "\\Vellumark\\settings.ini";
}

// A program started after this reads the settings a new player has.
inline void clearSettingsFile() {
  const std::string File = settingsFile();
  if (!File.empty()) DeleteFileA(File.c_str());
}

}  // namespace onscreen
