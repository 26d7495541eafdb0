// An in-memory stand-in for the window system, linked into the unit tests in
// place of the Win32 half. Dialogs and controls are plain objects whose
// addresses serve as window handles; every message sent to a control is
// logged (asking whether it is checked is not), and message boxes and the
// Open File dialog answer from a script.
#pragma once

#include "platform/platform.h"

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
// "no input", "input", "front" (by pauseWindows), or "box" for a message box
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

// Every path whose folder was to become the working folder, which stays as
// it was; each path is answered as it is.
extern std::vector<std::string> enteredFolders;

// Targets for which replaceFile fails, as a full disk or a locked file would.
extern std::vector<std::string> failingReplaceTargets;
// When set, flushToDisk fails, as a disk that reports a write error would.
extern bool failingFlush;

// What the durable write asked of the disk, in order: "flush N" with the N
// bytes the file held then, and "replace TEMPORARY TARGET".
extern std::vector<std::string> diskCalls;

// While held, flushToDisk waits, as a slow disk makes it; it goes on once
// released. The number of flushes waiting now.
void holdFlushes();
void releaseFlushes();
int flushesHeld();

// Called inside every message box before it answers, as the program's
// timers run while a box is up; none by default.
extern std::function<void()> whileBoxIsUp;

// The recovery folder handed to the core, with its trailing separator;
// empty stands for a system that has none.
extern std::string recoveryFolder;
// The test's own process, which always runs, and the others that run too.
extern platform::ProcessStamp ownProcess;
extern std::vector<platform::ProcessStamp> otherRunningProcesses;

// The window side's pause of a load, as the program's sheet makes it:
// "no input" for the sheet, then "input" and "front".
void pauseWindows(platform::Window Sheet, bool Paused);

// Forgets every record and script.
void reset();

}  // namespace stub
