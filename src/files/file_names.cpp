/*
 * Works out file names by string handling alone, without asking the disk. safeBaseName makes a
 * base to which a save adds its extensions, while the other functions swap the extension of a path
 * already chosen.
 */
#include "files/file_names.h"

#include <cctype>
#include <cstring>

namespace {

std::string pathBeside(const std::string& CharacterPath, const char* Extension) {
  // Only the last "." counts: "Ann.B.char" gives "Ann.B.notes".
  const size_t Dot = CharacterPath.rfind('.');
  if (Dot == std::string::npos) return std::string();
  return CharacterPath.substr(0, Dot) + Extension;
}

bool mayNotBeInFileName(unsigned char Byte) {
  // The byte is unsigned so that those from 128 up are kept; as negative chars they would fall
  // below 32.
  return Byte < 32 || std::strchr("\\/:*?\"<>|", Byte) != nullptr;
}

// Windows opens the device, not a file, for these names whatever follows
// the first "." and whatever trailing blanks come before it.
bool isDeviceName(const std::string& Name) {
  // For example "con .txt" is cut to "con ", trimmed to "con" and matched as "CON".
  std::string Stem = Name.substr(0, Name.find('.'));
  while (!Stem.empty() && Stem.back() == ' ') Stem.pop_back();
  for (char& Byte : Stem) Byte = static_cast<char>(std::toupper(static_cast<unsigned char>(Byte)));
  if (Stem == "CON" || Stem == "PRN" || Stem == "AUX" || Stem == "NUL") return true;
  return Stem.size() == 4 && (Stem.compare(0, 3, "COM") == 0 || Stem.compare(0, 3, "LPT") == 0) &&
         Stem[3] >= '1' && Stem[3] <= '9';
}

}  // namespace

std::string safeBaseName(const std::string& Name) {
  std::string Base = Name;
  for (char& Byte : Base)
    if (mayNotBeInFileName(static_cast<unsigned char>(Byte))) Byte = '_';
  // Tested after the replacement, on the name the file would get: "COM1:" has become "COM1_",
  // which is no device.
  if (isDeviceName(Base)) Base.insert(0, 1, '_');
  return Base;
}

std::string notesPathFor(const std::string& CharacterPath) { return pathBeside(CharacterPath, ".notes"); }

std::string ledgerPathFor(const std::string& CharacterPath) { return pathBeside(CharacterPath, ".xp"); }

std::string spellsPathFor(const std::string& CharacterPath) { return pathBeside(CharacterPath, ".spells"); }
