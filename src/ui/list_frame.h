// A long list's frame, drawn without the cost of its scroll bar's arrows.
#pragma once

#include <windows.h>

// Draws the frame of a list from a dialog template (WS_BORDER, which the
// dialog manager makes a client edge, and WS_VSCROLL) as the system's
// WM_NCPAINT does: the sunken edge and the themed scroll bar. The arrow
// buttons are kept from their first drawing, as under Wine's themes each
// takes as long to draw as the rest of the frame. False when the system's
// own drawing is to be used: no theme, or no scroll bar to show.
bool paintListFrame(HWND List);
