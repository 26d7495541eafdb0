// The window operations for the command-line companion. There is no
// window: controls are never found, so every field stays unbound, and
// nothing the companion links shows a message box. And whether the console
// the companion writes to closes with it.
#pragma once

namespace console {

// Whether no other program shares this program's console: Windows made it
// for this program alone, as for a double-click in Explorer, and closes it
// when the program ends. Never so in a terminal, which stays.
bool consoleIsOwn();

}  // namespace console
