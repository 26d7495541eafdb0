#include "sheet_tool/console_window.h"

#include "platform/window.h"

namespace console {

namespace {
std::vector<ShownMessage> Shown;
}  // namespace

const std::vector<ShownMessage>& shownMessages() { return Shown; }

void forgetMessages() { Shown.clear(); }

}  // namespace console

namespace platform {

Window dialogItem(Window, int32_t) { return nullptr; }
ControlMap dialogItems(Window) { return {}; }

// Fields are never bound here, so no control is ever touched.
bool isChecked(Window) { return false; }
void setCheck(Window, bool) {}
void setText(Window, const std::string&) {}
std::string controlText(Window) { return std::string(); }

// Nobody is there to answer: OK for a notice, Cancel for a question.
MessageAnswer messageBox(Window, const std::string& Text, const std::string& Caption,
                         MessageButtons Buttons) {
  console::Shown.push_back({Caption, Text});
  return Buttons == ButtonsOk ? AnswerOk : AnswerCancel;
}

}  // namespace platform
