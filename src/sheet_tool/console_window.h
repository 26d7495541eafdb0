// The window operations for the command-line companion. There is no
// window: controls are never found, so every field stays unbound, and a
// message box is recorded instead of shown.
#pragma once

#include <string>
#include <vector>

namespace console {

struct ShownMessage {
  std::string caption;
  std::string text;
};

// Every message box the core asked for since the last forgetMessages().
const std::vector<ShownMessage>& shownMessages();
void forgetMessages();

}  // namespace console
