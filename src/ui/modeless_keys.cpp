#include "ui/modeless_keys.h"

#include "ui/open_windows.h"

namespace {

HHOOK keysHook = nullptr;

// Sees every message the modal loop takes from the queue, before it does:
// WParam tells whether it is removed, LParam points at it.
LRESULT CALLBACK takeDialogKeys(int Code, WPARAM WParam, LPARAM LParam) {
  auto* Taken = reinterpret_cast<MSG*>(LParam);
  if (Code == HC_ACTION && WParam == PM_REMOVE && rotesWindow &&
      Taken->message >= WM_KEYFIRST && Taken->message <= WM_KEYLAST &&
      (Taken->hwnd == rotesWindow || IsChild(rotesWindow, Taken->hwnd)) &&
      IsDialogMessageA(rotesWindow, Taken)) {
    // Handled; the modal loop gets nothing to do.
    Taken->message = WM_NULL;
  }
  return CallNextHookEx(keysHook, Code, WParam, LParam);
}

}  // namespace

bool installModelessKeys() {
  if (!keysHook)
    keysHook = SetWindowsHookExA(WH_GETMESSAGE, takeDialogKeys, nullptr, GetCurrentThreadId());
  return keysHook != nullptr;
}

void removeModelessKeys() {
  if (keysHook) UnhookWindowsHookEx(keysHook);
  keysHook = nullptr;
}
