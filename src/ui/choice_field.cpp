/*
 * Wraps a combo box and keeps a copy of its text, which onChange refreshes and clearChoices drops;
 * adding a choice leaves that copy alone.
 */
#include "ui/choice_field.h"

#include "model/sheet_fields.h"

ChoiceField::ChoiceField(HWND Dialog, int32_t ControlId)
    : control(GetDlgItem(Dialog, ControlId)), controlId(ControlId) {}

void ChoiceField::addChoice(const std::string& Choice) const {
  SendMessageA(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Choice.c_str()));
}

void ChoiceField::clearChoices() {
  // The count is taken once; after each deletion the remaining entries move up, so entry 0 is the
  // next to go.
  for (int32_t Count = choiceCount(); Count > 0; --Count)
    SendMessageA(control, CB_DELETESTRING, 0, 0);
  text.clear();
}

int32_t ChoiceField::choiceCount() const {
  return static_cast<int32_t>(SendMessageA(control, CB_GETCOUNT, 0, 0));
}

bool ChoiceField::onChange(int32_t ControlId) {
  if (ControlId != controlId) return false;
  text = platform::controlText(control);
  return true;
}
