// Carries a roll expression to OpenRPG's chat input, or to the clipboard.
#pragma once

#include "platform/window.h"

#include <cstdint>
#include <string>

// Looks for a running OpenRPG (1.6.3 first, then OpenRPG+) and its chat
// input; sets ChatInput to it, or leaves it null when there is none.
void findChatInput(platform::Window& ChatInput);

// Before a Cast: keeps the remembered chat input while it is still a window,
// else looks again, so an OpenRPG started (or restarted) since is found.
void renewChatInput(platform::Window& ChatInput);

// How long a Cast waits for the chat input to take the line, in milliseconds.
constexpr uint32_t ChatSendBoundMs = 2000;

// Where a roll went: nowhere when the clipboard could not be had.
enum class Delivery { ChatInput, Clipboard, Nowhere };

// Puts the text onto the clipboard (CF_TEXT, the text and its terminating
// zero) owned by the Rotes window.
Delivery copyToClipboard(platform::Window RotesWindow, const std::string& Text);

// Puts the expression into the chat input; when there is none, it is gone,
// refuses the text or does not take it within ChatSendBoundMs, onto the
// clipboard.
Delivery deliverSpellString(platform::Window RotesWindow, platform::Window ChatInput,
                            const std::string& SpellString);

// What the search looks for: OpenRPG+'s main window, and the chat input of
// each version among its main window's children.
bool matchOpenRpgPlusWindow(platform::Window Window);
bool matchChatInput163(platform::Window Window);
bool matchChatInputPlus(platform::Window Window);
