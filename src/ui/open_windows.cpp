/*
 * Shares the window handles, and opens or destroys modeless windows by whether theirs is null.
 */
#include "ui/open_windows.h"

HWND sheetWindow = nullptr;
HWND rotesWindow = nullptr;
HWND notesWindow = nullptr;
HWND experienceWindow = nullptr;

void openModeless(HWND& Window, int Template, DLGPROC Procedure, HWND Owner) {
  if (Window) {
    SetForegroundWindow(Window);
    return;
  }
  // A failed creation stores null, so the next call tries again.
  Window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(Template), Owner, Procedure, 0);
  ShowWindow(Window, SW_SHOW);
}

void closeModeless(HWND& Window) {
  if (!Window) return;
  DestroyWindow(Window);
  Window = nullptr;
}
