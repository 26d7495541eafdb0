// A long list's frame, drawn without the cost of its scroll bar's arrows.
#pragma once

#include <windows.h>

// Draws the frame of a list from a dialog template (WS_BORDER, which the
// dialog manager makes a client edge, and WS_VSCROLL) as the system's
// WM_NCPAINT does: the sunken edge and the themed scroll bar. The arrow
// buttons are kept from their first drawing, as under Wine's themes each
// takes as long to draw as the rest of the frame, and the last bar whole,
// for a window opened again. False when the system's own drawing is to be
// used: no theme, or no scroll bar to show.
bool paintListFrame(HWND List);

// Draws into Surface, a memory DC with a bitmap of the screen's kind as
// large as a scroll bar's arrow, what a list's first frame in the program
// would take longest over: its arrows, kept for the frames, and the theme's
// first reading of the other parts. Safe in a thread of its own.
void drawListFrameAhead(HDC Surface);
