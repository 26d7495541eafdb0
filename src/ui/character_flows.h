// The flows around the character, each with its boxes in their order: the
// save prompt, a save (Ctrl+S), the Load, the file named at start-up and the
// offer of a copy a crash left. Every way of replacing the character ends
// with characterReplaced. Written against the platform interface alone, so
// that the native tests run them with the window stand-in.
#pragma once

#include "files/character_bytes.h"
#include "platform/window.h"

#include <string>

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

// The Load command of the sheet: the save prompt, the Open File dialog,
// then loadCharacter of the chosen file. True when a file was chosen and
// read; false, the sheet as it was, when the player stopped before or the
// file did not open.
bool runLoad(platform::Window Sheet);

// A Load once its file is known: its folder becomes the working folder, its
// files are read and what the reading found is shown. From the start until
// the last box is answered no window takes input and the recovery copy
// waits: a copy of a half-read sheet would mix two characters. A ledger or
// spells file there that does not open is written over by no save until a
// load reads it. True when the file was read.
bool loadCharacter(platform::Window Sheet, const std::string& Path);

// Loads the file the program was started with, at the absolute Path, once
// a sheet restored after a crash was offered a save (captioned
// "Vellumark"); a restored sheet with no Name is not saved and the file not
// opened, which a box says. A path that names no readable file loads
// nothing and shows one "Could not open NAMED" box owned by the sheet, with
// the path as the command line Named it. True when the file was read.
bool openFileNamedAtStart(platform::Window Sheet, const std::string& Path, const std::string& Named);

// At start-up, before the sheet takes input: offers the newest copy a
// crash left (claimRecoveryCopy) in a box. Yes puts its values back,
// counting as changed until saved, and its working folder (when that folder
// is gone, a box says so and the folder stays as it was); No deletes it.
// When the recovery folder cannot be used, a box says so instead, naming
// it. True when a sheet was restored.
bool offerRecovery();

// The boxes of what a Load's reading found, each owned by no window: a
// "File Read Error" box for each record whose key was not the one expected,
// in file order, then an "Experience Read Error" box naming the ledger's
// lines kept as they are, or saying that its file could not be read, then
// a "Spells Read Error" box that says the same of the spells file.
void showWhatWasFound(const CharacterReading& Read);

// The step every way of replacing the character ends with: the history
// begins anew, the windows beside the sheet close and the sheet draws its
// mana per turn (Sheet null: there is no sheet yet). The windows' own,
// defined beside them (flow_windows.cpp); the native tests link a stand-in.
void characterReplaced(platform::Window Sheet);
