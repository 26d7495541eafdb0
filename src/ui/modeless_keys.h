// Dialog keyboard handling (Tab, Shift+Tab, Enter for the default button)
// for the modeless windows the table marks as served, Rotes, Experience,
// Roll and Spells, which the main dialog's modal loop serves without it.
//
// The Notes window goes without: its one tab stop is the notes text, which
// takes Tab and Enter itself, and a rich edit handed Tab by the dialog
// manager (under Wine) selects its whole text and the tab then replaces it.
#pragma once

// Called on the GUI thread as a served window opens; a second call keeps
// the one hook. False when the system refused the hook: the window then
// works with the mouse only.
bool installModelessKeys();
// Called as a window of the table goes, once the table has forgotten it:
// the hook goes with the last served window, since under Wine it costs
// every message the thread takes, each of the sheet's paints among them.
void removeModelessKeys();
