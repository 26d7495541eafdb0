// A stand-in for what the character's flows ask of the program's windows,
// linked into the native tests in place of the windows' own: pausing them
// is recorded with the message boxes in stub::windowEvents, and each
// replacement of the character in replacedCharacters.
#pragma once

#include "platform/window.h"

#include <cstddef>
#include <vector>

namespace stub {

// Every characterReplaced, in order: its sheet, and how many window events
// came before it.
struct Replacement {
  platform::Window sheet;
  size_t eventsBefore;
};
extern std::vector<Replacement> replacedCharacters;

// Forgets what the stand-in recorded.
void resetFlowWindows();

}  // namespace stub
