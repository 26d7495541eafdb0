// The window operations for the command-line companion. There is no
// window: controls are never found, so every field stays unbound, and a
// message box is recorded instead of shown. And whether the console the
// companion writes to closes with it.
#pragma once

#include <string>
#include <vector>

namespace console {

struct ShownMessage {
  std::string caption;
  std::string text;
};

// Every message box the core asked for since the last forgetMessages().
const std::vector<ShownMessage>& shownMessages();
void forgetMessages();

// Whether no other program shares this program's console: Windows made it
// for this program alone, as for a double-click in Explorer, and closes it
// when the program ends. Never so in a terminal, which stays.
bool consoleIsOwn();

}  // namespace console
