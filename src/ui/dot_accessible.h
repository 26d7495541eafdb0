// What a screen reader hears of a dot or mark of the sheet: the standard
// object of the button, with the name and value the sheet gives it.
#pragma once

#include <windows.h>

// The answer to WM_GETOBJECT for the control's client object, or 0 for
// any other object, which the control's own handling then gives.
LRESULT answerObjectQuery(HWND Control, WPARAM Flags, LPARAM Object);
