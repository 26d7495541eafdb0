// The Notes window: the character's notes in one rich edit, with the box's
// own undo.
#pragma once

#include <windows.h>

INT_PTR CALLBACK NotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
