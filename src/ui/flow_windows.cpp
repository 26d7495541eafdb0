// The windows' half of the character's flows.
#include "ui/character_flows.h"

#include "ui/open_windows.h"
#include "ui/player_change.h"
#include "ui/undo.h"

void characterReplaced(platform::Window Sheet) {
  forgetSteps();
  closeModeless(rotesWindow);
  closeModeless(notesWindow);
  closeModeless(experienceWindow);
  showManaPerTurn(static_cast<HWND>(Sheet));
}
