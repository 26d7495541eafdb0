#include "model/run_keys.h"

#include <algorithm>

namespace {

constexpr int32_t TwoDigitRun = 15;

}  // namespace

int32_t valueAfterKey(int32_t Value, int32_t Size, RunKey Key, int32_t Digit, uint32_t TimeMs,
                      DigitEntry& Entry) {
  if (Key == RunKey::Digit) {
    const bool Second = Size >= TwoDigitRun && Entry.digit >= 1 &&
                        TimeMs - Entry.atMs <= TwoDigitWindowMs;
    const int32_t Typed = Second ? Entry.digit * 10 + Digit : Digit;
    Entry = Second || Size < TwoDigitRun ? DigitEntry{} : DigitEntry{Digit, TimeMs};
    return std::clamp(Typed, 0, Size);
  }
  Entry = DigitEntry{};
  // A file may give a run more dots than it shows, or fewer than none: a
  // step never lands above the dots shown, nor more than one dot lower.
  switch (Key) {
    case RunKey::More: return Value >= Size ? Value : std::max(Value, 0) + 1;
    case RunKey::Less: return Value <= 0 ? Value : Value - 1;
    case RunKey::Clear: return 0;
    case RunKey::Fill:
    case RunKey::Digit: break;
  }
  return std::max(Value, Size);
}

int32_t entryDotOf(const RatingRow& Run, int32_t Value) {
  return Run.firstId + std::clamp(Value, 1, Run.lastId - Run.firstId + 1) - 1;
}
