// The program's own keys, taken in any of its windows before a control
// sees them: Ctrl+S saves the sheet at once.
#pragma once

#include <windows.h>

// What the sheet is asked to do for a shortcut: posted to it with the
// window the key was pressed in as the first parameter.
constexpr UINT SaveNowMessage = WM_APP + 1;

// As the sheet opens: from then on its shortcuts are watched for in every
// window of the program's thread. A key pressed while the sheet takes no
// input (a box or the Open dialog is up, or a load is running) does nothing.
void watchShortcuts(HWND Sheet);
