// The program's three dialogs and the handles of the open modeless windows.
#pragma once

#include <windows.h>

// The open Rotes and Notes windows; null when none is open.
extern HWND rotesWindow;
extern HWND notesWindow;

// Draws the sheet's mana per turn from its Gnosis: after every change of
// Gnosis and every load, for it is shown only, never saved.
void showManaPerTurn(HWND Sheet);

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
INT_PTR CALLBACK RotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
INT_PTR CALLBACK NotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
