#include "ui/start_up.h"

#include "model/sheet.h"
#include "platform/system.h"
#include "platform/thread_start.h"
#include "platform/window.h"
#include "ui/caret.h"
#include "ui/character_flows.h"
#include "ui/command_line.h"
#include "ui/pause_windows.h"
#include "ui/program_windows.h"
#include "ui/control_ids.h"
#include "ui/created_controls.h"
#include "ui/drawn_ahead.h"
#include "ui/recovery_timer.h"
#include "ui/sheet_dialog.h"
#include "ui/sheet_keys.h"
#include "ui/shortcuts.h"
#include "ui/window_messages.h"

#include <windows.h>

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

// Whether the system refused the hook that watches for Ctrl+S, Ctrl+Z and
// Ctrl+Y, which the sheet says once it shows.
bool shortcutsRefused = false;

void openSheet(HWND Sheet, const platform::ControlMap& Controls) {
  sheetWindow = Sheet;
  // For the taskbar and Alt+Tab; the caption has no icon of its own.
  SendMessageA(Sheet, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadIconA(GetModuleHandleA(nullptr), "VELLUMARK")));
  forEachField([&Controls](auto& Field) { Field.bindControls(Controls); });
  // What no field draws itself follows the character it opens with.
  tellCharacterChanged();
  attachSheetKeys(Controls);
  shortcutsRefused = !watchShortcuts();
  focusAtEnd(GetDlgItem(Sheet, IDC_IDENTITY_NAME));
  PostMessageA(Sheet, SheetShownMessage, 0, 0);
}

// The sheet shows: it says so when its keys are not watched, and the file
// named on the command line, if any, is loaded into it, once. A sheet
// restored after a crash is offered a save first.
void finishStartUp(HWND Sheet) {
  if (!startFile && !shortcutsRefused) return;
  // The dialog would show only once its queue runs empty, after the boxes.
  ShowWindow(Sheet, SW_SHOWNORMAL);
  if (shortcutsRefused) {
    shortcutsRefused = false;
    platform::messageBox(Sheet,
                         "Without its keyboard hook, which the system refused, Ctrl+S, Ctrl+Z and Ctrl+Y do "
                         "nothing; Close and Load still ask to save the sheet.",
                         "Vellumark", platform::ButtonsOk);
  }
  if (!startFile) return;
  const StartFile File = *startFile;
  // A second message of its kind, from anywhere, finds nothing to load.
  startFile.reset();
  openFileNamedAtStart(Sheet, File.path, File.named);
}

// The sheet's own procedure, with the two steps of start-up in front.
INT_PTR CALLBACK startingSheetProc(HWND Sheet, UINT Message, WPARAM First, LPARAM Second) {
  if (Message == WM_INITDIALOG) {
    // The fields and the keys find their controls as they were made: a walk
    // over the sheet's children, or a search for each, would ask the Wine
    // server at every step.
    openSheet(Sheet, reinterpret_cast<CreatedControls*>(Second)->controlsOf(Sheet));
    // The focus is set.
    return FALSE;
  }
  if (Message == SheetShownMessage) {
    drawAheadOnceIdle();
    finishStartUp(Sheet);
    return TRUE;
  }
  return SheetDialogProc(Sheet, Message, First, Second);
}

}  // namespace

int runProgram(const wchar_t* CommandLine) {
  buildSheetFields(ratings, textFields, flags);
  if (const std::optional<std::string> Named = fileArgument(CommandLine))
    startFile = StartFile{*Named, platform::absolutePath(*Named)};
  // Before the sheet takes input: it may start with what a crash left.
  offerRecovery();
  startRecoveryTimer();
  CreatedControls SheetControls;
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SHEET), nullptr, startingSheetProc,
                  reinterpret_cast<LPARAM>(&SheetControls));
  unwatchShortcuts();
  finishDrawingAhead();
  // Under Wine the Windows dialogs may have left threads starting; see
  // thread_start.h.
  platform::waitForStartingThreads(5000);
  return 0;
}
