#include "ui/spells_dialog.h"

#include "model/kept_spells.h"
#include "model/sheet.h"
#include "platform/window.h"
#include "ui/caret.h"
#include "ui/control_ids.h"
#include "ui/program_windows.h"
#include "ui/undo.h"
#include "ui/window_messages.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The spells the list was filled from; a change of the spells makes others.
std::weak_ptr<const KeptSpells::Lines> spellsShown;

LRESULT ask(HWND Dialog, int Id, UINT Message, WPARAM First = 0, LPARAM Second = 0) {
  return SendDlgItemMessageA(Dialog, Id, Message, First, Second);
}

void show(HWND Dialog, int Id, const std::string& Text) { SetDlgItemTextA(Dialog, Id, Text.c_str()); }

int32_t sheetRating(const char* Key) { return ratings.at(Key).value; }

// Also what takes the place of a refusal once the character changes.
void showCount(HWND Dialog) {
  show(Dialog, IDC_SPELLS_COUNT, spellsCountLine(keptSpells, sheetRating("Gnosis"), sheetRating("Stamina")));
}

// Fills the list again, its selection kept at the same line while there is
// one.
void showSpells(HWND Dialog) {
  spellsShown = keptSpells.shared();
  const LRESULT Selected = ask(Dialog, IDC_SPELLS_LIST, LB_GETCURSEL);
  ask(Dialog, IDC_SPELLS_LIST, LB_RESETCONTENT);
  for (const KeptSpell& Spell : keptSpells.lines())
    ask(Dialog, IDC_SPELLS_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(spellListLine(Spell).c_str()));
  const auto Count = static_cast<LRESULT>(keptSpells.lines().size());
  if (Selected >= 0 && Count > 0)
    ask(Dialog, IDC_SPELLS_LIST, LB_SETCURSEL, static_cast<WPARAM>(Selected < Count ? Selected : Count - 1));
}

void followCharacter(HWND Dialog) {
  if (spellsShown.lock() != keptSpells.shared()) showSpells(Dialog);
  showCount(Dialog);
}

void keep(HWND Dialog) {
  HWND Name = GetDlgItem(Dialog, IDC_SPELLS_NAME);
  const auto Potency = static_cast<int32_t>(ask(Dialog, IDC_SPELLS_POTENCY, CB_GETCURSEL)) + LeastPotency;
  const bool OnYou = IsDlgButtonChecked(Dialog, IDC_SPELLS_ON_YOU) == BST_CHECKED;
  std::string Refusal;
  {
    const PlayerStep Step(IDC_SPELLS_LIST);
    Refusal = keepSpell(keptSpells, platform::controlText(Name), Potency, OnYou, sheetRating("Gnosis"));
  }
  if (!Refusal.empty()) {
    show(Dialog, IDC_SPELLS_COUNT, Refusal);
    return;
  }
  // Ready for the next spell, at the same Potency and on the same mage.
  SetWindowTextA(Name, "");
}

void relinquish(HWND Dialog) {
  const LRESULT Line = ask(Dialog, IDC_SPELLS_LIST, LB_GETCURSEL);
  std::string Refusal;
  {
    const PlayerStep Step(IDC_SPELLS_LIST);
    Refusal = relinquishSpell(keptSpells, Line < 0 ? keptSpells.lines().size() : static_cast<size_t>(Line));
  }
  if (!Refusal.empty()) show(Dialog, IDC_SPELLS_COUNT, Refusal);
}

void open(HWND Dialog) {
  for (int32_t Potency = LeastPotency; Potency <= MostPotency; ++Potency)
    ask(Dialog, IDC_SPELLS_POTENCY, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(Potency).c_str()));
  ask(Dialog, IDC_SPELLS_POTENCY, CB_SETCURSEL, 0);
  showSpells(Dialog);
  showCount(Dialog);
  focusAtEnd(GetDlgItem(Dialog, IDC_SPELLS_NAME));
}

bool onCommand(HWND Dialog, int32_t ControlId, UINT Code) {
  if (Code != BN_CLICKED) return false;
  switch (ControlId) {
    case IDC_SPELLS_KEEP:
      keep(Dialog);
      return true;
    case IDC_SPELLS_RELINQUISH:
      relinquish(Dialog);
      return true;
    case IDC_SPELLS_CLOSE:
      DestroyWindow(Dialog);
      return true;
  }
  return false;
}

}  // namespace

INT_PTR CALLBACK SpellsDialogProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM) {
  switch (Message) {
    case WM_INITDIALOG:
      open(Dialog);
      // The focus is set.
      return FALSE;
    case WM_COMMAND:
      return onCommand(Dialog, LOWORD(WParam), HIWORD(WParam));
    // A Keep, a Relinquish, Gnosis or Stamina on the sheet, an undo or a Load.
    case CharacterChangedMessage:
      followCharacter(Dialog);
      return TRUE;
    case WM_DESTROY:
      // However the window ends, its own Close, the sheet's load or its end.
      forgetModeless(Dialog);
      spellsShown.reset();
      return TRUE;
  }
  return FALSE;
}
