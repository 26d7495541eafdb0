// How the windows wait while a character loads.
#pragma once

#include "platform/window.h"

// While a load reads its file and shows its boxes (Paused), no window of
// the program takes input; afterwards the sheet is in front again.
void pauseWindows(platform::Window Sheet, bool Paused);
