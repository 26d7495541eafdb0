#include "files/load_save.h"
#include "files/recovery.h"
#include "model/control_ids.h"
#include "model/sheet.h"
#include "ui/caret.h"
#include "ui/character_load.h"
#include "ui/dialogs.h"
#include "ui/start_up.h"

HWND rotesWindow = nullptr;
HWND notesWindow = nullptr;

namespace {

// One window of each kind: a second press brings the open one forward, so
// two Rotes windows never share the one controller.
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

// Posted to itself at WM_INITDIALOG, so that the start-up's load comes
// before any input, which queues behind it. It carries nothing.
constexpr UINT SheetShownMessage = WM_APP;

void load(HWND Dialog) {
  if (!runLoad(Dialog, pauseWindows)) return;
  closeModeless(rotesWindow);
  closeModeless(notesWindow);
}

// Clicks go to the ratings and flags, changes of text to the text fields.
bool offer(TextField& Field, UINT Code, int32_t ControlId) {
  return Code == EN_CHANGE && Field.onChange(ControlId);
}
bool offer(DotRating& Rating, UINT Code, int32_t ControlId) {
  return Code == BN_CLICKED && Rating.onClick(ControlId);
}
bool offer(FlagField& Flag, UINT Code, int32_t ControlId) {
  return Code == BN_CLICKED && Flag.onClick(ControlId);
}

bool offerToFields(UINT Code, int32_t ControlId) {
  bool Taken = false;
  forEachField([&](auto& Field) { Taken = Taken || offer(Field, Code, ControlId); });
  return Taken;
}

bool onClick(HWND Dialog, int32_t ControlId) {
  switch (ControlId) {
    case IDC_SHEET_CLOSE:
      if (promptSaveChanges(Dialog)) {
        endRecovery();
        EndDialog(Dialog, IDC_SHEET_CLOSE);
        PostQuitMessage(0);
      }
      return true;
    case IDC_SHEET_ROTES:
      openModeless(rotesWindow, IDD_ROTES, RotesDialogProc);
      return true;
    case IDC_SHEET_NOTES:
      // Registers "RichEdit20A"; loaded here, not at start-up, which it
      // would slow. Without it only Notes fails.
      LoadLibraryA("RICHED20.DLL");
      openModeless(notesWindow, IDD_NOTES, NotesDialogProc);
      return true;
    case IDC_SHEET_LOAD:
      load(Dialog);
      return false;
  }
  return offerToFields(BN_CLICKED, ControlId);
}

}  // namespace

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM) {
  if (Message == WM_INITDIALOG) {
    // For the taskbar and Alt+Tab; the caption has no icon of its own.
    SendMessageA(Dialog, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconA(GetModuleHandleA(nullptr), "VELLUMARK")));
    // One walk over the 479 children instead of a search through them all
    // for each of the 410 bound controls.
    const platform::ControlMap Controls = platform::dialogItems(Dialog);
    forEachField([&Controls](auto& Field) { Field.bindControls(Controls); });
    focusAtEnd(GetDlgItem(Dialog, IDC_IDENTITY_NAME));
    PostMessageA(Dialog, SheetShownMessage, 0, 0);
    return FALSE;
  }
  if (Message == SheetShownMessage) {
    finishStartUp(Dialog);
    return TRUE;
  }
  if (Message != WM_COMMAND) return FALSE;
  const int32_t ControlId = LOWORD(WParam);
  switch (HIWORD(WParam)) {
    case BN_CLICKED:
      return onClick(Dialog, ControlId);
    case EN_CHANGE:
      return offerToFields(EN_CHANGE, ControlId);
  }
  return FALSE;
}
