#include "ui/shortcuts.h"

#include "ui/program_windows.h"
#include "ui/window_messages.h"

namespace {

HHOOK shortcutsHook = nullptr;

// The sheet or one of its own windows, taking input.
bool isProgramWindow(HWND Window) {
  return Window && IsWindowEnabled(sheetWindow) && (Window == sheetWindow || modelessWindowOf(Window));
}

bool held(int Key) { return GetKeyState(Key) < 0; }

// An edit box of a window beside the sheet: it is no field of the sheet, so
// its typing is no step of the character, and its own undo serves it.
bool isOwnTextBox(HWND Focus, HWND Window) {
  char Class[16] = {};
  return Window != sheetWindow && GetClassNameA(Focus, Class, sizeof Class) && lstrcmpiA(Class, "Edit") == 0;
}

// What the key asks of the sheet with Ctrl held; nothing for any other key.
// A window of its own undo (the notes, one text in one box) keeps Ctrl+Z.
UINT shortcutOf(WPARAM Key, HWND Window, HWND Focus) {
  const bool Shift = held(VK_SHIFT);
  if (Key == 'S' && !Shift) return SaveNowMessage;
  const ModelessWindow* Beside = modelessWindowOf(Window);
  if ((Beside && Beside->ownUndo) || isOwnTextBox(Focus, Window)) return 0;
  if (Key == 'Z') return Shift ? RedoMessage : UndoMessage;
  if (Key == 'Y' && !Shift) return RedoMessage;
  return 0;
}

// A keyboard hook sees only key messages, so it costs nothing at a paint.
LRESULT CALLBACK takeShortcut(int Code, WPARAM Key, LPARAM Flags) {
  const bool Pressed = (Flags & (1u << 31)) == 0;
  const bool Repeated = (Flags & (1u << 30)) != 0;
  const bool WithAlt = (Flags & (1u << 29)) != 0;
  HWND Focus = GetFocus();
  HWND Window = GetAncestor(Focus, GA_ROOT);
  const UINT Shortcut = Code == HC_ACTION && Pressed && held(VK_CONTROL) && !WithAlt && isProgramWindow(Window)
                            ? shortcutOf(Key, Window, Focus)
                            : 0;
  if (!Shortcut) return CallNextHookEx(shortcutsHook, Code, Key, Flags);
  // Held down, it saves once; undo and redo go on a step at a time.
  if (!Repeated || Shortcut != SaveNowMessage)
    PostMessageA(sheetWindow, Shortcut, reinterpret_cast<WPARAM>(Window), 0);
  return 1;
}

}  // namespace

bool watchShortcuts() {
  if (!shortcutsHook) shortcutsHook = SetWindowsHookExA(WH_KEYBOARD, takeShortcut, nullptr, GetCurrentThreadId());
  return shortcutsHook != nullptr;
}

void unwatchShortcuts() {
  if (shortcutsHook) UnhookWindowsHookEx(shortcutsHook);
  shortcutsHook = nullptr;
}
