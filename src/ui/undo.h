// Undo and redo of the player's changes to the character, one step at a
// time, in the sheet and in its Rotes, Experience and Spells windows. A
// step is one player's change with all that followed from it: a click or
// key on the sheet, the typing in one text box from its focus to its loss,
// a rote added or deleted, an experience entry added or deleted, a Spend
// with its raise, a Paradox roll's Mana, a spell kept or relinquished. What the program does on its own (a Load, a
// restored copy, a file from the command line) is none.
#pragma once

#include "model/derived_traits.h"

#include <cstdint>

// One player's change, from its making to its end: the character as it
// stood when the outermost of those that nest began is the step's before,
// and the step is kept as that one ends, when it changed something, with
// the notice of the change to the sheet and every open window of the table
// (tellCharacterChanged). ControlId is where the change was made, which
// undo and redo give the focus to.
class PlayerStep {
 public:
  explicit PlayerStep(int32_t ControlId);
  ~PlayerStep();
  PlayerStep(const PlayerStep&) = delete;
  PlayerStep& operator=(const PlayerStep&) = delete;
};

// The typing in one of the sheet's text boxes, from its focus
// (EN_SETFOCUS, offered again by an undo or redo that leaves the focus in
// it) to its loss (EN_KILLFOCUS): one visit, one step, kept and told of as
// a PlayerStep is.
void beginTyping(int32_t ControlId);
void endTyping();
// The traits that followed their rules as the typing in the box of
// ControlId began, which each of its keystrokes is judged against; null
// while no typing in that box is under way.
const FollowingTraits* followingAsTypingBegan(int32_t ControlId);

// Takes back the last step, or makes the last one taken back again (ending
// any typing as a step first): each value it changed is set back exactly,
// the sheet and the open windows are told, and the focus goes to the
// control the step changed, in the window of the table that made it when
// that is open, else on the sheet.
void undoStep();
void redoStep();

// After a Load or a file named at start-up: the history begins anew, and
// typing under way begins again from the sheet as it now stands.
void forgetSteps();
