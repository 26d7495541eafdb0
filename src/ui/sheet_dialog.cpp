#include "files/load_save.h"
#include "model/sheet.h"
#include "ui/caret.h"
#include "ui/control_ids.h"
#include "ui/dialogs.h"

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

// The "File Read Error" boxes of a load belong to no window, so nothing
// else of the program takes input until the last one is answered: a click
// could end the program, start a second load or change a half-read sheet.
class InputPause {
 public:
  explicit InputPause(HWND Sheet) : sheet(Sheet), windows{Sheet, rotesWindow, notesWindow} {
    for (HWND Window : windows)
      if (Window) EnableWindow(Window, FALSE);
  }
  ~InputPause() {
    for (HWND Window : windows)
      if (Window) EnableWindow(Window, TRUE);
    // The last box to close handed the activation to whatever lay behind it.
    SetForegroundWindow(sheet);
    BringWindowToTop(sheet);
  }
  InputPause(const InputPause&) = delete;
  InputPause& operator=(const InputPause&) = delete;

 private:
  HWND sheet;
  HWND windows[3];
};

void load(HWND Dialog) {
  if (!promptSaveChanges(Dialog)) return;
  const std::string Path = chooseCharacterFile(Dialog, true);
  if (Path.empty()) return;
  {
    const InputPause Paused(Dialog);
    loadSheet(Path);
  }
  closeModeless(rotesWindow);
  closeModeless(notesWindow);
}

template <typename Table>
bool offerClick(Table& Fields, int32_t ControlId) {
  for (auto& Entry : Fields)
    if (Entry.second.onClick(ControlId)) return true;
  return false;
}

bool onClick(HWND Dialog, int32_t ControlId) {
  switch (ControlId) {
    case IDC_SHEET_CLOSE:
      if (promptSaveChanges(Dialog)) {
        EndDialog(Dialog, IDC_SHEET_CLOSE);
        PostQuitMessage(0);
      }
      return true;
    case IDC_SHEET_ROTES:
      openModeless(rotesWindow, IDD_ROTES, RotesDialogProc);
      return true;
    case IDC_SHEET_NOTES:
      openModeless(notesWindow, IDD_NOTES, NotesDialogProc);
      return true;
    case IDC_SHEET_LOAD:
      load(Dialog);
      return false;
  }
  return offerClick(ratings, ControlId) || offerClick(flags, ControlId);
}

bool onChange(int32_t ControlId) {
  for (auto& Entry : textFields)
    if (Entry.second.onChange(ControlId)) return true;
  return false;
}

}  // namespace

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM) {
  if (Message == WM_INITDIALOG) {
    // For the taskbar and Alt+Tab; the caption has no icon of its own.
    SendMessageA(Dialog, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconA(GetModuleHandleA(nullptr), "VELLUMARK")));
    // One walk over the 479 children instead of a search through them all
    // for each of the 410 bound controls.
    const platform::ControlMap Controls = platform::dialogItems(Dialog);
    for (auto& Entry : textFields) Entry.second.bindControls(Controls);
    for (auto& Entry : ratings) Entry.second.bindControls(Controls);
    for (auto& Entry : flags) Entry.second.bindControls(Controls);
    focusAtEnd(GetDlgItem(Dialog, IDC_IDENTITY_NAME));
    return FALSE;
  }
  if (Message != WM_COMMAND) return FALSE;
  const int32_t ControlId = LOWORD(First);
  switch (HIWORD(First)) {
    case 0:
      return onClick(Dialog, ControlId);
    case EN_CHANGE:
      return onChange(ControlId);
  }
  return FALSE;
}
