/*
 * Splits a command line by the shell's own rules and converts the entry after the program's name.
 */
#include "ui/command_line.h"

#include "platform/ansi_path_win32.h"

#include <windows.h>
#include <shellapi.h>

std::optional<std::string> fileArgument(const wchar_t* CommandLine) {
  int Count = 0;
  wchar_t** Arguments = CommandLineToArgvW(CommandLine, &Count);
  if (!Arguments) return std::nullopt;
  std::optional<std::string> File;
  if (Count > 1) File = platform::ansiPath(Arguments[1]);
  // One block holds the array and its strings, so it is freed only after the conversion has read
  // them.
  LocalFree(Arguments);
  return File;
}
