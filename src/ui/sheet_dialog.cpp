// PLACEHOLDER until the main sheet dialog lands: opens the modeless windows
// and closes without asking.
#include "ui/control_ids.h"
#include "ui/dialogs.h"

HWND rotesWindow = nullptr;
HWND notesWindow = nullptr;

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM) {
  if (Message == WM_INITDIALOG) return TRUE;
  if (Message != WM_COMMAND || HIWORD(First) != 0) return FALSE;
  switch (LOWORD(First)) {
    case IDC_SHEET_CLOSE:
      EndDialog(Dialog, IDC_SHEET_CLOSE);
      PostQuitMessage(0);
      return TRUE;
    case IDC_SHEET_ROTES:
      rotesWindow = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_ROTES), nullptr, RotesDialogProc, 0);
      ShowWindow(rotesWindow, SW_SHOW);
      return TRUE;
    case IDC_SHEET_NOTES:
      notesWindow = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_NOTES), nullptr, NotesDialogProc, 0);
      ShowWindow(notesWindow, SW_SHOW);
      return TRUE;
  }
  return FALSE;
}
