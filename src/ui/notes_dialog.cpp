#include "model/sheet.h"
#include "ui/control_ids.h"
#include "ui/dialogs.h"

#include <richedit.h>

INT_PTR CALLBACK NotesDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM) {
  switch (Message) {
    case WM_INITDIALOG:
      notesField.bindControls(Dialog);
      // A rich edit reports changes only when asked to.
      SendDlgItemMessageA(Dialog, IDC_NOTES_TEXT, EM_SETEVENTMASK, 0, ENM_CHANGE);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(First) == IDC_NOTES_CLOSE) {
        DestroyWindow(Dialog);
        return TRUE;
      }
      return HIWORD(First) == EN_CHANGE && notesField.onChange(LOWORD(First));
    case WM_DESTROY:
      // A load while no Notes window is open must not draw into a dead handle.
      notesField.control = nullptr;
      notesWindow = nullptr;
      return TRUE;
  }
  return FALSE;
}
