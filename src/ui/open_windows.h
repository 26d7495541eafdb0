// The sheet's modeless windows, Rotes and Notes: one of each at a time.
#pragma once

#include <windows.h>

// The open Rotes and Notes windows; null when none is open.
extern HWND rotesWindow;
extern HWND notesWindow;

// Opens the window from its template into Window, or, when one is open
// already, brings that one forward, so two Rotes windows never share the
// one controller.
void openModeless(HWND& Window, int Template, DLGPROC Procedure);

// Destroys the window when one is open; its procedure forgets it.
void closeModeless(HWND& Window);
