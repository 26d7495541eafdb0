#include "support/flow_windows_stub.h"

#include "support/window_stub.h"
#include "ui/character_flows.h"
#include "ui/pause_windows.h"

namespace stub {

std::vector<Replacement> replacedCharacters;

void resetFlowWindows() { replacedCharacters.clear(); }

}  // namespace stub

// As the program's sheet pauses: "no input" for the sheet, then "input"
// and "front".
void pauseWindows(platform::Window Sheet, bool Paused) {
  if (Paused) {
    stub::windowEvents.push_back({"no input", Sheet});
    return;
  }
  stub::windowEvents.push_back({"input", Sheet});
  stub::windowEvents.push_back({"front", Sheet});
}

void characterReplaced(platform::Window Sheet) {
  stub::replacedCharacters.push_back({Sheet, stub::windowEvents.size()});
}
