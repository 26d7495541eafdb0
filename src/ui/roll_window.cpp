#include "ui/roll_window.h"

#include "bridge/chat_bridge.h"
#include "dice/modifier.h"
#include "dice/sheet_roll.h"
#include "model/kept_spells.h"
#include "model/sheet.h"
#include "model/spell_factors.h"
#include "model/wounds.h"
#include "ui/cast_controls.h"
#include "ui/control_ids.h"
#include "ui/player_change.h"
#include "ui/program_windows.h"
#include "ui/rotes_dialog.h"
#include "ui/undo.h"
#include "ui/window_messages.h"

#include <array>
#include <string>
#include <vector>

namespace {

const std::array<int32_t, 3> Pickers = {IDC_ROLL_FIRST_TRAIT, IDC_ROLL_SECOND_TRAIT,
                                        IDC_ROLL_THIRD_TRAIT};
// In spellFactors' order.
const std::array<int32_t, SpellFactorCount> FactorLists = {IDC_ROLL_POTENCY, IDC_ROLL_DURATION,
                                                          IDC_ROLL_SUBJECTS, IDC_ROLL_AREA};

// The open window's chat input, found at its opening and renewed at a roll.
platform::Window chatInput = nullptr;

std::string textOf(HWND Dialog, int32_t ControlId) {
  HWND Control = GetDlgItem(Dialog, ControlId);
  std::string Text(static_cast<size_t>(GetWindowTextLengthA(Control)) + 1, '\0');
  Text.resize(static_cast<size_t>(GetWindowTextA(Control, Text.data(), static_cast<int>(Text.size()))));
  return Text;
}

bool isTicked(HWND Dialog, int32_t BoxId) { return IsDlgButtonChecked(Dialog, BoxId) == BST_CHECKED; }

CommonRoll commonRoll(HWND Dialog) {
  const LRESULT Row = SendDlgItemMessageA(Dialog, IDC_ROLL_COMMON, CB_GETCURSEL, 0, 0);
  return Row > 0 && static_cast<size_t>(Row) < commonRollNames().size() ? static_cast<CommonRoll>(Row)
                                                                         : CommonRoll::ChooseTraits;
}

// An improvised spell's second picker lists the arcana alone, without "(none)".
bool arcanaOnly(HWND Dialog, size_t Picker) {
  return Picker == 1 && commonRoll(Dialog) == CommonRoll::ImprovisedSpell;
}

// The picker's table key; empty for "(none)" or no pick.
std::string pickedKey(HWND Dialog, size_t Picker) {
  const LRESULT Row = SendDlgItemMessageA(Dialog, Pickers[Picker], CB_GETCURSEL, 0, 0);
  if (Row < 0) return "";
  if (arcanaOnly(Dialog, Picker)) {
    const auto& Arcana = arcanumTraits();
    return static_cast<size_t>(Row) < Arcana.size() ? Arcana[Row].tableKey : "";
  }
  const auto& Traits = rollTraits();
  return Row > 0 && static_cast<size_t>(Row) <= Traits.size() ? Traits[Row - 1].tableKey : "";
}

// Fills the picker for the common roll now chosen and picks Key in it.
void fillPicker(HWND Dialog, size_t Picker, const std::string& Key) {
  HWND List = GetDlgItem(Dialog, Pickers[Picker]);
  SendMessageA(List, CB_RESETCONTENT, 0, 0);
  const bool Arcana = arcanaOnly(Dialog, Picker);
  if (!Arcana) SendMessageA(List, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("(none)"));
  LRESULT Picked = Arcana ? -1 : 0;
  for (const RollTrait& Trait : Arcana ? arcanumTraits() : rollTraits()) {
    const LRESULT Row = SendMessageA(List, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Trait.label.c_str()));
    if (Trait.tableKey == Key) Picked = Row;
  }
  SendMessageA(List, CB_SETCURSEL, static_cast<WPARAM>(Picked), 0);
}

void enable(HWND Dialog, int32_t ControlId, bool Enabled) {
  EnableWindow(GetDlgItem(Dialog, ControlId), Enabled);
}

// What the common roll leaves the player to choose; the Wounds box follows
// the sheet besides. The factors are an improvised spell's alone: for any
// other roll they stand at their bases, and an improvised spell keeps them
// from one roll to the next.
void enableForCommonRoll(HWND Dialog) {
  const CommonRoll Roll = commonRoll(Dialog);
  const bool Pool = Roll != CommonRoll::Initiative;
  const bool Spell = Roll == CommonRoll::ImprovisedSpell;
  for (size_t Picker = 0; Picker < Pickers.size(); ++Picker)
    enable(Dialog, Pickers[Picker], Pool && !(Picker == 2 && Spell));
  for (int32_t Id : FactorLists) {
    if (!Spell) SendDlgItemMessageA(Dialog, Id, CB_SETCURSEL, 0, 0);
    enable(Dialog, Id, Spell);
  }
  for (int32_t Id : {IDC_ROLL_SPECIALTY, IDC_ROLL_WILLPOWER, IDC_ROLL_AGAIN, IDC_ROLL_CHANCE})
    enable(Dialog, Id, Pool);
  enable(Dialog, IDC_ROLL_WOUNDS,
         Pool && Roll != CommonRoll::StayConscious && sheetWoundPenalty(ratings) != 0);
}

// All but the Modifier, which workedOut reads.
RollAsked asked(HWND Dialog) {
  RollAsked Asked;
  Asked.common = commonRoll(Dialog);
  for (size_t Picker = 0; Picker < Pickers.size(); ++Picker) Asked.traits[Picker] = pickedKey(Dialog, Picker);
  Asked.specialty = isTicked(Dialog, IDC_ROLL_SPECIALTY);
  Asked.willpower = isTicked(Dialog, IDC_ROLL_WILLPOWER);
  Asked.wounds = isTicked(Dialog, IDC_ROLL_WOUNDS);
  for (size_t Factor = 0; Factor < FactorLists.size(); ++Factor) {
    const LRESULT Row = SendDlgItemMessageA(Dialog, FactorLists[Factor], CB_GETCURSEL, 0, 0);
    Asked.factors[Factor] = Row < 0 ? 0 : static_cast<size_t>(Row);
  }
  Asked.tolerance = sheetCastingToll(ratings, keptSpells);
  Asked.name = textOf(Dialog, IDC_ROLL_NAME);
  Asked.choices = castChoices();
  return Asked;
}

// A Modifier that is no number rolls nothing, as the Rotes window's casts
// nothing: a roll without the bonus the player meant would mislead.
SheetRoll workedOut(HWND Dialog) {
  // Read as the Rotes window reads its Modifier.
  const std::optional<int32_t> Modifier = readModifier(textOf(Dialog, IDC_ROLL_MODIFIER));
  if (!Modifier) {
    SheetRoll Refused;
    Refused.refusal = Refused.poolLine = "Type the Modifier as a whole number, such as -2 or +3.";
    return Refused;
  }
  RollAsked Asked = asked(Dialog);
  Asked.modifier = *Modifier;
  return workOutSheetRoll(Asked, ratings, textFields, flags);
}

void showPool(HWND Dialog) { SetDlgItemTextA(Dialog, IDC_ROLL_POOL, workedOut(Dialog).poolLine.c_str()); }

void chooseCommonRoll(HWND Dialog) {
  const std::array<std::string, 3> Picks = commonRollPicks(commonRoll(Dialog));
  for (size_t Picker = 0; Picker < Pickers.size(); ++Picker) fillPicker(Dialog, Picker, Picks[Picker]);
  enableForCommonRoll(Dialog);
}

// A picker the common roll filled, changed: the pool is the player's own,
// but for the Arcanum of an improvised spell.
void changePicker(HWND Dialog, size_t Picker) {
  if (commonRoll(Dialog) == CommonRoll::ChooseTraits || arcanaOnly(Dialog, Picker)) return;
  const std::string Second = pickedKey(Dialog, 1);
  const bool Refill = commonRoll(Dialog) == CommonRoll::ImprovisedSpell;
  SendDlgItemMessageA(Dialog, IDC_ROLL_COMMON, CB_SETCURSEL, 0, 0);
  if (Refill) fillPicker(Dialog, 1, Second);
  enableForCommonRoll(Dialog);
}

// Casts the roll; when it went somewhere, takes its Willpower and Mana off
// the sheet as one player's step, and the boxes start over.
void roll(HWND Dialog) {
  const SheetRoll Worked = workedOut(Dialog);
  if (!Worked.refusal.empty()) return;
  if (!deliverRoll(Dialog, RollCastControls, chatInput, castChoices().table, Worked.text)) return;
  if (Worked.spendsWillpower || Worked.spendsMana) {
    DotRating& Willpower = ratings.at("WillpowerCurrent");
    DotRating& Mana = ratings.at("Mana");
    const PlayerStep Step(Worked.spendsWillpower ? Willpower.firstId : Mana.firstId);
    if (Worked.spendsWillpower) changeRatingByPlayer(Willpower, Willpower.value - 1);
    if (Worked.spendsMana) changeRatingByPlayer(Mana, Mana.value - 1);
  }
  CheckDlgButton(Dialog, IDC_ROLL_WILLPOWER, BST_UNCHECKED);
  followWounds(Dialog, RollCastControls, true);
  enableForCommonRoll(Dialog);
  showPool(Dialog);
}

bool onCommand(HWND Dialog, int32_t ControlId, UINT Code) {
  if (onCastChoiceCommand(Dialog, RollCastControls, ControlId, Code, castChoices())) {
    showPool(Dialog);
    return true;
  }
  switch (ControlId) {
    case IDC_ROLL_COMMON:
      if (Code != CBN_SELCHANGE) return false;
      chooseCommonRoll(Dialog);
      break;
    case IDC_ROLL_FIRST_TRAIT:
    case IDC_ROLL_SECOND_TRAIT:
    case IDC_ROLL_THIRD_TRAIT:
      if (Code != CBN_SELCHANGE) return false;
      changePicker(Dialog, static_cast<size_t>(ControlId - IDC_ROLL_FIRST_TRAIT));
      break;
    case IDC_ROLL_POTENCY:
    case IDC_ROLL_DURATION:
    case IDC_ROLL_SUBJECTS:
    case IDC_ROLL_AREA:
      if (Code != CBN_SELCHANGE) return false;
      break;
    case IDC_ROLL_SPECIALTY:
    case IDC_ROLL_WILLPOWER:
    case IDC_ROLL_WOUNDS:
      if (Code != BN_CLICKED) return false;
      break;
    case IDC_ROLL_MODIFIER:
    case IDC_ROLL_NAME:
      if (Code != EN_CHANGE) return false;
      break;
    // Answered as not handled, as the Rotes window answers its Cast.
    case IDC_ROLL_ROLL:
      if (Code == BN_CLICKED) roll(Dialog);
      return false;
    case IDC_ROLL_CLOSE:
      if (Code == BN_CLICKED) DestroyWindow(Dialog);
      return true;
    default:
      return false;
  }
  showPool(Dialog);
  return true;
}

void open(HWND Dialog) {
  HWND Common = GetDlgItem(Dialog, IDC_ROLL_COMMON);
  for (const std::string& Name : commonRollNames())
    SendMessageA(Common, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Name.c_str()));
  SendMessageA(Common, CB_SETCURSEL, 0, 0);
  for (size_t Factor = 0; Factor < FactorLists.size(); ++Factor) {
    HWND List = GetDlgItem(Dialog, FactorLists[Factor]);
    for (const FactorStep& Step : spellFactors()[Factor].steps)
      SendMessageA(List, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Step.label));
  }
  showCastChoices(Dialog, RollCastControls, castChoices());
  followWounds(Dialog, RollCastControls, true);
  chooseCommonRoll(Dialog);
  showPool(Dialog);
  // Looked for again at a roll when it is missing or gone by then.
  findChatInput(chatInput);
}

}  // namespace

INT_PTR CALLBACK RollDialogProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM) {
  switch (Message) {
    case WM_INITDIALOG:
      open(Dialog);
      return TRUE;
    case WM_COMMAND:
      return onCommand(Dialog, LOWORD(WParam), HIWORD(WParam));
    case CharacterChangedMessage:
      followWounds(Dialog, RollCastControls, false);
      enableForCommonRoll(Dialog);
      showPool(Dialog);
      return TRUE;
    case WM_DESTROY:
      chatInput = nullptr;
      forgetModeless(Dialog);
      return TRUE;
  }
  return FALSE;
}
