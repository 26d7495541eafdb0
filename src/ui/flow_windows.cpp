#include "ui/character_flows.h"

#include "ui/open_windows.h"
#include "ui/player_change.h"
#include "ui/undo.h"

// The windows' half of the flows: what no longer holds of the character
// replaced goes with it.
void characterReplaced(platform::Window Sheet) {
  forgetSteps();
  closeModeless(rotesWindow);
  closeModeless(notesWindow);
  closeModeless(experienceWindow);
  showManaPerTurn(static_cast<HWND>(Sheet));
}
