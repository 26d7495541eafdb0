#include "model/sheet.h"
#include "platform/thread_start.h"
#include "ui/control_ids.h"
#include "ui/dialogs.h"
#include "ui/modeless_keys.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Registers "RichEdit20A" for the Notes window; without it only Notes fails.
  LoadLibraryA("RICHED20.DLL");
  buildSheetFields(ratings, textFields, flags);
  installModelessKeys();
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SHEET), nullptr, SheetDialogProc, 0);
  // The Windows dialogs may have left threads starting; see thread_start.h.
  platform::waitForStartingThreads(5000);
  return 0;
}
