// Watches and pokes another program's windows from outside, for timing how
// long it takes to answer. "Settled" means: the watched windows have no part
// left to paint and the program's thread is back in its message loop (a
// message sent to it came back).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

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

// The window and every window below it.
std::vector<HWND> withDescendants(HWND Window);

// The window of this class at any depth below Parent with this control id,
// or null.
HWND descendantById(HWND Parent, int Id, const std::string& Class);

// Waits until none of Watched needs painting and Answering answers.
bool settle(HWND Answering, const std::vector<HWND>& Watched);

// A message sent and answered, within the bound.
LRESULT ask(HWND Window, UINT Message, WPARAM First = 0, LPARAM Second = 0);
std::string textOf(HWND Window);

// A left click with the mouse at the window's centre, as real input.
void click(HWND Window);
// Gives the window the keyboard focus of its program.
void focus(HWND Window);
// One key press and release of a letter, as real input.
void typeKey(char Letter);

}  // namespace probe
