#include "ui/shortcuts.h"

#include "ui/open_windows.h"

namespace {

HWND sheet = nullptr;

// The sheet or one of its own windows, taking input.
bool isProgramWindow(HWND Window) {
  return Window && IsWindowEnabled(sheet) &&
         (Window == sheet || Window == rotesWindow || Window == notesWindow || Window == experienceWindow);
}

bool held(int Key) { return GetKeyState(Key) < 0; }

// A keyboard hook sees only key messages, so it costs nothing at a paint.
LRESULT CALLBACK takeShortcut(int Code, WPARAM Key, LPARAM Flags) {
  const bool Pressed = (Flags & (1u << 31)) == 0;
  const bool Repeated = (Flags & (1u << 30)) != 0;
  const bool WithAlt = (Flags & (1u << 29)) != 0;
  if (Code == HC_ACTION && Pressed && Key == 'S' && held(VK_CONTROL) && !held(VK_SHIFT) && !WithAlt) {
    HWND Window = GetAncestor(GetFocus(), GA_ROOT);
    if (!isProgramWindow(Window)) return CallNextHookEx(nullptr, Code, Key, Flags);
    // Held down, it saves once.
    if (!Repeated) PostMessageA(sheet, SaveNowMessage, reinterpret_cast<WPARAM>(Window), 0);
    return 1;
  }
  return CallNextHookEx(nullptr, Code, Key, Flags);
}

}  // namespace

void watchShortcuts(HWND Sheet) {
  sheet = Sheet;
  SetWindowsHookExA(WH_KEYBOARD, takeShortcut, nullptr, GetCurrentThreadId());
}
