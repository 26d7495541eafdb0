#include "ui/undo.h"

#include "model/derived_traits.h"
#include "model/history.h"
#include "model/run_keys.h"
#include "model/sheet_rows.h"
#include "ui/control_ids.h"
#include "ui/player_change.h"
#include "ui/program_windows.h"

#include <optional>
#include <utility>

namespace {

// The step under way: the character as it stood when it began.
struct Making {
  CharacterState before;
  int32_t controlId = 0;
};
std::optional<Making> making;
int depth = 0;

// The typing in one of the sheet's text boxes, from its focus to its loss:
// the step it makes, and the traits that followed their rules as it began,
// which each of its keystrokes is judged against.
struct TypingVisit {
  Making step;
  FollowingTraits following;
};
std::optional<TypingVisit> typing;

TypingVisit visitFromHere(int32_t ControlId) {
  return {{stateOf(programCharacter()), ControlId}, followingTraits({ratings, textFields})};
}

// A step that changed something is kept, and every window that shows the
// character is told.
void keep(const Making& Made) {
  Step Kept = stepBetween(Made.before, stateOf(programCharacter()), Made.controlId);
  if (Kept.empty()) return;
  history.record(std::move(Kept));
  tellCharacterChanged();
}

// A run takes the focus where the sheet's Tab enters it.
int32_t entryOf(int32_t ControlId) {
  const RatingRow* Run = ratingRowOfControl(ControlId);
  return Run ? entryDotOf(*Run, ratings.at(Run->tableKey).value) : ControlId;
}

void focusOn(HWND Window, int32_t ControlId) {
  HWND Control = GetDlgItem(Window, ControlId);
  if (!Control) return;
  SetForegroundWindow(Window);
  SendMessageA(Window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control), TRUE);
}

// The step's control in the window of the table that makes steps at it,
// when that window is open, else that window's button on the sheet; any
// other control is the sheet's own.
void focusWhereMade(int32_t ControlId) {
  for (const ModelessWindow& Each : modelessWindows) {
    if (!Each.stepControl || Each.stepControl != ControlId) continue;
    if (Each.open)
      focusOn(Each.open, ControlId);
    else
      focusOn(sheetWindow, Each.opener);
    return;
  }
  focusOn(sheetWindow, entryOf(ControlId));
}

// After an undo or a redo: what shows the character follows it, and the
// focus goes where the step was made.
void showStep(int32_t ControlId) {
  tellCharacterChanged();
  focusWhereMade(ControlId);
  // The box the focus stayed in is visited afresh, its keys judged against
  // the values the step set, not those of the visit's start.
  HWND Focus = GetFocus();
  if (Focus && GetParent(Focus) == sheetWindow && textRowOfControl(GetDlgCtrlID(Focus)))
    offerToFields(EN_SETFOCUS, GetDlgCtrlID(Focus));
}

template <typename Take>
void takeStep(Take&& take) {
  endTyping();
  if (const std::optional<int32_t> ControlId = take(programCharacter())) showStep(*ControlId);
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

void beginTyping(int32_t ControlId) { typing = visitFromHere(ControlId); }

void endTyping() {
  if (!typing) return;
  keep(typing->step);
  typing.reset();
}

const FollowingTraits* followingAsTypingBegan(int32_t ControlId) {
  return typing && typing->step.controlId == ControlId ? &typing->following : nullptr;
}

void undoStep() {
  takeStep([](const CharacterTables& Character) { return history.undo(Character); });
}

void redoStep() {
  takeStep([](const CharacterTables& Character) { return history.redo(Character); });
}

void forgetSteps() {
  history.clear();
  if (typing) typing = visitFromHere(typing->step.controlId);
}
