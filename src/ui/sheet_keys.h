// The sheet's dots and marks from the keyboard and for a screen reader:
// Tab walks the runs and marks as single stops, the keys set a run's
// rating, the focused run is framed, and each dot answers with its name.
#pragma once

#include <windows.h>

// At the sheet's WM_INITDIALOG: takes over the dots and marks and the
// sheet's Tab; at its WM_DESTROY gives them back.
void attachSheetKeys(HWND Sheet);
void detachSheetKeys();

// The sheet's WM_PAINT: frames the run or mark that has the focus.
void paintFocusFrame(HWND Sheet);

// Whether a click the sheet is told of came from the system giving a radio
// dot the focus rather than from the player, which some versions of
// Windows do for automatic radio buttons.
bool isFocusArriving(HWND Control);
