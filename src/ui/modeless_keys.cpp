#include "ui/modeless_keys.h"

#include "ui/dialogs.h"

#include <initializer_list>

namespace {

bool isFor(HWND Window, HWND Target) {
  return Window && (Target == Window || IsChild(Window, Target));
}

// Sees every message the modal loop takes from the queue, before it does.
LRESULT CALLBACK takeDialogKeys(int Code, WPARAM Removal, LPARAM Second) {
  auto* Taken = reinterpret_cast<MSG*>(Second);
  if (Code == HC_ACTION && Removal == PM_REMOVE && Taken->message >= WM_KEYFIRST &&
      Taken->message <= WM_KEYLAST) {
    for (HWND Window : {rotesWindow, notesWindow}) {
      if (isFor(Window, Taken->hwnd) && IsDialogMessageA(Window, Taken)) {
        // Handled; the modal loop gets nothing to do.
        Taken->message = WM_NULL;
        break;
      }
    }
  }
  return CallNextHookEx(nullptr, Code, Removal, Second);
}

}  // namespace

void installModelessKeys() {
  SetWindowsHookExA(WH_GETMESSAGE, takeDialogKeys, nullptr, GetCurrentThreadId());
}
