#include "probe.h"

#include "idle_probe.h"
#include "support/windows_on_screen.h"

#include <vector>

namespace probe {

namespace {

DWORD processOf(HWND Window) {
  DWORD Process = 0;
  GetWindowThreadProcessId(Window, &Process);
  return Process;
}

using onscreen::caption;
using onscreen::className;

struct WindowSearch {
  DWORD process;
  std::vector<HWND> found;
};

BOOL CALLBACK collectVisibleOf(HWND Window, LPARAM Param) {
  auto& Search = *reinterpret_cast<WindowSearch*>(Param);
  if (processOf(Window) == Search.process && IsWindowVisible(Window))
    Search.found.push_back(Window);
  // TRUE keeps the enumeration going, so that all windows of the process are collected.
  return TRUE;
}

BOOL CALLBACK collect(HWND Window, LPARAM Windows) {
  reinterpret_cast<std::vector<HWND>*>(Windows)->push_back(Window);
  return TRUE;
}

std::vector<HWND> descendants(HWND Window) {
  std::vector<HWND> Windows;
  EnumChildWindows(Window, collect, reinterpret_cast<LPARAM>(&Windows));
  return Windows;
}

std::vector<HWND> topWindows(DWORD ProcessId) {
  WindowSearch Search{ProcessId, {}};
  EnumWindows(collectVisibleOf, reinterpret_cast<LPARAM>(&Search));
  return Search.found;
}

// The hook library lies beside this program.
std::string hookLibraryPath() {
  char Path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, Path, sizeof Path);
  std::string Folder = Path;
  // The + 1 keeps the separator. Without a separator find_last_of gives npos, npos + 1 is 0, and
  // the bare file name remains.
  return Folder.substr(0, Folder.find_last_of("\\/") + 1) + "idle_probe.dll";
}

INPUT mouseInput(DWORD Flags, LONG X, LONG Y) {
  INPUT Input = {};
  Input.type = INPUT_MOUSE;
  Input.mi.dx = X;
  Input.mi.dy = Y;
  Input.mi.dwFlags = Flags;
  return Input;
}

INPUT keyInput(WORD Key, DWORD Flags) {
  INPUT Input = {};
  Input.type = INPUT_KEYBOARD;
  Input.ki.wVk = Key;
  Input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(Key, MAPVK_VK_TO_VSC));
  Input.ki.dwFlags = Flags;
  return Input;
}

}  // namespace

double nowMs() {
  LARGE_INTEGER Frequency, Count;
  QueryPerformanceFrequency(&Frequency);
  QueryPerformanceCounter(&Count);
  return 1000.0 * static_cast<double>(Count.QuadPart) / static_cast<double>(Frequency.QuadPart);
}

// Tests the condition before the clock, so it is tried at least once even with a Bound of 0. The
// bound is in milliseconds and does not interrupt a condition that is running.
bool waitFor(const std::function<bool()>& Condition, int Bound) {
  const double End = nowMs() + Bound;
  while (!Condition()) {
    if (nowMs() >= End) return false;
    // Gives up the processor without the 1 ms granularity of Sleep(1).
    SwitchToThread();
  }
  return true;
}

HWND topWindow(DWORD ProcessId, const std::string& Caption) {
  for (HWND Window : topWindows(ProcessId))
    if (caption(Window) == Caption) return Window;
  return nullptr;
}

HWND dialogOf(DWORD ProcessId, HWND Except) {
  // "#32770" is the window class of the system's dialogs. Except lets the caller pass over a
  // dialog it already knows.
  for (HWND Window : topWindows(ProcessId))
    if (Window != Except && className(Window) == "#32770") return Window;
  return nullptr;
}

HWND descendantById(HWND Parent, int Id, const std::string& Class) {
  for (HWND Window : descendants(Parent))
    if (GetWindowLongA(Window, GWL_ID) == Id && className(Window) == Class)
      return Window;
  return nullptr;
}

// Gives 0 when the time limit passes, which cannot be told from a window that answers 0.
LRESULT ask(HWND Window, UINT Message, WPARAM First, LPARAM Second) {
  DWORD_PTR Answer = 0;
  SendMessageTimeoutA(Window, Message, First, Second, SMTO_NORMAL, BoundMs, &Answer);
  return static_cast<LRESULT>(Answer);
}

IdleProbe::IdleProbe(HWND Window)
    : window(Window), message(RegisterWindowMessageA(IdleProbeMessage)) {
  const HMODULE Library = LoadLibraryA(hookLibraryPath().c_str());
  const auto Hook = Library ? reinterpret_cast<HOOKPROC>(
                                  reinterpret_cast<void*>(GetProcAddress(Library, "idleProbeHook")))
                            : nullptr;
  if (!Hook) return;
  // The hook brings the library into the program and is gone after the
  // first probe, which it answers by taking the window's procedure.
  const HHOOK Bringer = SetWindowsHookExA(WH_CALLWNDPROC, Hook, Library, GetWindowThreadProcessId(Window, nullptr));
  if (!Bringer) return;
  ready = settle();
  UnhookWindowsHookEx(Bringer);
}

bool IdleProbe::settle() {
  return waitFor([&] {
    // A new number for each try shows that the answer read below belongs to this probe and not to
    // an earlier one.
    const WPARAM Number = ++probeNumber;
    DWORD_PTR Ignored = 0;
    if (!SendMessageTimeoutA(window, message, Number, 0, SMTO_NORMAL, BoundMs, &Ignored))
      return false;
    // The hook stores the queue state before the number, so a matching number means the state is
    // fresh too. No queued messages is stored as 0, which reads back as nullptr.
    return reinterpret_cast<WPARAM>(GetPropA(window, IdleProbeAnswerProperty)) == Number &&
           GetPropA(window, IdleProbeQueuedProperty) == nullptr;
  });
}

std::string textOf(HWND Window) {
  // Longer texts are cut to 511 characters and the closing zero. If the window does not answer in
  // time the length is 0 and the text empty.
  char Buffer[512] = {};
  const LRESULT Length = ask(Window, WM_GETTEXT, sizeof Buffer, reinterpret_cast<LPARAM>(Buffer));
  return std::string(Buffer, static_cast<size_t>(Length));
}

void click(HWND Window) {
  RECT Box;
  GetWindowRect(Window, &Box);
  // Absolute mouse positions run from 0 to 65535 across the primary screen. On a screen 1920 wide,
  // a centre at 960 becomes 960 * 65535 / 1919 = 32784. The click lands on whatever window is on
  // top at that point.
  const LONG X = ((Box.left + Box.right) / 2) * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
  const LONG Y = ((Box.top + Box.bottom) / 2) * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
  INPUT Inputs[] = {
      mouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, X, Y),
      mouseInput(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE, X, Y),
      mouseInput(MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE, X, Y),
  };
  SendInput(3, Inputs, sizeof(INPUT));
}

void focus(HWND Window) {
  const DWORD Thread = GetWindowThreadProcessId(Window, nullptr);
  // SetFocus works only on windows of the calling thread's input queue, so the two queues are
  // joined for these calls and parted again afterwards.
  AttachThreadInput(GetCurrentThreadId(), Thread, TRUE);
  SetForegroundWindow(GetAncestor(Window, GA_ROOT));
  SetFocus(Window);
  AttachThreadInput(GetCurrentThreadId(), Thread, FALSE);
}

void typeKey(char Letter) {
  // The key codes of letters are their capitals: 'b' becomes 'B', 66. No Shift is sent, so both
  // cases press the same key, and it goes to the window that has the focus.
  const WORD Key = static_cast<WORD>(Letter >= 'a' && Letter <= 'z' ? Letter - 'a' + 'A' : Letter);
  INPUT Inputs[] = {keyInput(Key, 0), keyInput(Key, KEYEVENTF_KEYUP)};
  SendInput(2, Inputs, sizeof(INPUT));
}

}  // namespace probe
