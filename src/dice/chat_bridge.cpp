// PLACEHOLDER until the casting work lands: finds nothing, delivers nothing.
#include "dice/chat_bridge.h"

void findChatInput(HWND& ChatInput) { ChatInput = nullptr; }
void deliverSpellString(HWND, HWND, const std::string&) {}
BOOL CALLBACK matchChatInput163(HWND, LPARAM) { return TRUE; }
BOOL CALLBACK matchOpenRpgPlusWindow(HWND, LPARAM) { return TRUE; }
BOOL CALLBACK matchChatInputPlus(HWND, LPARAM) { return TRUE; }
