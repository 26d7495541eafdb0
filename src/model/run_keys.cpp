#include "model/run_keys.h"

#include <algorithm>

namespace {

constexpr int32_t TwoDigitRun = 15;

}  // namespace

int32_t valueAfterKey(int32_t Value, int32_t Size, RunKey Key, int32_t Digit, uint32_t TimeMs,
                      DigitEntry& Entry) {
  // A file may give a run more dots than it shows, or fewer than none.
  const int32_t Shown = std::clamp(Value, 0, Size);
  int32_t Next = Shown;
  switch (Key) {
    case RunKey::More: Next = Shown + 1; break;
    case RunKey::Less: Next = Shown - 1; break;
    case RunKey::Clear: Next = 0; break;
    case RunKey::Fill: Next = Size; break;
    case RunKey::Digit: {
      const bool Second = Size >= TwoDigitRun && Entry.digit >= 1 &&
                          TimeMs - Entry.atMs <= TwoDigitWindowMs;
      Next = Second ? Entry.digit * 10 + Digit : Digit;
      Entry = Second || Size < TwoDigitRun ? DigitEntry{} : DigitEntry{Digit, TimeMs};
      return std::clamp(Next, 0, Size);
    }
  }
  Entry = DigitEntry{};
  return std::clamp(Next, 0, Size);
}
