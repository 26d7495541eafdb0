#include "ui/modeless_keys.h"

#include "ui/program_windows.h"

namespace {

HHOOK keysHook = nullptr;

// The served window that holds the control, or null.
HWND servedWindowOf(HWND Control) {
  for (const ModelessWindow& Each : modelessWindows)
    if (Each.servedByKeys && Each.open && (Control == Each.open || IsChild(Each.open, Control))) return Each.open;
  return nullptr;
}

// Sees every message the modal loop takes from the queue, before it does:
// WParam tells whether it is removed, LParam points at it.
LRESULT CALLBACK takeDialogKeys(int Code, WPARAM WParam, LPARAM LParam) {
  auto* Taken = reinterpret_cast<MSG*>(LParam);
  HWND Served = nullptr;
  if (Code == HC_ACTION && WParam == PM_REMOVE && Taken->message >= WM_KEYFIRST &&
      Taken->message <= WM_KEYLAST && (Served = servedWindowOf(Taken->hwnd)) &&
      IsDialogMessageA(Served, Taken)) {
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
  for (const ModelessWindow& Each : modelessWindows)
    if (Each.servedByKeys && Each.open) return;
  if (keysHook) UnhookWindowsHookEx(keysHook);
  keysHook = nullptr;
}
