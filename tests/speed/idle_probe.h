// What the idle probe hook and the driver agree on.
#pragma once

#include <windows.h>

// Sent with a fresh non-zero number as its first parameter.
constexpr const char* IdleProbeMessage = "VellumarkIdleProbe";
// The number of the last probe taken, and the kinds of message then queued.
constexpr const char* IdleProbeAnswerProperty = "VellumarkIdleProbeAnswer";
constexpr const char* IdleProbeQueuedProperty = "VellumarkIdleProbeQueued";
// Timers are left out: a focused edit's caret blinks for ever.
constexpr UINT IdleProbeQueueKinds = QS_INPUT | QS_POSTMESSAGE | QS_PAINT | QS_HOTKEY;
