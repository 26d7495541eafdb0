#include "sheet_tool/console_platform.h"

#include "platform/platform.h"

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

// Nobody is there to answer: OK for a notice, Cancel for a question, so
// nothing is ever saved.
MessageAnswer messageBox(Window, const std::string& Text, const std::string& Caption,
                         MessageButtons Buttons) {
  console::Shown.push_back({Caption, Text});
  return Buttons == ButtonsOk ? AnswerOk : AnswerCancel;
}

std::optional<std::string> chooseCharacterFile(Window, bool) { return std::nullopt; }
// It reads each file where it is named and never saves.
std::string absolutePath(const std::string& Path) { return Path; }
std::string enterFolderOf(const std::string& Path) { return Path; }

// The companion never saves a sheet.
bool flushToDisk(std::FILE*) { return false; }
bool replaceFile(const std::string&, const std::string&) { return false; }

}  // namespace platform
