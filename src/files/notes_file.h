// The ".notes" file: the notes text as it is, every line break CR LF.
#pragma once

#include "model/sheet_fields.h"

#include <istream>
#include <ostream>

// Writes the notes text with every line break as CR LF and none added.
std::ostream& writeNotes(std::ostream& Stream, const NotesField& Notes);
// Takes the rest of the stream as the notes text, each line break (CR CR LF,
// CR LF, LF or CR) becoming CR LF, every other byte kept, and sets both the
// current and the saved text from it. Cannot fail.
std::istream& readNotes(std::istream& Stream, NotesField& Notes);
