// The program's own keys, taken in any of its windows before a control
// sees them: Ctrl+S saves the sheet at once; Ctrl+Z undoes the last step
// and Ctrl+Y or Ctrl+Shift+Z makes it again, except in a window that keeps
// its own undo (Notes) and in the edit boxes of the others, which keep
// theirs.
#pragma once

// As the sheet opens: from then on its shortcuts are watched for in every
// window of the program's thread. A key pressed while the sheet takes no
// input (a box or the Open dialog is up, or a load is running) does nothing.
// False when the system refused the keyboard hook: the keys then do
// nothing, and the sheet's buttons still work.
bool watchShortcuts();
// Once the sheet has gone.
void unwatchShortcuts();
