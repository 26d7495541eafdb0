// Carries a roll expression to OpenRPG's chat input, or to the clipboard.
#pragma once

#include <windows.h>

#include <string>

// Looks for a running OpenRPG (1.6.3 first, then OpenRPG+) and its chat
// input; sets ChatInput to it, or leaves it null when there is none.
void findChatInput(HWND& ChatInput);

// Before a Cast: keeps the remembered chat input while it is still a window,
// else looks again, so an OpenRPG started (or restarted) since is found.
void renewChatInput(HWND& ChatInput);

// How long a Cast waits for the chat input to take the line, in milliseconds.
constexpr UINT ChatSendBoundMs = 2000;

// Where a roll went: nowhere when the clipboard could not be had.
enum class Delivery { ChatInput, Clipboard, Nowhere };

// Puts the text onto the clipboard (CF_TEXT, the text and its terminating
// zero) owned by the Rotes window.
Delivery copyToClipboard(HWND RotesWindow, const std::string& Text);

// Puts the expression into the chat input; when there is none, it is gone,
// refuses the text or does not take it within ChatSendBoundMs, onto the
// clipboard.
Delivery deliverSpellString(HWND RotesWindow, HWND ChatInput, const std::string& SpellString);

// Enumeration tests; each stores a matching window through the HWND* in
// Found and then stops the enumeration.
BOOL CALLBACK matchChatInput163(HWND Window, LPARAM Found);
BOOL CALLBACK matchOpenRpgPlusWindow(HWND Window, LPARAM Found);
BOOL CALLBACK matchChatInputPlus(HWND Window, LPARAM Found);
