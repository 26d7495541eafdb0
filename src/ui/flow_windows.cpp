#include "ui/character_flows.h"

#include "ui/program_windows.h"
#include "ui/undo.h"

// The windows' half of the flows: what no longer holds of the character
// replaced goes with it, and what stays open follows the new one.
void characterReplaced(platform::Window) {
  forgetSteps();
  closeModelessWindows();
  tellCharacterChanged();
}
