#include "sheet_tool/console_window.h"

#include "platform/window.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace console {

#ifdef _WIN32
bool consoleIsOwn() {
  DWORD Processes[2];
  return GetConsoleProcessList(Processes, 2) == 1;
}
#else
bool consoleIsOwn() { return false; }
#endif

}  // namespace console

namespace platform {

Window dialogItem(Window, int32_t) { return nullptr; }
ControlMap dialogItems(Window) { return {}; }

// Fields are never bound here, so no control is ever touched.
void setCheck(Window, bool) {}
void setText(Window, const std::string&) {}
std::string controlText(Window) { return std::string(); }

// On Windows a character file is read in the ANSI code page, as the program
// wrote it; elsewhere every byte is a character of its own.
#ifdef _WIN32
bool isLeadByte(char Byte) { return IsDBCSLeadByte(static_cast<BYTE>(Byte)) != 0; }
#else
bool isLeadByte(char) { return false; }
#endif

}  // namespace platform
