// Watches and pokes another program's windows from outside, for timing how
// long it takes to answer. The program counts as settled when its thread,
// taking a message sent to it, has nothing else queued: no posted message,
// no input and nothing to paint.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace probe {

constexpr int BoundMs = 10000;

// Milliseconds on the performance counter.
double nowMs();

// Polls Condition until it holds or the bound passes; answers whether it held.
bool waitFor(const std::function<bool()>& Condition, int Bound = BoundMs);

// The visible top-level window of the process with this caption, or null.
HWND topWindow(DWORD ProcessId, const std::string& Caption);

// A visible top-level "#32770" window of the process other than Except.
HWND dialogOf(DWORD ProcessId, HWND Except);

// The window of this class at any depth below Parent with this control id,
// or null.
HWND descendantById(HWND Parent, int Id, const std::string& Class);

// The idle probe in the thread of one window (see idle_probe.cpp).
class IdleProbe {
 public:
  explicit IdleProbe(HWND Window);
  IdleProbe(const IdleProbe&) = delete;
  IdleProbe& operator=(const IdleProbe&) = delete;

  // Whether the probe is in the program and answered once.
  bool hooked() const { return ready; }
  // Waits until the program is settled; false when it did not within the bound.
  bool settle();

 private:
  HWND window;
  bool ready = false;
  UINT message;
  WPARAM probeNumber = 0;
};

// The answer to a message sent to another program's window, within the bound.
LRESULT ask(HWND Window, UINT Message, WPARAM First = 0, LPARAM Second = 0);
// A control's text, asked of its program.
std::string textOf(HWND Window);

// A left click with the mouse at the window's centre, as real input.
void click(HWND Window);
// Gives the window the keyboard focus of its program.
void focus(HWND Window);
// One key press and release of a lower-case letter, as real input.
void typeKey(char Letter);

}  // namespace probe
