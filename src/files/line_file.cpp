/*
 * Words the message that lists, by number, the lines of a file that were kept unread.
 */
#include "files/line_file.h"

namespace {

constexpr size_t MostNumbersShown = 10;
// "…" in the Windows code page.
constexpr const char* Ellipsis = "\x85";

}  // namespace

std::string keptLinesText(const std::vector<size_t>& Lines, const char* What) {
  std::string Text = std::string("Lines kept as they are, not read as ") + What + ": ";
  for (size_t Index = 0; Index < Lines.size() && Index < MostNumbersShown; ++Index)
    Text += (Index ? ", " : "") + std::to_string(Lines[Index]);
  // Ten numbers end in a full stop; with eleven, the tenth is followed by the ellipsis.
  return Text + (Lines.size() > MostNumbersShown ? std::string(", ") + Ellipsis : std::string("."));
}
