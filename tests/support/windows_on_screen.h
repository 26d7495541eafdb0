// What the Windows test programs share when they look at windows from
// outside: bounded waits, and the class and caption a window carries.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace onscreen {

// Polls Condition every few milliseconds until it holds or BoundMs passes;
// answers whether it held.
inline bool waitUntil(const std::function<bool()>& Condition, int BoundMs) {
  const ULONGLONG End = GetTickCount64() + static_cast<ULONGLONG>(BoundMs);
  for (;;) {
    if (Condition()) return true;
    if (GetTickCount64() >= End) return false;
    Sleep(2);
  }
}

// Class name, e.g. "Button", "Edit", "#32770".
inline std::string className(HWND Window) {
  char Buffer[256] = {};
  GetClassNameA(Window, Buffer, sizeof Buffer);
  return Buffer;
}

// The caption the window system keeps for the window; asks its program
// nothing, so a hung program cannot stall the caller.
inline std::string caption(HWND Window) {
  char Buffer[512] = {};
  GetWindowTextA(Window, Buffer, sizeof Buffer);
  return Buffer;
}

}  // namespace onscreen
