// PLACEHOLDER until the character files work lands: never saves or loads.
#include "files/load_save.h"

bool promptSaveChanges(platform::Window) { return true; }
std::string chooseCharacterFile(platform::Window, bool) { return std::string(); }
bool loadSheet(const std::string&) { return false; }
std::string trimSpaces(const std::string& Text) { return Text; }
