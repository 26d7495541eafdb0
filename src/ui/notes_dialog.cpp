#include "ui/notes_dialog.h"

#include "ui/control_ids.h"
#include "model/sheet.h"
#include "ui/caret.h"
#include "ui/program_windows.h"

#include <richedit.h>

namespace {

// As many characters as the control can hold: a rich edit otherwise stops
// the player's typing at 32,767.
constexpr LPARAM NotesLimit = 0x7FFFFFFE;

}  // namespace

INT_PTR CALLBACK NotesDialogProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM) {
  switch (Message) {
    case WM_INITDIALOG: {
      HWND Text = GetDlgItem(Dialog, IDC_NOTES_TEXT);
      SendMessageA(Text, EM_EXLIMITTEXT, 0, NotesLimit);
      notesField.bindControls(Dialog);
      // A rich edit reports changes only when asked to.
      SendMessageA(Text, EM_SETEVENTMASK, 0, ENM_CHANGE);
      focusAtEnd(Text);
      return FALSE;
    }
    case WM_COMMAND:
      if (LOWORD(WParam) == IDC_NOTES_CLOSE) {
        DestroyWindow(Dialog);
        return TRUE;
      }
      return HIWORD(WParam) == EN_CHANGE && notesField.onChange(LOWORD(WParam));
    case WM_DESTROY:
      // A load while no Notes window is open must not draw into a dead handle.
      notesField.control = nullptr;
      forgetModeless(Dialog);
      return TRUE;
  }
  return FALSE;
}
