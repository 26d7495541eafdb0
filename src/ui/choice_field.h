// One drop-down list of the Rotes window and the entry the player picked.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

class ChoiceField {
 public:
  ChoiceField(HWND Dialog, int32_t ControlId);

  void addChoice(const std::string& Choice) const;
  // Empties the list and forgets the pick with it, so the remembered text
  // is always what the picker shows.
  void clearChoices();
  int32_t choiceCount() const;
  // For its own identifier re-reads the picked entry and answers true.
  bool onChange(int32_t ControlId);
  std::string getText() const { return text; }

  HWND control;
  int32_t controlId;
  std::string text;
};
