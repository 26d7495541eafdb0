#include "ui/caret.h"

void focusAtEnd(HWND Edit) {
  SetFocus(Edit);
  // A rich edit counts a line break as one position where the length counts
  // two; a position past the end is taken as the end.
  const auto End = static_cast<WPARAM>(GetWindowTextLengthA(Edit));
  SendMessageA(Edit, EM_SETSEL, End, static_cast<LPARAM>(End));
}
