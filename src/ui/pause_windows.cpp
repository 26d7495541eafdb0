#include "ui/pause_windows.h"

#include "ui/program_windows.h"

#include <windows.h>

// Every window of the program takes no input while the boxes of a load,
// which belong to no window, are up: a click could end the program, start
// a second load or change a half-read sheet. No window opens meanwhile, so
// both calls find the same windows.
void pauseWindows(platform::Window Sheet, bool Paused) {
  if (Sheet) EnableWindow(static_cast<HWND>(Sheet), !Paused);
  for (const ModelessWindow& Each : modelessWindows)
    if (Each.open) EnableWindow(Each.open, !Paused);
  if (Paused) return;
  // The last box to close handed the activation to whatever lay behind it.
  SetForegroundWindow(static_cast<HWND>(Sheet));
  BringWindowToTop(static_cast<HWND>(Sheet));
}
