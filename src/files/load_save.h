// The flows that move the sheet between memory and disk: the save prompt
// with the save itself, the Open File dialog, and loading a character.
#pragma once

#include "platform/platform.h"

#include <string>

// Asks to save when the sheet changed. True when the caller may go on:
// nothing had changed, the player answered No, or answered Yes and both
// files were written. False on Cancel, on Yes with an empty Name, and when
// a file could not be written.
bool promptSaveChanges(platform::Window Owner);

// The Open File dialog for one ".char" file; the chosen path, or empty when
// the player cancelled.
std::string chooseCharacterFile(platform::Window Owner, bool MustExist);

// Reads the character file at Path and the ".notes" file beside it into the
// sheet. False, changing nothing, when the character file does not open.
bool loadSheet(const std::string& Path);

// Text without the spaces (byte 32) at its start and end.
std::string trimSpaces(const std::string& Text);
