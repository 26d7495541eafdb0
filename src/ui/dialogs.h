// The procedures of the sheet, Rotes and Notes dialogs; the Experience
// window's is in experience_dialog.h.
#pragma once

#include <windows.h>

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
INT_PTR CALLBACK RotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
INT_PTR CALLBACK NotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
