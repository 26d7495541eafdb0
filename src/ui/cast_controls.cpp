/*
 * Runs the controls for how a cast rolls in the two windows that have them, and sends the finished
 * roll on its way. Each window has a row of control IDs, so the same functions serve both. A
 * window is first filled and set from the current choices; a later pick is read back, saved, and
 * shown in the other window if that is open. The wounds box follows the sheet instead and is not
 * among the saved choices.
 */
#include "ui/cast_controls.h"

#include "bridge/chat_bridge.h"
#include "dice/roll_tables.h"
#include "files/player_settings.h"
#include "model/sheet.h"
#include "model/wounds.h"
#include "ui/control_ids.h"
#include "ui/program_windows.h"

#include <iterator>
#include <vector>

const CastControls RotesCastControls = {IDC_ROTES_AGAIN, IDC_ROTES_CHANCE, IDC_ROTES_TABLE,
                                        IDC_ROTES_ROTESKILL, IDC_ROTES_WOUNDS, IDC_ROTES_WHERE};
// The 0 stands where the other window has its rote-skill box; the code below tests for it before
// touching that control.
const CastControls RollCastControls = {IDC_ROLL_AGAIN, IDC_ROLL_CHANCE, IDC_ROLL_TABLE,
                                       0, IDC_ROLL_WOUNDS, IDC_ROLL_WHERE};

namespace {

struct AgainChoice {
  const char* text;
  AgainRule rule;
};

// In list order; the lists are not sorted, so an entry's index is its row here.
const AgainChoice AgainChoices[] = {
    {"10-again", AgainRule::Ten},
    {"9-again", AgainRule::Nine},
    {"8-again", AgainRule::Eight},
    {"No again", AgainRule::None},
};

// The windows that show the choices, by template.
const struct {
  int templateId;
  const CastControls& controls;
} ChoiceWindows[] = {{IDD_ROTES, RotesCastControls}, {IDD_ROLL, RollCastControls}};

// Adds to what the list holds without emptying it, so filling the same window twice would double
// its rows.
void fillList(HWND Dialog, int32_t ListId, const std::vector<const char*>& Texts) {
  HWND List = GetDlgItem(Dialog, ListId);
  for (const char* Text : Texts)
    SendMessageA(List, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text));
}

// The picked row of an unsorted list of Count entries; Count when none is.
size_t pickedRow(HWND Dialog, int32_t ListId, size_t Count) {
  // CB_GETCURSEL gives -1 when nothing is picked. With Count 4, row 2 gives 2 and -1 gives 4, so
  // callers need the one test of Row against the count.
  const LRESULT Index = SendDlgItemMessageA(Dialog, ListId, CB_GETCURSEL, 0, 0);
  return Index >= 0 && static_cast<size_t>(Index) < Count ? static_cast<size_t>(Index) : Count;
}

bool isTicked(HWND Dialog, int32_t BoxId) { return IsDlgButtonChecked(Dialog, BoxId) == BST_CHECKED; }

void tick(HWND Dialog, int32_t BoxId, bool Ticked) {
  CheckDlgButton(Dialog, BoxId, Ticked ? BST_CHECKED : BST_UNCHECKED);
}

// Selects the rows and ticks the boxes of Choices; the lists are filled.
void selectCastChoices(HWND Dialog, const CastControls& Controls, const CastChoices& Choices) {
  // Eight is found at row 2; a rule that is not in the table would leave the first row selected.
  size_t Row = 0;
  for (size_t Index = 0; Index < std::size(AgainChoices); ++Index)
    if (AgainChoices[Index].rule == Choices.again) Row = Index;
  // Setting a list's row or a box's tick from code sends no CBN_SELCHANGE or BN_CLICKED, so
  // showing choices does not come back as a command and start another round.
  SendDlgItemMessageA(Dialog, Controls.again, CB_SETCURSEL, Row, 0);
  const auto& Forms = rollForms();
  for (size_t Index = 0; Index < Forms.size(); ++Index)
    if (Forms[Index].table == Choices.table) Row = Index;
  SendDlgItemMessageA(Dialog, Controls.table, CB_SETCURSEL, Row, 0);
  tick(Dialog, Controls.chance, Choices.chanceDie);
  if (Controls.roteSkill) tick(Dialog, Controls.roteSkill, Choices.roteSkill);
}

// Reads the window's choice of the control into Choices; false for no
// control of the choices.
bool readCastChoice(HWND Dialog, const CastControls& Controls, int32_t ControlId, UINT Code,
                    CastChoices& Choices) {
  // Both the control and the notification must match; a list's other notifications, such as
  // opening, are not taken. If no row is picked the choice stays as it was, yet the command still
  // counts as handled.
  if (ControlId == Controls.again && Code == CBN_SELCHANGE) {
    const size_t Row = pickedRow(Dialog, ControlId, std::size(AgainChoices));
    if (Row < std::size(AgainChoices)) Choices.again = AgainChoices[Row].rule;
    return true;
  }
  if (ControlId == Controls.chance && Code == BN_CLICKED) {
    Choices.chanceDie = isTicked(Dialog, ControlId);
    return true;
  }
  if (ControlId == Controls.table && Code == CBN_SELCHANGE) {
    const auto& Forms = rollForms();
    const size_t Row = pickedRow(Dialog, ControlId, Forms.size());
    if (Row < Forms.size()) Choices.table = Forms[Row].table;
    return true;
  }
  // The first test is needed because BN_CLICKED is itself 0: in a window without this box, a
  // command with ID 0 would otherwise match.
  if (Controls.roteSkill && ControlId == Controls.roteSkill && Code == BN_CLICKED) {
    Choices.roteSkill = isTicked(Dialog, ControlId);
    return true;
  }
  return false;
}

}  // namespace

// The lists are filled before anything is selected, as a row can't be chosen until it exists.
void showCastChoices(HWND Dialog, const CastControls& Controls, const CastChoices& Choices) {
  std::vector<const char*> Texts;
  for (const AgainChoice& Choice : AgainChoices) Texts.push_back(Choice.text);
  fillList(Dialog, Controls.again, Texts);
  Texts.clear();
  for (const RollForm& Form : rollForms()) Texts.push_back(Form.name);
  fillList(Dialog, Controls.table, Texts);
  selectCastChoices(Dialog, Controls, Choices);
}

bool onCastChoiceCommand(HWND Dialog, const CastControls& Controls, int32_t ControlId, UINT Code,
                         CastChoices& Choices) {
  // Kept to tell a real change from picking the same entry again, which is answered true but
  // neither saved nor shown elsewhere. A new field in the choices must join the comparison below,
  // or changes to it alone would be lost here.
  const CastChoices Before = Choices;
  if (!readCastChoice(Dialog, Controls, ControlId, Code, Choices)) return false;
  if (Choices.again == Before.again && Choices.chanceDie == Before.chanceDie &&
      Choices.table == Before.table && Choices.roteSkill == Before.roteSkill)
    return true;
  writePlayerSettings(Choices);
  // Picking 9-again in one window selects row 1 in the other if it is open. The window the pick
  // came from is passed over, since it shows it already.
  for (const auto& Each : ChoiceWindows)
    for (const ModelessWindow& Window : modelessWindows)
      if (Window.templateId == Each.templateId && Window.open && Window.open != Dialog)
        selectCastChoices(Window.open, Each.controls, Choices);
  return true;
}

// A penalty of -2 gives the caption "Wounds -2" and a ticked, enabled box; 0 gives "No wounds",
// unticked and disabled.
void followWounds(HWND Dialog, const CastControls& Controls, bool Retick) {
  const int32_t Penalty = sheetWoundPenalty(ratings);
  const std::string Caption = Penalty ? "Wounds " + std::to_string(Penalty) : "No wounds";
  HWND Box = GetDlgItem(Dialog, Controls.wounds);
  char Shown[32] = "";
  GetWindowTextA(Box, Shown, sizeof Shown);
  // The caption doubles as the memory of the last penalty shown. While it is unchanged, a tick the
  // player took away stays away, unless Retick asks for it back.
  if (Caption == Shown && !Retick) return;
  SetWindowTextA(Box, Caption.c_str());
  tick(Dialog, Controls.wounds, Penalty != 0);
  EnableWindow(Box, Penalty != 0);
}

// Works the penalty out from the sheet at the time of the call, not from the caption.
int32_t woundsTicked(HWND Dialog, const CastControls& Controls) {
  return isTicked(Dialog, Controls.wounds) ? sheetWoundPenalty(ratings) : 0;
}

// Sets these two fields and leaves the rest of Cast alone. The IDs are those of the Rotes window,
// so Dialog must be that one.
void readParadoxBoxes(HWND Dialog, ParadoxCast& Cast) {
  Cast.sleepersWatch = isTicked(Dialog, IDC_ROTES_SLEEPERS);
  Cast.magicalTool = isTicked(Dialog, IDC_ROTES_TOOL);
}

void showParadoxPool(HWND Dialog, const std::string& Pool) {
  SetDlgItemTextA(Dialog, IDC_ROTES_PARADOX_POOL, Pool.c_str());
}

void showWhere(HWND Dialog, const CastControls& Controls, const std::string& Where) {
  SetDlgItemTextA(Dialog, Controls.where, Where.c_str());
}

// Answers whether the roll got anywhere, and shows where in the window. Which way it goes depends
// on Table, not on what the window's list shows.
bool deliverRoll(HWND Dialog, const CastControls& Controls, platform::Window& ChatInput,
                 RollTable Table, const std::string& Roll) {
  const RollForm& Form = rollForm(Table);
  // The other tables run in a browser or in Discord; no window of theirs is looked for.
  Delivery Went = Delivery::Nowhere;
  if (Form.toOpenRpg) {
    // Done right before delivery, so that the chat input is looked at afresh for each roll.
    renewChatInput(ChatInput);
    Went = deliverSpellString(Dialog, ChatInput, Roll);
  } else {
    Went = copyToClipboard(Dialog, Roll);
  }
  // Even a roll meant for the chat input can end on the clipboard, so the text follows the outcome
  // and not the table. When it went nowhere, the empty text clears the line left by an earlier
  // roll.
  showWhere(Dialog, Controls,
            Went == Delivery::ChatInput   ? SentToOpenRpg
            : Went == Delivery::Clipboard ? Form.onClipboard
                                          : "");
  return Went != Delivery::Nowhere;
}
