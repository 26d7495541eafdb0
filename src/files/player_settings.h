// The player's own choices of table, rote-skill die, again rule and chance
// die, kept between runs
// in the player's settings file (%APPDATA%\Vellumark\settings.ini): they
// belong to the player, not to a character.
#pragma once

#include "model/cast_choices.h"

// Sets the table, the boxes and the again rule as last written. A file that
// is missing, unreadable or damaged, or a value it does not know, gives
// OpenRPG, unticked boxes and 10-again; nothing is said.
void readPlayerSettings(CastChoices& Choices);

// Writes the table, the boxes and the again rule, making the folder when
// missing; false when any could not be written.
bool writePlayerSettings(const CastChoices& Choices);
