// Undo and redo of the player's changes to the character, one step at a
// time, in the sheet and in its Rotes and Experience windows. A step is one
// player's change with all that followed from it: a click or key on the
// sheet, the typing in one text box from its focus to its loss, a rote
// added or deleted, an experience entry added or deleted, a Spend with its
// raise, a Paradox roll's Mana. What the program does on its own (a Load, a
// restored copy, a file from the command line) is none.
#pragma once

#include <cstdint>

// One player's change, from its making to its end: the character as it
// stood when the outermost of those that nest began is the step's before,
// and the step is kept as that one ends. ControlId is where the change was
// made, which undo and redo give the focus to.
class PlayerStep {
 public:
  explicit PlayerStep(int32_t ControlId);
  ~PlayerStep();
  PlayerStep(const PlayerStep&) = delete;
  PlayerStep& operator=(const PlayerStep&) = delete;
};

// The typing in one of the sheet's text boxes, from its focus to its loss.
void beginTyping(int32_t ControlId);
void endTyping();

// Takes back the last step, or makes the last one taken back again (ending
// any typing as a step first): each value it changed is set back exactly,
// the Rotes and Experience windows follow, and the focus goes to the
// control the step changed, in the Rotes or Experience window when it is
// open, else on the sheet. The sheet draws its mana per turn after.
void undoStep();
void redoStep();

// After a Load or a file named at start-up: the history begins anew, and
// typing under way begins again from the sheet as it now stands.
void forgetSteps();
