// Keeps Wine's desktop and services up for a whole test run. With no
// program of the user's left, Wine ends them, and the next program to open
// a window then waits while they start again, at times longer than a test
// waits for a window (starting RpcSs alone can take 10 s). The test command
// starts this before the tests and ends it after them.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Attaches this program to the desktop, which starts it if need be.
  GetDesktopWindow();
  Sleep(INFINITE);
  return 0;
}
