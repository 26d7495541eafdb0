// The Rotes window's controls for how a cast rolls: the again rule, the
// chance die, the table and the rote-skill die, the Paradox boxes and pool,
// and the line that says where the last roll went.
#pragma once

#include "model/cast_choices.h"
#include "model/paradox.h"

#include <windows.h>

#include <cstdint>
#include <string>

// Fills the window's again-rule and table lists and shows Choices in them
// and in the two boxes. Sends no notification.
void showCastChoices(HWND Dialog, const CastChoices& Choices);

// For a pick in one of the lists or a click of one of the boxes, reads the
// window's choice into Choices and answers true; any other command is left
// alone. A change of table or of the rote-skill box is written to the
// player's settings at once.
bool onCastChoiceCommand(HWND Dialog, int32_t ControlId, UINT Code, CastChoices& Choices);

// Reads into Cast whether the window's boxes say that Sleepers watch and
// that the mage uses a magical tool.
void readParadoxBoxes(HWND Dialog, ParadoxCast& Cast);

// Shows the Paradox pool's text in the window.
void showParadoxPool(HWND Dialog, const std::string& Pool);

// Says in the window where the last roll went, or why none was made.
void showWhere(HWND Dialog, const std::string& Where);
