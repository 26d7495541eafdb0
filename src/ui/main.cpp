#include "model/sheet.h"
#include "model/control_ids.h"
#include "platform/thread_start.h"
#include "ui/dialogs.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  buildSheetFields(ratings, textFields, flags);
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SHEET), nullptr, SheetDialogProc, 0);
  // The Windows dialogs may have left threads starting; see thread_start.h.
  platform::waitForStartingThreads(5000);
  return 0;
}
