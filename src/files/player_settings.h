// The player's own choices of table and rote-skill die, kept between runs
// in the player's settings file (%APPDATA%\Vellumark\settings.ini): they
// belong to the player, not to a character.
#pragma once

#include "model/cast_choices.h"

// Sets the table and the rote-skill box as last written. A file that is
// missing, unreadable or damaged, or a value it does not know, gives
// OpenRPG and an unticked box; nothing is said.
void readPlayerSettings(CastChoices& Choices);

// Writes the table and the rote-skill box, making the folder when missing;
// false when either could not be written.
bool writePlayerSettings(const CastChoices& Choices);
