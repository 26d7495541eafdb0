// An in-memory stand-in for the window half, linked into the unit tests in
// place of the Win32 one. Dialogs and controls are plain objects whose
// addresses serve as window handles; every message sent to a control is
// logged, and message boxes, the
// Open File dialog and the code page answer from a script.
#pragma once

#include "platform/window.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace stub {

struct Control {
  int32_t id = 0;
  std::string text;
  bool checked = false;
  // What was asked of the control, one entry each: "BM_SETCHECK 1",
  // "WM_SETTEXT <text>", "text read".
  std::vector<std::string> sent;
};

class Dialog {
 public:
  Control& add(int32_t Id);
  // Adds one control for every identifier from First to Last.
  void addRun(int32_t First, int32_t Last);
  Control& at(int32_t Id) { return controls.at(Id); }
  platform::Window window() { return this; }
  // Forgets what the controls were sent, keeping their state.
  void clearLogs();
  // Number of messages sent to all controls of this dialog.
  size_t sentCount() const;

  std::map<int32_t, Control> controls;
};

struct MessageRecord {
  platform::Window owner;
  std::string text;
  std::string caption;
  platform::MessageButtons buttons;
};

struct OpenFileRecord {
  platform::Window owner;
  bool mustExist;
};

// What was asked of a window as a whole, in order with the message boxes:
// "no input", "input", "front" (by pauseWindows, in flow_windows_stub), or "box" for a message box
// it owns.
struct WindowEvent {
  std::string what;
  platform::Window window;
};

// Every message box shown, in order; answers are taken from the front of
// messageAnswers, and when it runs dry a box answers OK, a prompt Cancel.
extern std::vector<MessageRecord> messages;
extern std::deque<platform::MessageAnswer> messageAnswers;

extern std::vector<OpenFileRecord> openFileCalls;
extern std::deque<std::optional<std::string>> openFileAnswers;  // dry: cancelled

extern std::vector<WindowEvent> windowEvents;

// When set, isLeadByte answers as code page 932 (Shift JIS) does, whose
// lead bytes are 0x81 to 0x9F and 0xE0 to 0xFC; otherwise no byte is one.
extern bool codePage932;

// Forgets every record and script of the window half.
void resetWindow();

// Called inside every message box before it answers, as the program's
// timers run while a box is up; none by default.
extern std::function<void()> whileBoxIsUp;

}  // namespace stub
