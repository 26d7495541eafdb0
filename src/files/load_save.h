// The flows that move the sheet between memory and disk: the save prompt
// with the save itself, and loading a character.
#pragma once

#include "platform/window.h"

#include <string>

// Whether the sheet counts as changed: a field differs from its saved
// value, a rote is unsaved or a saved one was deleted, or the ledger
// differs from its file.
bool sheetChanged();

// The Name field's text as it stands, blanks and all; empty when the sheet
// has no Name field.
std::string characterName();

// What became of a changed sheet when the player was asked to save it.
enum class SaveOutcome {
  // Nothing had changed, the player answered No, or Yes and every file
  // was written: the caller may go on.
  GoOn,
  // Cancel, or a file could not be written (a box said so).
  Stay,
  // Yes, but the sheet has no Name to save it under.
  Unnamed,
};

// Asks "Character sheet changed, Save?" in a box of this caption when the
// sheet changed, and saves on Yes.
SaveOutcome askToSave(platform::Window Owner, const std::string& Caption);

// Saves the sheet at once, as Yes at the prompt saves it; with no Name,
// writes nothing and says why in a box of caption "Vellumark". True when
// every file was written.
bool saveNow(platform::Window Owner);

// The prompt of Close and Load, captioned "Exit": true when the caller may
// go on. Yes with no Name shows saveNow's box and stays.
bool promptSaveChanges(platform::Window Owner);

// What the window side does once the file to load is known (Paused true)
// and after the last box of its load (false): which windows stop taking
// input meanwhile, and which comes to the front after.
using PauseInput = void (*)(platform::Window Sheet, bool Paused);

// The Load command of the sheet: the save prompt, the Open File dialog,
// then the load of the chosen file, its folder becoming the working folder.
// From the choice until the last box of the load is answered, input is
// paused and the recovery copy waits. A ledger file there that does not
// open is said so in an "Experience Read Error" box and is written over by
// no save until a load reads it. True when a file was chosen and read;
// false, the sheet as it was, when the player stopped before or the file
// did not open.
bool runLoad(platform::Window Sheet, PauseInput Pause);

// Loads the file the program was started with, at the absolute Path, as
// runLoad loads a chosen one; the caller has asked to save a sheet restored
// after a crash. A path that names no readable file loads nothing and shows
// one "Could not open NAMED" box owned by the sheet, with the path as the
// command line Named it. True when the file was read.
bool openStartupFile(platform::Window Sheet, const std::string& Path, const std::string& Named,
                     PauseInput Pause);
