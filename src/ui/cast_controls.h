// The controls for how a roll is cast, in the Rotes window and the Roll
// window alike: the again rule, the chance die and the table, which are one
// choice of both and the player's; the Wounds box; the Rotes window's
// rote-skill die and Paradox boxes and pool; and the line that says where
// the last roll went.
#pragma once

#include "model/cast_choices.h"
#include "model/paradox.h"
#include "platform/window.h"

#include <windows.h>

#include <cstdint>
#include <string>

// A window's identifiers of those controls; 0 for one it lacks.
struct CastControls {
  int32_t again, chance, table, roteSkill, wounds, where;
};
extern const CastControls RotesCastControls;
extern const CastControls RollCastControls;

// Fills the window's again-rule and table lists and shows Choices in them
// and in the boxes. Sends no notification.
void showCastChoices(HWND Dialog, const CastControls& Controls, const CastChoices& Choices);

// For a pick in one of the lists or a click of one of the boxes, reads the
// window's choice into Choices, writes it to the player's settings, shows
// it in the other window of the two when that is open and answers true;
// any other command is left alone.
bool onCastChoiceCommand(HWND Dialog, const CastControls& Controls, int32_t ControlId, UINT Code,
                         CastChoices& Choices);

// Shows the sheet's wound penalty in the window's Wounds box: "Wounds -N",
// enabled, or "No wounds", unticked and disabled. The box is ticked when
// the penalty changed from what it showed or Retick asks, so that the
// player's unticking holds for one roll.
void followWounds(HWND Dialog, const CastControls& Controls, bool Retick);
// The penalty to count: the sheet's while the box is ticked, else 0.
int32_t woundsTicked(HWND Dialog, const CastControls& Controls);

// Reads into Cast whether the window's boxes say that Sleepers watch and
// that the mage uses a magical tool.
void readParadoxBoxes(HWND Dialog, ParadoxCast& Cast);

// Shows the Paradox pool's text in the window.
void showParadoxPool(HWND Dialog, const std::string& Pool);

// Says in the window where the last roll went, or why none was made.
void showWhere(HWND Dialog, const CastControls& Controls, const std::string& Where);

// Sends the roll where the table's rolls go: for OpenRPG to its chat input
// (looked for again when the one found before is gone) or else to the
// clipboard, for the other tables to the clipboard. The window then says
// where it went; false when it went nowhere.
bool deliverRoll(HWND Dialog, const CastControls& Controls, platform::Window& ChatInput,
                 RollTable Table, const std::string& Roll);
