// PLACEHOLDER until the Notes window lands.
#include "ui/dialogs.h"

INT_PTR CALLBACK NotesDialogProc(HWND, UINT Message, WPARAM, LPARAM) {
  return Message == WM_INITDIALOG;
}
