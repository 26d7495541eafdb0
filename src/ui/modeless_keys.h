// Dialog keyboard handling (Tab, Shift+Tab, Enter for the default button)
// for the modeless Rotes and Notes windows, which the main dialog's modal
// loop serves without it.
#pragma once

// Call once on the GUI thread before the main dialog runs.
void installModelessKeys();
