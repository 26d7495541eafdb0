#include "ui/pause_windows.h"

#include "ui/open_windows.h"

#include <windows.h>

// Every window of the program takes no input while the boxes of a load,
// which belong to no window, are up: a click could end the program, start
// a second load or change a half-read sheet. No window opens meanwhile, so
// both calls find the same windows.
void pauseWindows(platform::Window Sheet, bool Paused) {
  for (HWND Window : {static_cast<HWND>(Sheet), rotesWindow, notesWindow, experienceWindow})
    if (Window) EnableWindow(Window, !Paused);
  if (Paused) return;
  // The last box to close handed the activation to whatever lay behind it.
  SetForegroundWindow(static_cast<HWND>(Sheet));
  BringWindowToTop(static_cast<HWND>(Sheet));
}
