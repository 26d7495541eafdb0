#include "ui/undo.h"

#include "model/history.h"
#include "model/sheet_rows.h"
#include "ui/control_ids.h"
#include "ui/open_windows.h"
#include "ui/player_change.h"
#include "ui/window_messages.h"

#include <algorithm>
#include <optional>

namespace {

// The step under way: the character as it stood when it began.
struct Making {
  CharacterState before;
  int32_t controlId = 0;
};
std::optional<Making> making;
int depth = 0;

std::optional<Making> typing;

void keep(const Making& Made) {
  history.record(stepBetween(Made.before, stateOf(programCharacter()), Made.controlId));
}

// The window that holds a control of the step, open or not, and the
// sheet's button that opens it.
struct Place {
  HWND window;
  int32_t opener;
};
Place placeOf(int32_t ControlId) {
  if (ControlId == IDC_ROTES_LIST) return {rotesWindow, IDC_SHEET_ROTES};
  if (ControlId == IDC_EXPERIENCE_LEDGER) return {experienceWindow, IDC_SHEET_EXPERIENCE};
  return {nullptr, 0};
}

// A run takes the focus at its last filled dot, as the sheet's Tab gives it.
int32_t entryOf(int32_t ControlId) {
  const RatingRow* Run = ratingRowOfControl(ControlId);
  if (!Run) return ControlId;
  const int32_t Size = Run->lastId - Run->firstId + 1;
  return Run->firstId + std::clamp(ratings.at(Run->tableKey).value, 1, Size) - 1;
}

void focusOn(HWND Window, int32_t ControlId) {
  HWND Control = GetDlgItem(Window, ControlId);
  if (!Control) return;
  SetForegroundWindow(Window);
  SendMessageA(Window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control), TRUE);
}

// After an undo or a redo: what shows the character follows it, and the
// focus goes where the step was made.
void showStep(HWND Sheet, int32_t ControlId) {
  for (HWND Window : {rotesWindow, experienceWindow})
    if (Window) SendMessageA(Window, CharacterChangedMessage, 0, 0);
  const Place Where = placeOf(ControlId);
  if (Where.window)
    focusOn(Where.window, ControlId);
  else
    focusOn(Sheet, Where.opener ? Where.opener : entryOf(ControlId));
  // The box the focus stayed in is visited afresh, its keys judged against
  // the values the step set, not those of the visit's start.
  HWND Focus = GetFocus();
  if (Focus && GetParent(Focus) == Sheet && textRowOfControl(GetDlgCtrlID(Focus)))
    offerToFields(Sheet, EN_SETFOCUS, GetDlgCtrlID(Focus));
}

template <typename Take>
void takeStep(HWND Sheet, Take&& take) {
  endTyping();
  if (const std::optional<int32_t> ControlId = take(programCharacter())) showStep(Sheet, *ControlId);
}

}  // namespace

PlayerStep::PlayerStep(int32_t ControlId) {
  if (depth++ > 0) return;
  // What was typed before is a step of its own.
  endTyping();
  making = Making{stateOf(programCharacter()), ControlId};
}

PlayerStep::~PlayerStep() {
  if (--depth > 0 || !making) return;
  keep(*making);
  making.reset();
}

void beginTyping(int32_t ControlId) { typing = Making{stateOf(programCharacter()), ControlId}; }

void endTyping() {
  if (!typing) return;
  keep(*typing);
  typing.reset();
}

void undoStep(HWND Sheet) {
  takeStep(Sheet, [](const CharacterTables& Character) { return history.undo(Character); });
}

void redoStep(HWND Sheet) {
  takeStep(Sheet, [](const CharacterTables& Character) { return history.redo(Character); });
}

void forgetSteps() {
  history.clear();
  if (typing) typing->before = stateOf(programCharacter());
}
