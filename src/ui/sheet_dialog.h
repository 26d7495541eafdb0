// The sheet: its buttons, its fields' notifications, its keys and the
// program's own messages. Start-up opens it with its fields bound.
#pragma once

#include <windows.h>

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
