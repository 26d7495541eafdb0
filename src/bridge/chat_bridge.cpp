#include "bridge/chat_bridge.h"

#include <algorithm>
#include <vector>

namespace {

// Control ids of the chat input, signed as the window system gives them.
constexpr int32_t ChatInput163Id = -226;
constexpr int32_t ChatInputPlusId = -230;

// The first window that Matches, in the order given; null when none does.
platform::Window firstMatching(const std::vector<platform::Window>& Windows,
                               bool (*Matches)(platform::Window)) {
  const auto Found = std::find_if(Windows.begin(), Windows.end(), Matches);
  return Found == Windows.end() ? nullptr : *Found;
}

}  // namespace

Delivery copyToClipboard(platform::Window RotesWindow, const std::string& Text) {
  return platform::putOnClipboard(RotesWindow, Text) ? Delivery::Clipboard : Delivery::Nowhere;
}

void findChatInput(platform::Window& ChatInput) {
  if (platform::Window OpenRpg163 = platform::findTopWindow("wxWindowClass", "OpenRPG v1.6.3")) {
    ChatInput = firstMatching(platform::childWindows(OpenRpg163), matchChatInput163);
    return;
  }
  const platform::Window OpenRpgPlus = firstMatching(platform::topWindows(), matchOpenRpgPlusWindow);
  if (!OpenRpgPlus) return;
  ChatInput = firstMatching(platform::childWindows(OpenRpgPlus), matchChatInputPlus);
}

void renewChatInput(platform::Window& ChatInput) {
  if (ChatInput && platform::windowExists(ChatInput)) return;
  ChatInput = nullptr;
  findChatInput(ChatInput);
}

Delivery deliverSpellString(platform::Window RotesWindow, platform::Window ChatInput,
                            const std::string& SpellString) {
  if (ChatInput && platform::sendTextWithin(ChatInput, SpellString, ChatSendBoundMs))
    return Delivery::ChatInput;
  return copyToClipboard(RotesWindow, SpellString);
}

bool matchChatInput163(platform::Window Window) {
  return platform::controlId(Window) == ChatInput163Id;
}

bool matchChatInputPlus(platform::Window Window) {
  return platform::controlId(Window) == ChatInputPlusId;
}

// The title is the one the window system keeps, so a hung OpenRPG cannot
// stall the search; any that starts with "OpenRPG+" will do.
bool matchOpenRpgPlusWindow(platform::Window Window) {
  constexpr char TitleStart[] = "OpenRPG+";
  return platform::className(Window) == "wxWindowClassNR" &&
         platform::windowTitle(Window).compare(0, sizeof TitleStart - 1, TitleStart) == 0;
}
