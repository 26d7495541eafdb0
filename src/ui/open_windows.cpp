#include "ui/open_windows.h"

HWND rotesWindow = nullptr;
HWND notesWindow = nullptr;

void openModeless(HWND& Window, int Template, DLGPROC Procedure) {
  if (Window) {
    SetForegroundWindow(Window);
    return;
  }
  Window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(Template), nullptr, Procedure, 0);
  ShowWindow(Window, SW_SHOW);
}

void closeModeless(HWND& Window) {
  if (!Window) return;
  DestroyWindow(Window);
  Window = nullptr;
}
