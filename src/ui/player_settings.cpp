/*
 * Stores the cast choices in an ini file under the user's application data folder, the table by
 * its name and the rote skill as 1 or 0, and reads them back over defaults.
 */
#include "ui/player_settings.h"

#include "dice/roll_tables.h"

#include <windows.h>
#include <shlobj.h>

#include <string>

namespace {

constexpr const char* Section = "Cast";
constexpr const char* TableKey = "Table";
constexpr const char* RoteSkillKey = "RoteSkill";

// Empty when the system has no application data folder.
std::string settingsPath(bool MakeFolder) {
  char AppData[MAX_PATH] = {};
  if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, AppData) != S_OK)
    return std::string();
  const std::string Folder = std::string(AppData) + "\\Vellumark";
  if (MakeFolder) CreateDirectoryA(Folder.c_str(), nullptr);
  return Folder + "\\settings.ini";
}

std::string readValue(const std::string& Path, const char* Key) {
  char Value[64] = {};
  // A value over 63 characters is cut to leave room for the terminating null.
  GetPrivateProfileStringA(Section, Key, "", Value, sizeof Value, Path.c_str());
  return Value;
}

}  // namespace

void readPlayerSettings(CastChoices& Choices) {
  const std::string Path = settingsPath(false);
  Choices.table = RollTable::OpenRpg;
  Choices.roteSkill = false;
  if (Path.empty()) return;
  // Without a match for the stored name the table is OpenRpg.
  Choices.table = rollTableNamed(readValue(Path, TableKey)).value_or(RollTable::OpenRpg);
  Choices.roteSkill = readValue(Path, RoteSkillKey) == "1";
}

void writePlayerSettings(const CastChoices& Choices) {
  // The writes below create a missing file but not a missing folder, so the folder is made first.
  const std::string Path = settingsPath(true);
  if (Path.empty()) return;
  WritePrivateProfileStringA(Section, TableKey, rollForm(Choices.table).name, Path.c_str());
  WritePrivateProfileStringA(Section, RoteSkillKey, Choices.roteSkill ? "1" : "0", Path.c_str());
}
