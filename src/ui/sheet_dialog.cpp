#include "ui/character_flows.h"
#include "ui/sheet_dialog.h"

#include "files/recovery.h"
#include "ui/control_ids.h"
#include "model/derived_traits.h"
#include "model/sheet.h"
#include "ui/pause_windows.h"
#include "ui/player_change.h"
#include "ui/program_windows.h"
#include "ui/recovery_timer.h"
#include "ui/sheet_keys.h"
#include "ui/shortcuts.h"
#include "ui/undo.h"
#include "ui/window_messages.h"

#include <optional>
#include <string>

namespace {

// The mana per turn the sheet shows, from Gnosis: shown only, never saved,
// so drawn at every notice of a change, when it differs from the last drawn.
std::optional<int32_t> manaShown;

void showManaPerTurn(HWND Dialog) {
  const int32_t Mana = manaPerTurn(ratings.at("Gnosis").value);
  if (Mana == manaShown) return;
  manaShown = Mana;
  SetDlgItemTextA(Dialog, IDC_GNOSIS_PPT, std::to_string(Mana).c_str());
}

bool onClick(HWND Dialog, int32_t ControlId) {
  if (ModelessWindow* Beside = modelessWindowOpenedBy(ControlId)) {
    openModeless(*Beside);
    return true;
  }
  switch (ControlId) {
    case IDC_SHEET_CLOSE:
      if (promptSaveChanges(Dialog)) {
        endRecovery();
        EndDialog(Dialog, IDC_SHEET_CLOSE);
        PostQuitMessage(0);
      }
      return true;
    case IDC_SHEET_LOAD:
      runLoad(Dialog);
      return false;
  }
  return offerToFields(BN_CLICKED, ControlId);
}

// A dialog procedure answers a message's own result through DWLP_MSGRESULT.
INT_PTR answer(HWND Dialog, LRESULT Result) {
  SetWindowLongPtrA(Dialog, DWLP_MSGRESULT, Result);
  return TRUE;
}

}  // namespace

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    // The dialog manager's own Tab passes over a run that has no dot checked.
    case WM_NEXTDLGCTL:
      if (LParam) return FALSE;
      tabFrom(GetFocus(), WParam != 0);
      return answer(Dialog, 0);
    case WM_PAINT:
      paintFocusFrame(Dialog);
      return TRUE;
    // Logging off or shutting down may end the program before the timer
    // next runs: the copy is brought up to date at once.
    case WM_QUERYENDSESSION:
      syncRecoveryAtOnce();
      return answer(Dialog, TRUE);
    case WM_ENDSESSION:
      if (WParam) syncRecoveryAtOnce();
      return answer(Dialog, 0);
    case UndoMessage:
    case RedoMessage:
      // A box may have come up since the key was pressed.
      if (!IsWindowEnabled(Dialog)) return TRUE;
      if (Message == UndoMessage)
        undoStep();
      else
        redoStep();
      return TRUE;
    case CharacterChangedMessage:
      showManaPerTurn(Dialog);
      return TRUE;
    case SaveNowMessage:
      // A box may have come up since the key was pressed. Its boxes are the
      // sheet's, whichever window the key was pressed in: a box owned by
      // another window would leave the sheet's Load and Close to be used.
      if (IsWindowEnabled(Dialog)) {
        saveNow(Dialog);
        syncRecoveryAtOnce();
      }
      return TRUE;
    // Before its children go: from then on no frame is drawn and no Tab
    // is walked.
    case WM_DESTROY:
      sheetWindow = nullptr;
      manaShown.reset();
      return FALSE;
    case WM_COMMAND:
      break;
    default:
      return FALSE;
  }
  const int32_t ControlId = LOWORD(WParam);
  const UINT Code = HIWORD(WParam);
  if (Code == BN_CLICKED) {
    if (isFocusArriving(reinterpret_cast<HWND>(LParam))) return TRUE;
    return onClick(Dialog, ControlId);
  }
  return offerToFields(Code, ControlId);
}
