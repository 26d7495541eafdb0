// What a screen reader hears of a control: its standard object, with what
// the program says over it. Used for the sheet's dots and marks, whose
// buttons have no text, and the ledger's list, which draws its own lines.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The program's answers, each for the control's own object (CHILDID_SELF)
// or one of its children; a missing function, or one that answers nothing,
// leaves the standard object's answer.
struct AccessibleAnswers {
  std::optional<std::string> (*name)(HWND Control, LONG Child) = nullptr;
  std::optional<std::string> (*value)(HWND Control, LONG Child) = nullptr;
  std::optional<LONG> (*role)(HWND Control, LONG Child) = nullptr;
  // The state from the standard one (0 where it has none).
  LONG (*state)(HWND Control, LONG Child, LONG Standard) = nullptr;
  // Children that are no windows, each named by the functions above.
  std::optional<LONG> (*childCount)(HWND Control) = nullptr;
  // The child chosen, and the one with the focus while the control has it.
  std::optional<LONG> (*chosenChild)(HWND Control) = nullptr;
  // A child's place on the screen.
  std::optional<RECT> (*childPlace)(HWND Control, LONG Child) = nullptr;
};

// The answer to WM_GETOBJECT for the control's client object, or 0 for
// any other object, which the control's own handling then gives.
LRESULT answerObjectQuery(HWND Control, WPARAM Flags, LPARAM Object, const AccessibleAnswers& Answers);

// The sheet's dots and marks: their names and values ("Strength, 3 of 5",
// "3 dots"), the role of a radio button or check box, and whether checked.
extern const AccessibleAnswers DotAnswers;
