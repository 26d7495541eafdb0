// The procedures of the program's three dialogs.
#pragma once

#include <windows.h>

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
INT_PTR CALLBACK RotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
INT_PTR CALLBACK NotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
