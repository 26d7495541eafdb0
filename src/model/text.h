// Texts as the player types them.
#pragma once

#include <string>

// A field's text without the spaces (byte 32) at its start and end: the
// Name as a file is named after it, the Modifier as a number is read.
std::string trimSpaces(const std::string& Text);
