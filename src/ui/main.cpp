#include "files/recovery.h"
#include "model/sheet.h"
#include "model/control_ids.h"
#include "ui/dialogs.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  buildSheetFields(ratings, textFields, flags);
  // Before the sheet takes input: it may start with what a crash left.
  offerRecovery();
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SHEET), nullptr, SheetDialogProc, 0);
  return 0;
}
