// Dialog keyboard handling (Tab, Shift+Tab, Enter for the default button)
// for the modeless Rotes and Experience windows, which the main dialog's
// modal loop serves without it.
//
// The Notes window goes without: its one tab stop is the notes text, which
// takes Tab and Enter itself, and a rich edit handed Tab by the dialog
// manager (under Wine) selects its whole text and the tab then replaces it.
#pragma once

// Call on the GUI thread when either window opens; a second call keeps the
// one hook. False when the system refused the hook: the window then works
// with the mouse only.
bool installModelessKeys();
// Call when either window goes, once its handle is null: the hook goes
// with the last of them, since under Wine it costs every message the thread
// takes, each of the sheet's paints among them.
void removeModelessKeys();
