#include "dice/chat_bridge.h"

#include <cstring>

namespace {

// Control ids of the chat input, signed as GetWindowLongA gives them.
constexpr LONG ChatInput163Id = -226;
constexpr LONG ChatInputPlusId = -230;

BOOL matchControlId(HWND Window, LPARAM Found, LONG Id) {
  if (GetWindowLongA(Window, GWL_ID) != Id) return TRUE;
  *reinterpret_cast<HWND*>(Found) = Window;
  return FALSE;
}

// False when the chat input is gone, refuses the text or does not answer.
bool sendToChatInput(HWND ChatInput, const std::string& SpellString) {
  DWORD_PTR Answer = FALSE;
  return SendMessageTimeoutA(ChatInput, WM_SETTEXT, 0,
                             reinterpret_cast<LPARAM>(SpellString.c_str()),
                             SMTO_ABORTIFHUNG, ChatSendBoundMs, &Answer) != 0 &&
         Answer != FALSE;
}

// Another program may hold the clipboard open for a moment (a clipboard
// manager reading it); a Cast waits that out rather than being lost.
bool openClipboardPatiently(HWND Owner) {
  constexpr int Attempts = 25;
  constexpr DWORD PauseMs = 20;
  for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
    if (OpenClipboard(Owner)) return true;
    Sleep(PauseMs);
  }
  return false;
}

}  // namespace

Delivery copyToClipboard(HWND RotesWindow, const std::string& Text) {
  if (!openClipboardPatiently(RotesWindow)) return Delivery::Nowhere;
  EmptyClipboard();
  const size_t Size = Text.size() + 1;
  HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, Size);
  void* Bytes = Block ? GlobalLock(Block) : nullptr;
  if (Bytes) {
    std::memcpy(Bytes, Text.c_str(), Size);
    GlobalUnlock(Block);
    // The clipboard owns the block only once it took it.
    if (SetClipboardData(CF_TEXT, Block)) Block = nullptr;
  }
  const bool Taken = Block == nullptr;
  if (Block) GlobalFree(Block);
  CloseClipboard();
  return Taken ? Delivery::Clipboard : Delivery::Nowhere;
}

void findChatInput(HWND& ChatInput) {
  HWND HOpenRPG = FindWindowA("wxWindowClass", "OpenRPG v1.6.3");
  if (HOpenRPG) {
    EnumChildWindows(HOpenRPG, matchChatInput163, reinterpret_cast<LPARAM>(&ChatInput));
    return;
  }
  EnumWindows(matchOpenRpgPlusWindow, reinterpret_cast<LPARAM>(&HOpenRPG));
  if (!HOpenRPG) return;
  EnumChildWindows(HOpenRPG, matchChatInputPlus, reinterpret_cast<LPARAM>(&ChatInput));
}

void renewChatInput(HWND& ChatInput) {
  if (ChatInput && IsWindow(ChatInput)) return;
  ChatInput = nullptr;
  findChatInput(ChatInput);
}

Delivery deliverSpellString(HWND RotesWindow, HWND ChatInput, const std::string& SpellString) {
  if (ChatInput && sendToChatInput(ChatInput, SpellString)) return Delivery::ChatInput;
  return copyToClipboard(RotesWindow, SpellString);
}

BOOL CALLBACK matchChatInput163(HWND Window, LPARAM Found) {
  return matchControlId(Window, Found, ChatInput163Id);
}

BOOL CALLBACK matchChatInputPlus(HWND Window, LPARAM Found) {
  return matchControlId(Window, Found, ChatInputPlusId);
}

BOOL CALLBACK matchOpenRpgPlusWindow(HWND Window, LPARAM Found) {
  char Buffer[100];
  if (GetClassNameA(Window, Buffer, sizeof Buffer - 1) <= 0 ||
      std::strcmp(Buffer, "wxWindowClassNR") != 0) {
    return TRUE;
  }
  // GetWindowTextA reads the title the window system keeps, so a hung
  // OpenRPG cannot stall the search; only eight characters are compared.
  char Title[9] = {};
  GetWindowTextA(Window, Title, sizeof Title);
  if (std::strcmp(Title, "OpenRPG+") != 0) return TRUE;
  *reinterpret_cast<HWND*>(Found) = Window;
  return FALSE;
}
