// What the keys do to a run of dots, or to a mark (a run of one), as the
// sheet takes them from a keyboard.
#pragma once

#include "model/sheet_rows.h"

#include <cstdint>

enum class RunKey {
  More,   // Right or Up: one dot more
  Less,   // Left or Down: one dot less
  Clear,  // Home: no dots
  Fill,   // End: every dot
  Digit,  // 0 to 9: that many dots
};

// The digit typed last on a run that takes two-digit numbers, and when.
struct DigitEntry {
  int32_t digit = -1;
  uint32_t atMs = 0;
};

// Two digits typed this close make one number, on runs of 15 dots or more.
constexpr uint32_t TwoDigitWindowMs = 1000;

// The rating a run of Size dots holding Value takes at Key (Digit for
// RunKey::Digit, typed at TimeMs). Home and the digits set a rating from 0
// to Size; the other keys never take it above Size, nor lower than one dot
// below Value, so a value a file gave past the dots shown (Strength 7 on
// five dots) only steps down, and one below none only up. Entry remembers
// a digit that may begin a two-digit number.
int32_t valueAfterKey(int32_t Value, int32_t Size, RunKey Key, int32_t Digit, uint32_t TimeMs,
                      DigitEntry& Entry);

// The dot a run holding Value takes the focus at, by Tab or as undo gives
// it back: its last filled dot, or its first while none is, also for a
// value past its dots or below none.
int32_t entryDotOf(const RatingRow& Run, int32_t Value);
