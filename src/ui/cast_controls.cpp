#include "ui/cast_controls.h"

#include "dice/roll_tables.h"
#include "files/player_settings.h"
#include "ui/control_ids.h"

#include <iterator>
#include <vector>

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

void fillList(HWND Dialog, int32_t ListId, const std::vector<const char*>& Texts, size_t Selected) {
  HWND List = GetDlgItem(Dialog, ListId);
  for (const char* Text : Texts)
    SendMessageA(List, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Text));
  SendMessageA(List, CB_SETCURSEL, Selected, 0);
}

// The picked row of an unsorted list of Count entries; Count when none is.
size_t pickedRow(HWND Dialog, int32_t ListId, size_t Count) {
  const LRESULT Index = SendDlgItemMessageA(Dialog, ListId, CB_GETCURSEL, 0, 0);
  return Index >= 0 && static_cast<size_t>(Index) < Count ? static_cast<size_t>(Index) : Count;
}

bool isTicked(HWND Dialog, int32_t BoxId) { return IsDlgButtonChecked(Dialog, BoxId) == BST_CHECKED; }

void tick(HWND Dialog, int32_t BoxId, bool Ticked) {
  CheckDlgButton(Dialog, BoxId, Ticked ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace

void showCastChoices(HWND Dialog, const CastChoices& Choices) {
  std::vector<const char*> Texts;
  size_t Selected = 0;
  for (const AgainChoice& Choice : AgainChoices) {
    if (Choice.rule == Choices.again) Selected = Texts.size();
    Texts.push_back(Choice.text);
  }
  fillList(Dialog, IDC_ROTES_AGAIN, Texts, Selected);
  Texts.clear();
  for (const RollForm& Form : rollForms()) {
    if (Form.table == Choices.table) Selected = Texts.size();
    Texts.push_back(Form.name);
  }
  fillList(Dialog, IDC_ROTES_TABLE, Texts, Selected);
  tick(Dialog, IDC_ROTES_CHANCE, Choices.chanceDie);
  tick(Dialog, IDC_ROTES_ROTESKILL, Choices.roteSkill);
}

bool onCastChoiceCommand(HWND Dialog, int32_t ControlId, UINT Code, CastChoices& Choices) {
  if (ControlId == IDC_ROTES_AGAIN && Code == CBN_SELCHANGE) {
    const size_t Row = pickedRow(Dialog, ControlId, std::size(AgainChoices));
    if (Row < std::size(AgainChoices)) Choices.again = AgainChoices[Row].rule;
    return true;
  }
  if (ControlId == IDC_ROTES_CHANCE && Code == BN_CLICKED) {
    Choices.chanceDie = isTicked(Dialog, ControlId);
    return true;
  }
  if (ControlId == IDC_ROTES_TABLE && Code == CBN_SELCHANGE) {
    const auto& Forms = rollForms();
    const size_t Row = pickedRow(Dialog, ControlId, Forms.size());
    if (Row < Forms.size() && Forms[Row].table != Choices.table) {
      Choices.table = Forms[Row].table;
      writePlayerSettings(Choices);
    }
    return true;
  }
  if (ControlId == IDC_ROTES_ROTESKILL && Code == BN_CLICKED) {
    Choices.roteSkill = isTicked(Dialog, ControlId);
    writePlayerSettings(Choices);
    return true;
  }
  return false;
}

void readParadoxBoxes(HWND Dialog, ParadoxCast& Cast) {
  Cast.sleepersWatch = isTicked(Dialog, IDC_ROTES_SLEEPERS);
  Cast.magicalTool = isTicked(Dialog, IDC_ROTES_TOOL);
}

void showParadoxPool(HWND Dialog, const std::string& Pool) {
  SetDlgItemTextA(Dialog, IDC_ROTES_PARADOX_POOL, Pool.c_str());
}

void showWhere(HWND Dialog, const std::string& Where) {
  SetDlgItemTextA(Dialog, IDC_ROTES_WHERE, Where.c_str());
}
