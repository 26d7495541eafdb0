// Loaded into the measured program by the driver's WH_CALLWNDPROC hook,
// which lives only until the first probe: then the library takes the place
// of the probed window's procedure and the hook goes, so that no other
// message of the program pays for a hook. When the window is sent the probe
// message, its thread is between two messages; the library notes on the
// window what the thread still has queued (posted messages, input, paint),
// so the driver can tell whether the program is idle. Window properties can
// be read from another process.
#include "idle_probe.h"

namespace {

UINT probeMessage() {
  static const UINT Message = RegisterWindowMessageA(IdleProbeMessage);
  return Message;
}

// The one window probed, and its own procedure.
HWND probed = nullptr;
WNDPROC probedProcedure = nullptr;

void answer(HWND Window, WPARAM Number) {
  const UINT Queued = HIWORD(GetQueueStatus(IdleProbeQueueKinds));
  SetPropA(Window, IdleProbeQueuedProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(Queued)));
  SetPropA(Window, IdleProbeAnswerProperty, reinterpret_cast<HANDLE>(Number));
}

LRESULT CALLBACK probeProcedure(HWND Window, UINT Message, WPARAM First, LPARAM Second) {
  if (Message == probeMessage()) {
    answer(Window, First);
    return 0;
  }
  return CallWindowProcA(probedProcedure, Window, Message, First, Second);
}

// Kept loaded once the hook is gone: the window's procedure is here.
bool pinLibrary() {
  HMODULE Library = nullptr;
  return GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                            reinterpret_cast<LPCSTR>(&probeProcedure), &Library) != 0;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK idleProbeHook(int Code, WPARAM First,
                                                                LPARAM Second) {
  const auto* Call = reinterpret_cast<const CWPSTRUCT*>(Second);
  if (Code == HC_ACTION && Call->message == probeMessage() && Call->hwnd != probed) {
    // A second window of the program is answered here, while the hook lasts.
    if (!probed && pinLibrary()) {
      probed = Call->hwnd;
      probedProcedure = reinterpret_cast<WNDPROC>(
          SetWindowLongPtrA(probed, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(probeProcedure)));
    } else {
      answer(Call->hwnd, Call->wParam);
    }
  }
  return CallNextHookEx(nullptr, Code, First, Second);
}
