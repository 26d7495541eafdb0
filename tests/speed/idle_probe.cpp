// Loaded into the measured program by the driver's WH_CALLWNDPROC hook. When
// a window of it is sent the probe message, its thread is between two
// messages; the hook notes on that window what the thread still has queued
// (posted messages, input, paint), so the driver can tell whether the
// program is idle. Window properties can be read from another process.
#include "idle_probe.h"

extern "C" __declspec(dllexport) LRESULT CALLBACK idleProbeHook(int Code, WPARAM First,
                                                                LPARAM Second) {
  const auto* Call = reinterpret_cast<const CWPSTRUCT*>(Second);
  // Registered once: asking for every message would cost each one a call to
  // the server, and the more messages a program handles, the more so.
  static const UINT ProbeMessage = RegisterWindowMessageA(IdleProbeMessage);
  if (Code == HC_ACTION && Call->message == ProbeMessage) {
    const UINT Queued = HIWORD(GetQueueStatus(IdleProbeQueueKinds));
    SetPropA(Call->hwnd, IdleProbeQueuedProperty, reinterpret_cast<HANDLE>(
                                                      static_cast<UINT_PTR>(Queued)));
    SetPropA(Call->hwnd, IdleProbeAnswerProperty, reinterpret_cast<HANDLE>(Call->wParam));
  }
  return CallNextHookEx(nullptr, Code, First, Second);
}
