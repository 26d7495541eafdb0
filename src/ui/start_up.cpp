#include "ui/start_up.h"

#include "files/load_save.h"
#include "files/recovery.h"
#include "model/control_ids.h"
#include "model/sheet.h"
#include "platform/system.h"
#include "platform/window.h"
#include "platform/thread_start.h"
#include "ui/character_load.h"
#include "ui/command_line.h"
#include "ui/dialogs.h"
#include "ui/recovery_timer.h"

#include <optional>
#include <string>

namespace {

// The file named on the command line, until the sheet has loaded it.
struct StartFile {
  std::string named;
  // Made absolute before a restore enters the crashed program's folder.
  std::string path;
};
std::optional<StartFile> startFile;

}  // namespace

int runProgram(const wchar_t* CommandLine) {
  buildSheetFields(ratings, textFields, flags);
  if (const std::optional<std::string> Named = fileArgument(CommandLine))
    startFile = StartFile{*Named, platform::absolutePath(*Named)};
  // Before the sheet takes input: it may start with what a crash left.
  offerRecovery();
  startRecoveryTimer();
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SHEET), nullptr, SheetDialogProc, 0);
  // Under Wine the Windows dialogs may have left threads starting; see
  // thread_start.h.
  platform::waitForStartingThreads(5000);
  return 0;
}

void finishStartUp(HWND Sheet) {
  if (!startFile) return;
  const StartFile File = *startFile;
  // A second message of its kind, from anywhere, finds nothing to load.
  startFile.reset();
  // The dialog would show only once its queue runs empty, after the
  // load's boxes.
  ShowWindow(Sheet, SW_SHOWNORMAL);
  // A sheet restored after a crash is not lost to the file unasked.
  switch (askToSave(Sheet, "Vellumark")) {
    case SaveOutcome::GoOn:
      openStartupFile(Sheet, File.path, File.named, pauseWindows);
      showManaPerTurn(Sheet);
      return;
    case SaveOutcome::Unnamed:
      platform::messageBox(Sheet,
                           "The restored sheet has no Name, so it was not saved, and " + File.named +
                               " was not opened.",
                           "Vellumark", platform::ButtonsOk);
      return;
    case SaveOutcome::Stay:
      return;
  }
}
