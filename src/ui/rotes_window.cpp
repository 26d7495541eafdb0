#include "ui/rotes_window.h"

#include "bridge/chat_bridge.h"
#include "ui/control_ids.h"
#include "model/paradox.h"
#include "ui/cast_controls.h"
#include "ui/program_windows.h"
#include "ui/rotes_dialog.h"
#include "ui/window_messages.h"

#include <memory>

namespace {

// The controller of the open Rotes window; null when none is open.
std::unique_ptr<RotesDialog> rotesDialog;

bool onCommand(HWND Dialog, int32_t ControlId, UINT Code) {
  if (onCastChoiceCommand(Dialog, RotesCastControls, ControlId, Code, castChoices())) return true;
  // A list's LBN_SELCHANGE has CBN_SELCHANGE's value.
  if (Code == CBN_SELCHANGE || Code == EN_CHANGE)
    return rotesDialog->onControlChange(Dialog, ControlId);
  if (Code != BN_CLICKED) return false;
  switch (ControlId) {
    // The list follows an Add or a Delete as their step ends; the Paradox
    // line follows what is selected after (nothing once the selected rote
    // is deleted).
    case IDC_ROTES_ADD:
      rotesDialog->add(Dialog);
      rotesDialog->showParadox(Dialog);
      return true;
    // Answered as not handled, as the sheet answers its Load.
    case IDC_ROTES_DELETE:
      rotesDialog->deleteSelected();
      rotesDialog->showParadox(Dialog);
      return false;
    case IDC_ROTES_CAST:
      rotesDialog->cast(Dialog);
      return false;
    case IDC_ROTES_CAST_MODIFIER:
      rotesDialog->castWithModifier(Dialog);
      return false;
    case IDC_ROTES_SLEEPERS:
    case IDC_ROTES_TOOL:
      rotesDialog->showParadox(Dialog);
      return true;
    case IDC_ROTES_PARADOX:
      rotesDialog->rollParadox(Dialog);
      return false;
    case IDC_ROTES_NEW_SCENE:
      rotesDialog->newScene(Dialog);
      return true;
    case IDC_ROTES_CLOSE:
      DestroyWindow(Dialog);
      return true;
  }
  return false;
}

}  // namespace

INT_PTR CALLBACK RotesDialogProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM) {
  switch (Message) {
    case WM_INITDIALOG:
      rotesDialog = std::make_unique<RotesDialog>(Dialog);
      // Each opening begins a scene, so a new start and a Load (which
      // closes the window) do too.
      paradoxRollsInScene = 0;
      showCastChoices(Dialog, RotesCastControls, castChoices());
      followWounds(Dialog, RotesCastControls, true);
      rotesDialog->showParadox(Dialog);
      // Looked for again at a Cast when it is missing or gone by then.
      findChatInput(rotesDialog->chatInput);
      return TRUE;
    case WM_COMMAND:
      return rotesDialog && onCommand(Dialog, LOWORD(WParam), HIWORD(WParam));
    case CharacterChangedMessage:
      if (rotesDialog) rotesDialog->followCharacter(Dialog);
      return TRUE;
    case WM_DESTROY:
      // However the window ends, its own Close or the sheet's load.
      rotesDialog.reset();
      forgetModeless(Dialog);
      return TRUE;
  }
  return FALSE;
}
