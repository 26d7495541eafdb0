#include "ui/command_line.h"

#include <windows.h>
#include <shellapi.h>

#include <vector>

namespace {

std::string ansi(const wchar_t* Wide) {
  const int Size = WideCharToMultiByte(CP_ACP, 0, Wide, -1, nullptr, 0, nullptr, nullptr);
  if (Size <= 1) return std::string();
  std::vector<char> Bytes(static_cast<size_t>(Size), '\0');
  WideCharToMultiByte(CP_ACP, 0, Wide, -1, Bytes.data(), Size, nullptr, nullptr);
  return Bytes.data();
}

}  // namespace

std::optional<std::string> fileArgument(const wchar_t* CommandLine) {
  int Count = 0;
  wchar_t** Arguments = CommandLineToArgvW(CommandLine, &Count);
  if (!Arguments) return std::nullopt;
  std::optional<std::string> File;
  if (Count > 1) File = ansi(Arguments[1]);
  LocalFree(Arguments);
  return File;
}
