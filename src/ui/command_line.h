// The character file named on the command line, for "Open with", a file
// dropped on the program and a double-click in a file manager.
#pragma once

#include <optional>
#include <string>

// The first argument after the program's name on a command line as Windows
// hands it over (quoted or not), as platform::ansiPath gives it; the rest
// are ignored. None when the program is named alone.
std::optional<std::string> fileArgument(const wchar_t* CommandLine);
