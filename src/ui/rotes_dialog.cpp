// PLACEHOLDER until the Rotes window lands.
#include "ui/dialogs.h"

INT_PTR CALLBACK RotesDialogProc(HWND, UINT Message, WPARAM, LPARAM) {
  return Message == WM_INITDIALOG;
}
