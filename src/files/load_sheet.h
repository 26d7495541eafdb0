// Loading a character: its two files read into the sheet, and a box for
// each record that is not what the sheet expects.
#pragma once

#include "files/character_file.h"

#include <string>
#include <vector>

// The caption of the box that tells of a record with an unexpected key.
constexpr const char* FileReadError = "File Read Error";

// Reads the character file at Path and the notes file at NotesPath (none
// when empty or missing) into a blank sheet, then shows a "File Read Error"
// box for each record whose key was not the one expected: a field the file
// does not give is empty, 0 or unticked, and no notes file means no notes.
// False, changing nothing, when the character file does not open.
bool loadSheet(const std::string& Path, const std::string& NotesPath);

// The same with the notes that notesPathFor finds beside Path: the load of
// what has no system half to find the notes by the file's long name (the
// companion).
bool loadSheet(const std::string& Path);

// One "File Read Error" box, owned by no window, for each mismatch in order.
void showReadErrors(const std::vector<KeyMismatch>& Mismatches);
