/*
 * Opens, finds, notifies and closes the modeless windows through one table, in which a row's open
 * handle records whether its window is up. openModeless sets that handle and forgetModeless clears
 * it as the window is destroyed; the lookups, the notice of a change and the closing rely on it in
 * between.
 */
#include "ui/program_windows.h"

#include "ui/control_ids.h"
#include "ui/experience_dialog.h"
#include "ui/modeless_keys.h"
#include "ui/notes_dialog.h"
#include "ui/roll_window.h"
#include "ui/rotes_window.h"
#include "ui/spells_dialog.h"
#include "ui/window_messages.h"

HWND sheetWindow = nullptr;

// The Notes window's rich edit registers with RICHED20.DLL, which only the
// Notes window fails without.
std::vector<ModelessWindow> modelessWindows = {
    // template      procedure             opener                owned  keys   own undo  steps at               library
    {IDD_ROTES,      RotesDialogProc,      IDC_SHEET_ROTES,      false, true,  false,    IDC_ROTES_LIST,        nullptr},
    {IDD_NOTES,      NotesDialogProc,      IDC_SHEET_NOTES,      false, false, true,     0,                     "RICHED20.DLL"},
    {IDD_EXPERIENCE, ExperienceDialogProc, IDC_SHEET_EXPERIENCE, true,  true,  false,    IDC_EXPERIENCE_LEDGER, nullptr},
    {IDD_ROLL,       RollDialogProc,       IDC_SHEET_ROLL,       true,  true,  false,    0,                     nullptr},
    {IDD_SPELLS,     SpellsDialogProc,     IDC_SHEET_SPELLS,     true,  true,  false,    IDC_SPELLS_LIST,       nullptr},
};

ModelessWindow* modelessWindowOpenedBy(int32_t Opener) {
  for (ModelessWindow& Each : modelessWindows)
    if (Each.opener == Opener) return &Each;
  return nullptr;
}

const ModelessWindow* modelessWindowOf(HWND Window) {
  // A closed row holds null in open, so a null Window would otherwise match the first closed row.
  if (!Window) return nullptr;
  for (const ModelessWindow& Each : modelessWindows)
    if (Each.open == Window) return &Each;
  return nullptr;
}

void openModeless(ModelessWindow& Window) {
  if (Window.open) {
    SetForegroundWindow(Window.open);
    return;
  }
  if (Window.library) LoadLibraryA(Window.library);
  // CreateDialogParamA sends WM_INITDIALOG before it returns, so while a window sets itself up its
  // row still reads as closed and tellCharacterChanged passes it by.
  Window.open = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(Window.templateId),
                                   Window.ownedBySheet ? sheetWindow : nullptr, Window.procedure, 0);
  // Without the hook Tab and Enter do nothing there; the mouse still works.
  if (Window.open && Window.servedByKeys) installModelessKeys();
  ShowWindow(Window.open, SW_SHOW);
}

void forgetModeless(HWND Window) {
  for (ModelessWindow& Each : modelessWindows)
    if (Each.open == Window) Each.open = nullptr;
  removeModelessKeys();
}

void closeModelessWindows() {
  for (ModelessWindow& Each : modelessWindows)
    if (Each.open) {
      // WM_DESTROY arrives inside this call, so a procedure that calls forgetModeless there, as
      // RollDialogProc does, has already cleared the row.
      DestroyWindow(Each.open);
      Each.open = nullptr;
    }
}

// Sent rather than posted, so every window told has handled the change when this returns, the
// sheet first.
void tellCharacterChanged() {
  if (sheetWindow) SendMessageA(sheetWindow, CharacterChangedMessage, 0, 0);
  for (const ModelessWindow& Each : modelessWindows)
    if (Each.open) SendMessageA(Each.open, CharacterChangedMessage, 0, 0);
}
