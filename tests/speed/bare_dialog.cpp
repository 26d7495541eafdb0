// The yardsticks for the sheet's speed: a program that shows one dialog with
// nothing behind it and waits until it is terminated. With no command line
// the dialog is empty, of the sheet's size; with "129" it is the sheet's own
// template, which tells the cost of its controls from that of the program.
#include <windows.h>

#include <cstdlib>

namespace {

INT_PTR CALLBACK bareDialogProc(HWND, UINT Message, WPARAM, LPARAM) {
  return Message == WM_INITDIALOG;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR CommandLine, int) {
  const int Template = *CommandLine ? std::atoi(CommandLine) : 1;
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(Template), nullptr, bareDialogProc, 0);
  return 0;
}
