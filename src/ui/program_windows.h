// The program's windows: the sheet, and the table of the modeless windows
// beside it, one of each open at a time. Opening them, the pause of a load,
// the keys, undo's focus, the closing at a Load and the notice of a change
// all walk the table, so a window joins them all with its row.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// The sheet, from its opening to its WM_DESTROY; null before and after.
extern HWND sheetWindow;

struct ModelessWindow {
  int templateId;
  DLGPROC procedure;
  // The sheet's button that opens it.
  int32_t opener;
  // Opened owned by the sheet, above which it then stays.
  bool ownedBySheet;
  // Given Tab, Shift+Tab and Enter by the dialog keys' hook (see
  // modeless_keys.h).
  bool servedByKeys;
  // Its text keeps Ctrl+Z and Ctrl+Y for its own undo in the whole window,
  // not only in its edit boxes.
  bool ownUndo;
  // The control its steps are made at, where undo and redo give the focus
  // while it is open (else to its opener); 0 when it makes none.
  int32_t stepControl;
  // A library its template needs, loaded at its opening rather than at
  // start-up, which it would slow; null for none.
  const char* library;
  // The open window; null while none is.
  HWND open = nullptr;
};

// Rotes, Notes, Experience, Roll and Spells.
extern std::vector<ModelessWindow> modelessWindows;

// The row whose window the sheet's button Opener opens; null for any other
// control.
ModelessWindow* modelessWindowOpenedBy(int32_t Opener);

// The row whose open window is Window; null for any other window.
const ModelessWindow* modelessWindowOf(HWND Window);

// Opens the row's window, or, when it is open already, brings it forward,
// so that two windows never share one controller.
void openModeless(ModelessWindow& Window);

// At the WM_DESTROY of a window of the table, however it ends: the table
// forgets it.
void forgetModeless(HWND Window);

// Destroys every open window of the table, as a Load does.
void closeModelessWindows();

// The one notice of a change of the character, after a player's step, an
// undo, a redo and a Load: sent (CharacterChangedMessage) to the sheet and
// to every open window of the table, so that what each shows follows.
void tellCharacterChanged();
