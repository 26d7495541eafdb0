#include "files/recovery.h"
#include "model/control_ids.h"
#include "model/sheet.h"
#include "platform/thread_start.h"
#include "ui/command_line.h"
#include "ui/dialogs.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  buildSheetFields(ratings, textFields, flags);
  // Before the sheet takes input: it may start with what a crash left.
  offerRecovery();
  // The sheet loads it once it shows; it lives until the sheet has gone.
  const std::optional<std::string> File = fileArgument(GetCommandLineW());
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SHEET), nullptr, SheetDialogProc,
                  File ? reinterpret_cast<LPARAM>(&*File) : 0);
  // Under Wine the Windows dialogs may have left threads starting; see
  // thread_start.h.
  platform::waitForStartingThreads(5000);
  return 0;
}
