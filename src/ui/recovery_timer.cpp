#include "ui/recovery_timer.h"

#include "files/recovery.h"

#include <windows.h>

namespace {

constexpr UINT RecoveryDelayMs = 2000;

// A timer of the thread rather than of a window: the Rotes and Notes windows
// change the sheet too, and every modal loop of the program dispatches it.
UINT_PTR Pending = 0;

void CALLBACK onRecoveryTimer(HWND, UINT, UINT_PTR Timer, DWORD) {
  KillTimer(nullptr, Timer);
  Pending = 0;
  updateRecovery();
}

}  // namespace

void scheduleRecovery() {
  if (!Pending) Pending = SetTimer(nullptr, 0, RecoveryDelayMs, onRecoveryTimer);
}
