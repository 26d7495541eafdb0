#include "platform/ansi_path_win32.h"

#include <windows.h>

#include <vector>

namespace platform {

namespace {

// Path in the ANSI code page with '?' for each character that is not there;
// Whole tells whether none was missing.
std::string ansiOrMarked(const wchar_t* Path, bool& Whole) {
  // A UTF-8 code page holds every character and takes neither the flag nor
  // a default character.
  const bool Utf8 = GetACP() == CP_UTF8;
  const DWORD Flags = Utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* Mark = Utf8 ? nullptr : "?";
  BOOL Marked = FALSE;
  const int Size =
      WideCharToMultiByte(CP_ACP, Flags, Path, -1, nullptr, 0, Mark, Utf8 ? nullptr : &Marked);
  Whole = Size > 0 && !Marked;
  if (Size <= 1) return std::string();
  std::vector<char> Bytes(static_cast<size_t>(Size), '\0');
  WideCharToMultiByte(CP_ACP, Flags, Path, -1, Bytes.data(), Size, Mark, nullptr);
  return Bytes.data();
}

}  // namespace

std::optional<std::string> exactOrShortPath(const wchar_t* Path) {
  bool Whole = false;
  std::string Exact = ansiOrMarked(Path, Whole);
  if (Whole) return Exact;
  // Short names, where the volume keeps them, are made of plain letters.
  const DWORD Size = GetShortPathNameW(Path, nullptr, 0);
  if (Size == 0) return std::nullopt;
  std::vector<wchar_t> Short(Size, L'\0');
  if (GetShortPathNameW(Path, Short.data(), Size) == 0) return std::nullopt;
  std::string ShortName = ansiOrMarked(Short.data(), Whole);
  if (!Whole) return std::nullopt;
  return ShortName;
}

std::string ansiPath(const wchar_t* Path) {
  if (std::optional<std::string> Named = exactOrShortPath(Path)) return *Named;
  bool Whole = false;
  return ansiOrMarked(Path, Whole);
}

}  // namespace platform
