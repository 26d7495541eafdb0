#include "files/load_save.h"
#include "files/recovery.h"
#include "model/control_ids.h"
#include "model/derived_traits.h"
#include "model/sheet.h"
#include "ui/caret.h"
#include "ui/character_load.h"
#include "ui/dialogs.h"
#include "ui/sheet_keys.h"
#include "ui/start_up.h"

HWND rotesWindow = nullptr;
HWND notesWindow = nullptr;

void showManaPerTurn(HWND Sheet) {
  SetDlgItemTextA(Sheet, IDC_GNOSIS_PPT, std::to_string(manaPerTurn(ratings.at("Gnosis").value)).c_str());
}

namespace {

// One window of each kind: a second press brings the open one forward, so
// two Rotes windows never share the one controller.
void openModeless(HWND& Window, int Template, DLGPROC Procedure) {
  if (Window) {
    SetForegroundWindow(Window);
    return;
  }
  Window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(Template), nullptr, Procedure, 0);
  ShowWindow(Window, SW_SHOW);
}

void closeModeless(HWND& Window) {
  if (!Window) return;
  DestroyWindow(Window);
  Window = nullptr;
}

// Posted to itself at WM_INITDIALOG, so that the start-up's load comes
// before any input, which queues behind it. It carries nothing.
constexpr UINT SheetShownMessage = WM_APP;

void load(HWND Dialog) {
  if (!runLoad(Dialog, pauseWindows)) return;
  showManaPerTurn(Dialog);
  closeModeless(rotesWindow);
  closeModeless(notesWindow);
}

// Clicks go to the ratings and flags, changes of text to the text fields.
bool offer(TextField& Field, UINT Code, int32_t ControlId) {
  return Code == EN_CHANGE && Field.onChange(ControlId);
}
bool offer(DotRating& Rating, UINT Code, int32_t ControlId) {
  return Code == BN_CLICKED && Rating.onClick(ControlId);
}
bool offer(FlagField& Flag, UINT Code, int32_t ControlId) {
  return Code == BN_CLICKED && Flag.onClick(ControlId);
}

// What a field holds, to tell whether an offer changed it.
std::string held(const TextField& Field) { return Field.text; }
int32_t held(const DotRating& Rating) { return Rating.value; }
bool held(const FlagField& Flag) { return Flag.value; }

// A field the player changed may be an input of the traits worked out from
// others.
void followPlayersChange(HWND Dialog, const std::string& Key, const std::vector<int32_t>& Before) {
  followInput(Key, Before, ratings, textFields);
  if (Key == "Gnosis") showManaPerTurn(Dialog);
}

// A text drawn by a load tells of its change too, but the field holds that
// text already, so only the player's changes count.
bool offerToFields(HWND Dialog, UINT Code, int32_t ControlId) {
  const std::vector<int32_t> Before = ruleValues({ratings, textFields});
  bool Taken = false;
  forEachField([&](auto& Field) {
    if (Taken) return;
    const auto Old = held(Field);
    Taken = offer(Field, Code, ControlId);
    if (Taken && held(Field) != Old) followPlayersChange(Dialog, Field.key, Before);
  });
  return Taken;
}

bool onClick(HWND Dialog, int32_t ControlId) {
  switch (ControlId) {
    case IDC_SHEET_CLOSE:
      if (promptSaveChanges(Dialog)) {
        endRecovery();
        EndDialog(Dialog, IDC_SHEET_CLOSE);
        PostQuitMessage(0);
      }
      return true;
    case IDC_SHEET_ROTES:
      openModeless(rotesWindow, IDD_ROTES, RotesDialogProc);
      return true;
    case IDC_SHEET_NOTES:
      // Registers "RichEdit20A"; loaded here, not at start-up, which it
      // would slow. Without it only Notes fails.
      LoadLibraryA("RICHED20.DLL");
      openModeless(notesWindow, IDD_NOTES, NotesDialogProc);
      return true;
    case IDC_SHEET_LOAD:
      load(Dialog);
      return false;
  }
  return offerToFields(Dialog, BN_CLICKED, ControlId);
}

}  // namespace

void changeRatingByPlayer(HWND Sheet, DotRating& Rating, int32_t Value) {
  if (Rating.value == Value) return;
  const std::vector<int32_t> Before = ruleValues({ratings, textFields});
  Rating.setValue(Value);
  followPlayersChange(Sheet, Rating.key, Before);
}

INT_PTR CALLBACK SheetDialogProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_INITDIALOG) {
    // For the taskbar and Alt+Tab; the caption has no icon of its own.
    SendMessageA(Dialog, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadIconA(GetModuleHandleA(nullptr), "VELLUMARK")));
    // One walk over the 479 children instead of a search through them all
    // for each of the 410 bound controls.
    const platform::ControlMap Controls = platform::dialogItems(Dialog);
    forEachField([&Controls](auto& Field) { Field.bindControls(Controls); });
    showManaPerTurn(Dialog);
    attachSheetKeys(Dialog);
    focusAtEnd(GetDlgItem(Dialog, IDC_IDENTITY_NAME));
    PostMessageA(Dialog, SheetShownMessage, 0, 0);
    return FALSE;
  }
  if (Message == SheetShownMessage) {
    finishStartUp(Dialog);
    return TRUE;
  }
  // The dialog manager's own Tab passes over a run that has no dot checked.
  if (Message == WM_NEXTDLGCTL && !LParam) {
    tabFrom(GetFocus(), WParam != 0);
    SetWindowLongPtrA(Dialog, DWLP_MSGRESULT, 0);
    return TRUE;
  }
  if (Message == WM_PAINT) {
    paintFocusFrame(Dialog);
    return TRUE;
  }
  if (Message == WM_DESTROY) {
    detachSheetKeys();
    return FALSE;
  }
  if (Message != WM_COMMAND) return FALSE;
  const int32_t ControlId = LOWORD(WParam);
  switch (HIWORD(WParam)) {
    case BN_CLICKED:
      if (isFocusArriving(reinterpret_cast<HWND>(LParam))) return TRUE;
      return onClick(Dialog, ControlId);
    case EN_CHANGE:
      return offerToFields(Dialog, EN_CHANGE, ControlId);
  }
  return FALSE;
}
