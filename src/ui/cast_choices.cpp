/*
 * Carries the cast choices between a CastChoices value and two dialog controls. showCastChoices
 * fills the list and sets both controls; onCastChoiceCommand then writes each change back and
 * answers whether the command was one of its own.
 */
#include "ui/cast_choices.h"

#include "model/control_ids.h"

#include <iterator>

namespace {

struct AgainChoice {
  const char* text;
  AgainRule rule;
};

// In list order; the list is not sorted, so an entry's index is its row here.
const AgainChoice AgainChoices[] = {
    {"10-again", AgainRule::Ten},
    {"9-again", AgainRule::Nine},
    {"8-again", AgainRule::Eight},
    {"No again", AgainRule::None},
};

}  // namespace

// Adds the entries without clearing the list, so a second call on the same dialog would double
// them.
void showCastChoices(HWND Dialog, const CastChoices& Choices) {
  HWND Again = GetDlgItem(Dialog, IDC_ROTES_AGAIN);
  for (const AgainChoice& Choice : AgainChoices) {
    const LRESULT Index =
        SendMessageA(Again, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Choice.text));
    if (Choice.rule == Choices.again)
      SendMessageA(Again, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
  }
  CheckDlgButton(Dialog, IDC_ROTES_CHANCE, Choices.chanceDie ? BST_CHECKED : BST_UNCHECKED);
}

bool onCastChoiceCommand(HWND Dialog, int32_t ControlId, UINT Code, CastChoices& Choices) {
  if (ControlId == IDC_ROTES_AGAIN && Code == CBN_SELCHANGE) {
    const LRESULT Index = SendDlgItemMessageA(Dialog, IDC_ROTES_AGAIN, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL gives a negative index when nothing is selected; the rule then stays as it was,
    // but the command still counts as handled.
    if (Index >= 0 && Index < static_cast<LRESULT>(std::size(AgainChoices)))
      Choices.again = AgainChoices[Index].rule;
    return true;
  }
  if (ControlId == IDC_ROTES_CHANCE && Code == BN_CLICKED) {
    Choices.chanceDie = IsDlgButtonChecked(Dialog, IDC_ROTES_CHANCE) == BST_CHECKED;
    return true;
  }
  return false;
}
