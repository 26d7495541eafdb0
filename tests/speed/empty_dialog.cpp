// The yardstick for the sheet's start-up: a program that shows nothing but
// an empty dialog of the sheet's size and waits. It runs until terminated.
#include <windows.h>

namespace {

INT_PTR CALLBACK emptyDialogProc(HWND, UINT Message, WPARAM, LPARAM) {
  return Message == WM_INITDIALOG;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(1), nullptr, emptyDialogProc, 0);
  return 0;
}
