// Paths that Windows hands over in UTF-16 (the command line, the Open
// dialog, the user's folders), for the program's file functions, which take
// the ANSI code page. Both Win32 halves use it.
#pragma once

#include <optional>
#include <string>

namespace platform {

// Path in the ANSI code page when each of its characters is there, else the
// file's short name when it has one made of such characters; nothing when
// neither names it. Never a look-alike, which could name another file.
std::optional<std::string> exactOrShortPath(const wchar_t* Path);

// exactOrShortPath, else Path with '?' for every character that is not
// there, which names no file, so that opening it fails.
std::string ansiPath(const wchar_t* Path);

}  // namespace platform
