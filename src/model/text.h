// Texts as the player types them.
#pragma once

#include <string>

// A field's text without the spaces (byte 32) at its start and end: the
// Name as a file is named after it, the Modifier as a number is read.
std::string trimSpaces(const std::string& Text);

// The text with each TAB, CR and LF a blank: a text kept on one line of a
// file, where a line break would end the line and a TAB start a column.
std::string blankedBreaks(std::string Text);
