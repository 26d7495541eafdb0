#include "ui/recovery_timer.h"

#include "files/recovery.h"

#include <windows.h>

namespace {

constexpr UINT RecoveryPeriodMs = 2000;

void CALLBACK onRecoveryTimer(HWND, UINT, UINT_PTR, DWORD) { syncRecovery(); }

}  // namespace

// A timer of the thread rather than of a window: the Rotes and Notes windows
// change the sheet too, and every modal loop of the program dispatches it.
void startRecoveryTimer() { SetTimer(nullptr, 0, RecoveryPeriodMs, onRecoveryTimer); }

void syncRecoveryAtOnce() {
  syncRecovery();
  waitForRecoveryCopy();
}
