// The one path of a player's change of the sheet, whether a click, a key
// or typing makes it: the traits as they stood when it began, the change
// and the traits that follow it, one player's step (undo.h) whose end tells
// every window. The save prompt and the recovery copy see the fields it
// leaves.
#pragma once

#include "model/sheet_fields.h"

#include <windows.h>

#include <cstdint>
#include <string>

// Sets a rating as the player asked, by a click on one of its dots or a
// key, and draws it: the traits made of it follow when it changed.
void changeRatingByPlayer(DotRating& Rating, int32_t Value);

// Sets a text as the player's typing would and draws it: the traits made
// of it follow when it changed.
void changeTextByPlayer(TextField& Field, const std::string& Text);

// Sets a mark as the player's click would and draws it.
void changeFlagByPlayer(FlagField& Flag, bool Value);

// A notification of one of the sheet's controls, offered to its fields in
// table order: a click to the ratings and then the flags, a change of text
// to the text fields. A text box is one change per visit: while the player
// types in it, each keystroke is judged against the sheet as it stood when
// the box got the focus, until it loses it (the typing visit of undo.h).
// True when a field took the notification.
bool offerToFields(UINT Code, int32_t ControlId);
