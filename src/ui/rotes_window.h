// The Rotes window: the procedure that holds the window's controller (see
// rotes_dialog.h) while it is open, and hands it the window's commands.
#pragma once

#include <windows.h>

INT_PTR CALLBACK RotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
