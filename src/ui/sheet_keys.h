// The sheet's dots and marks from the keyboard and for a screen reader:
// Tab walks the runs and marks as single stops, the keys set a run's
// rating, the focused run is framed, and each dot answers with its name.
#pragma once

#include "platform/window.h"

#include <windows.h>

// As the sheet opens, once sheetWindow holds it, with its controls found
// (platform::dialogItems; under Wine each step of a walk over them asks the
// Wine server): takes over the dots' and marks' keys and their answers to a
// screen reader. Each gets its own procedure back as it is destroyed. From
// the sheet's WM_DESTROY on, with sheetWindow null, no frame is drawn and
// no Tab is walked.
void attachSheetKeys(const platform::ControlMap& Controls);

// The sheet's Tab (or Shift+Tab, Back) from the control that has the focus:
// to the next stop in the template's order, counting a run as its first
// dot and entering it at its last filled dot.
void tabFrom(HWND From, bool Back);

// The sheet's WM_PAINT: frames the run or mark that has the focus.
void paintFocusFrame(HWND Sheet);

// Whether a click the sheet is told of came from the system giving a radio
// dot the focus rather than from the player, which some versions of
// Windows do for automatic radio buttons.
bool isFocusArriving(HWND Control);
