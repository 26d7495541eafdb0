// The flows that move the sheet between memory and disk: the save prompt
// with the save itself and the Load command.
#pragma once

#include "platform/window.h"

#include <initializer_list>
#include <string>

// Whether the sheet counts as changed: a field differs from its saved
// value, a rote is unsaved or a saved one was deleted.
bool sheetChanged();

// The Name field's text as it stands, blanks and all; empty when the sheet
// has no Name field.
std::string characterName();

// Asks to save when the sheet changed. True when the caller may go on:
// nothing had changed, the player answered No, or answered Yes and both
// files were written. False on Cancel, on Yes with an empty Name, and when
// a file could not be written.
bool promptSaveChanges(platform::Window Owner);

// The Load command of the sheet: the save prompt, the Open File dialog,
// then loadSheet of the chosen file. From the choice until the last box of
// the load is answered, the sheet and the Others take no input; the sheet
// is in front again afterwards. True when a file was chosen and read (or
// found unreadable), false when the player stopped before.
bool runLoad(platform::Window Sheet, std::initializer_list<platform::Window> Others);

// Loads the file the program was started with, as runLoad loads a chosen
// one, before the sheet has taken any input; the caller has asked to save a
// sheet restored after a crash. A path that names no readable file loads
// nothing and shows one "Could not open PATH" box owned by the sheet. True
// when the file was read.
bool openStartupFile(platform::Window Sheet, const std::string& Path);
