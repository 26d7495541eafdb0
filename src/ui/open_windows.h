// The sheet's modeless windows, Rotes, Notes and Experience: one of each
// at a time.
#pragma once

#include <windows.h>

// The sheet, from its opening on: the windows beside it change it through
// the player's path, which draws on it.
extern HWND sheetWindow;

// The open Rotes, Notes and Experience windows; null when none is open.
extern HWND rotesWindow;
extern HWND notesWindow;
extern HWND experienceWindow;

// Opens the window from its template into Window, owned by Owner when one
// is given, or, when one is open already, brings that one forward, so two
// Rotes windows never share the one controller.
void openModeless(HWND& Window, int Template, DLGPROC Procedure, HWND Owner = nullptr);

// Destroys the window when one is open; its procedure forgets it.
void closeModeless(HWND& Window);
