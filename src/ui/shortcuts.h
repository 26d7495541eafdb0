// The program's own keys, taken in any of its windows before a control
// sees them: Ctrl+S saves the sheet at once; Ctrl+Z undoes the last step
// and Ctrl+Y or Ctrl+Shift+Z makes it again, except in the Notes window,
// whose box keeps its own undo.
#pragma once

#include <windows.h>

// As the sheet opens: from then on its shortcuts are watched for in every
// window of the program's thread. A key pressed while the sheet takes no
// input (a box or the Open dialog is up, or a load is running) does nothing.
void watchShortcuts(HWND Sheet);
