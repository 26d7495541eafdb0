// The program's three dialogs and the handles of the open modeless windows.
#pragma once

#include "model/sheet_fields.h"

#include <windows.h>

#include <cstdint>

// The open Rotes and Notes windows; null when none is open.
extern HWND rotesWindow;
extern HWND notesWindow;

// Sets a rating as the player asked from the keyboard, by the same path as
// a click: the traits that follow it, the mana per turn, the save prompt
// and the recovery copy all see it as they see a click.
void changeRatingByPlayer(HWND Sheet, DotRating& Rating, int32_t Value);

// Draws the sheet's mana per turn from its Gnosis: after every change of
// Gnosis and every load, for it is shown only, never saved.
void showManaPerTurn(HWND Sheet);

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
INT_PTR CALLBACK RotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
INT_PTR CALLBACK NotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
