// The Rotes window's choices for how a cast rolls: the again rule and the
// chance die.
#pragma once

#include "dice/spell_string.h"

#include <windows.h>

#include <cstdint>

struct CastChoices {
  AgainRule again = AgainRule::Ten;
  bool chanceDie = false;
};

// Fills the window's again-rule list and shows Choices in it and in the
// Chance die box. Sends no notification.
void showCastChoices(HWND Dialog, const CastChoices& Choices);

// For a pick in the again-rule list or a click of the Chance die box, reads
// the window's choice into Choices and answers true; any other command is
// left alone.
bool onCastChoiceCommand(HWND Dialog, int32_t ControlId, UINT Code, CastChoices& Choices);
