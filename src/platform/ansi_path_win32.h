// Paths that Windows hands over in UTF-16 (the command line, the Open
// dialog), for the program's file functions, which take the ANSI code page.
#pragma once

#include <string>

namespace platform {

// Path in the ANSI code page when each of its characters is there. Else the
// file's short name when it has one made of such characters; else Path with
// '?' for every character that is not there, which names no file, so that
// opening it fails. Never a look-alike, which could name another file.
std::string ansiPath(const wchar_t* Path);

}  // namespace platform
