// Where the keyboard goes when a window opens.
#pragma once

#include <windows.h>

// Gives the edit the focus with the caret after its text and nothing
// selected. A dialog that does this answers FALSE to WM_INITDIALOG: the
// dialog manager's own choice selects the whole text, and the first key
// typed then replaces it.
void focusAtEnd(HWND Edit);
