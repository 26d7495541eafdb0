#include "ui/modeless_keys.h"

#include "ui/dialogs.h"

namespace {

HHOOK keysHook = nullptr;

// Sees every message the modal loop takes from the queue, before it does.
LRESULT CALLBACK takeDialogKeys(int Code, WPARAM Removal, LPARAM Second) {
  auto* Taken = reinterpret_cast<MSG*>(Second);
  if (Code == HC_ACTION && Removal == PM_REMOVE && rotesWindow &&
      Taken->message >= WM_KEYFIRST && Taken->message <= WM_KEYLAST &&
      (Taken->hwnd == rotesWindow || IsChild(rotesWindow, Taken->hwnd)) &&
      IsDialogMessageA(rotesWindow, Taken)) {
    // Handled; the modal loop gets nothing to do.
    Taken->message = WM_NULL;
  }
  return CallNextHookEx(keysHook, Code, Removal, Second);
}

}  // namespace

bool installModelessKeys() {
  keysHook = SetWindowsHookExA(WH_GETMESSAGE, takeDialogKeys, nullptr, GetCurrentThreadId());
  return keysHook != nullptr;
}
