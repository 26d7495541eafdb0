// Drives the real vellumark.exe from outside, as a player would: starts it
// in a fresh working folder, finds its windows by caption and its controls
// by identifier, clicks with real mouse input, types with keystrokes, reads
// what the controls show and answers its message boxes and Open dialog.
//
// Input goes through the system's input queue, so it is handled after every
// message already waiting; the functions that send it return at once. Wait
// for its visible effect with waitUntil before reading a result.
#pragma once

#include "support/recovery_folder.h"
#include "support/settings_file.h"
#include "support/windows_on_screen.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Default bound of every wait, in milliseconds.
constexpr int WaitBoundMs = 10000;

// Caption of the main sheet window.
constexpr const char* SheetCaption = "Mage The Awakening";

// Path of the vellumark.exe under test, in Windows form.
std::string programPath();

// Path of a hand-written fixture under tests/data/e2e, in Windows form.
std::string fixturePath(const std::string& Name);

// A Unix path (as the build gives them) in the form Wine's Windows side
// sees it: "/a/b" becomes "Z:\a\b". Windows paths pass unchanged.
std::string windowsPath(const std::string& Path);

// Text in the ANSI code page as UTF-16.
std::wstring wide(const std::string& Text);

// Whole file as bytes; nullopt when it does not open.
std::optional<std::string> readFile(const std::string& Path);

// Writes the bytes as the whole file; false when it could not.
bool writeFile(const std::string& Path, const std::string& Bytes);

// Names of the files in a folder, sorted.
std::vector<std::string> filesIn(const std::string& Folder);

// Polls Condition every few milliseconds until it holds or the bound passes;
// answers whether it held.
bool waitUntil(const std::function<bool()>& Condition, int BoundMs = WaitBoundMs);

// The working folder of the programs the running test starts, named after
// the test (and the run, for a test that starts several), with a trailing
// backslash.
std::string testWorkFolder(const std::string& Run = std::string());

// The program's recovery folder, with its trailing backslash. Every test
// starts with it empty.
using onscreen::recoveryFolder;

// The player's settings file. Every test starts without one.
using onscreen::settingsFile;

// One run of a program. Its working folder (testWorkFolder) is emptied (or
// made) before the start, and the file dialogs forget the folders they were
// last used in. A program still running when the object goes is terminated.
class Program {
 public:
  // Starts vellumark.exe, or the given program, in the fresh folder.
  explicit Program(const std::string& Path = programPath(), const std::string& Run = std::string());
  // Starts vellumark.exe in the fresh folder with Arguments after its name
  // on the command line, once Prepare has put files into the folder.
  Program(const std::string& Arguments, const std::function<void(const Program&)>& Prepare);
  // The same with arguments in UTF-16, for names the ANSI code page lacks.
  Program(const std::wstring& Arguments, const std::function<void(const Program&)>& Prepare);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // True when the process was created.
  bool started() const { return process != nullptr; }
  DWORD processId() const { return id; }
  HANDLE processHandle() const { return process; }

  // The working folder, with a trailing backslash.
  const std::string& folder() const { return workFolder; }

  // Copies a fixture into the working folder under the same name (or As).
  bool copyFixture(const std::string& Name, const std::string& As = std::string()) const;
  bool copyFixture(const std::string& Name, const std::wstring& As) const;

  // Path of a file in the working folder.
  std::string fileInFolder(const std::string& Name) const { return workFolder + Name; }

  // A visible top-level window of this process with exactly this caption;
  // null when none turned up within the bound.
  HWND waitForWindow(const std::string& Caption, int BoundMs = WaitBoundMs) const;

  // Exit code once the process has ended; nullopt when it still runs at
  // the end of the bound.
  std::optional<DWORD> waitForExit(int BoundMs = WaitBoundMs) const;

  // This process's visible top-level windows.
  std::vector<HWND> windows() const;

  // Captions of this process's visible top-level windows, for messages.
  std::string describeWindows() const;

 private:
  Program(const std::string& Path, const std::string& Run, const std::wstring& Arguments,
          const std::function<void(const Program&)>& Prepare);

  std::string workFolder;
  HANDLE process = nullptr;
  DWORD id = 0;
};

// The sheet of a program just started, once it shows; a test failure, and
// null, when the program did not start or no sheet showed within the bound.
HWND startSheet(const Program& Running);

// Waits until the window's thread next takes a message, so that whatever
// it was doing (a save after an answered box, say) is done; false when it
// did not answer within the bound. Input still queued is not waited for.
bool settle(HWND Window, int BoundMs = WaitBoundMs);

// Waits until the program has first run out of work since its start, then
// until the window's top-level window and its controls are painted, and
// settles it. Only then does the program take in the window system's news
// of a new window, and under Wine that news sets the keyboard state to the
// X server's, where no key is down: a Shift held meanwhile would be let go.
bool settleShown(HWND Window, int BoundMs = WaitBoundMs);

// A control of a window by identifier, at any depth; null when none.
HWND control(HWND Window, int Id);

// Every child of a window, at any depth, in creation order.
std::vector<HWND> children(HWND Window);

using onscreen::className;

// The control's text as the control gives it (WM_GETTEXT).
std::string text(HWND Control);

// Whether a check box or radio button is checked (BM_GETCHECK).
bool isChecked(HWND Control);

// Checked states of the run of buttons FirstId, FirstId + 1, ... of Count.
std::vector<bool> checkedRun(HWND Window, int FirstId, int Count);

// The checked states of a run of Count showing Filled dots, as checkedRun
// reads them.
std::vector<bool> filledRun(int Filled, int Count);

// Waits until the control shows Expected, or fails the test saying what it
// shows; answers whether it came to.
bool showsText(HWND Control, const std::string& Expected);

// Waits until the run of Count buttons from FirstId shows Dots, or fails the
// test; answers whether it came to.
bool runShows(HWND Window, int FirstId, int Count, int Dots);

// A real left click at the centre of the control: its window comes to the
// front and takes in its activation, the mouse moves there, and only then
// presses and releases its button.
void click(HWND Control);

// A real press on the control, as click makes it, with the pointer moved
// onto Onto before the release.
void dragOff(HWND Control, HWND Onto);

// The same real click at the control's centre, without bringing its window
// forward or waiting for it first: for a window expected to refuse it.
// Clicks reach the program's thread in the order given, so the visible
// effect of a later click tells that this one has been handled.
void clickRegardless(HWND Control);

// Posts BM_CLICK to a button: the same notification as a click, without the
// mouse. Posted, so it returns even when the click opens a modal box.
void pressButton(HWND Button);

// Gives the keyboard focus to a control of another process (its window to
// the front), so that keystrokes reach it.
void focus(HWND Control);

// Focuses the control and types the text as keystrokes, one key press per
// character (shift where needed).
void typeText(HWND Control, const std::string& Text);

// Types into an edit of the window and waits until it shows the whole text
// (a test failure when it does not).
void typeInto(HWND Window, int Id, const std::string& Text);

// Clicks a dot or mark of the window and waits until it shows checked (a
// test failure when it does not).
void checkByClick(HWND Window, int Id);

// One key going down or up, as SendInput takes it.
INPUT keyInput(WORD VirtualKey, bool Up);

// Focuses the control and presses one virtual key (VK_RETURN, VK_ESCAPE...).
void pressKey(HWND Control, WORD VirtualKey);

// A message box as it was seen.
struct MessageBoxSeen {
  HWND window = nullptr;
  HWND owner = nullptr;
  std::string caption;
  std::string text;
};

// Waits for a message box of the process (a dialog holding the message
// text control) and reads its caption and text; window null when none came.
MessageBoxSeen waitForMessageBox(const Program& Running, int BoundMs = WaitBoundMs);

// Presses the box's button IDYES, IDNO, IDCANCEL or IDOK and waits until the
// box has gone; false when the button is missing or the box stayed.
bool answer(const MessageBoxSeen& Box, int ButtonId);

// Comfortably past the two seconds after which a change is in the recovery
// copy.
constexpr DWORD PastTheRecoveryTimerMs = 3000;

// Checks the box a program started after a crash begins with, naming the
// character as Shown ("\"Ada\"", "an unnamed character"), and answers it;
// the sheet that then shows, or null.
HWND answerRestoreOffer(const Program& Running, const std::string& Shown, int Answer);

// Waits for the save prompt of the sheet window, checks its caption ("Exit"
// for Close and Load), text and owner (as test failures), and presses
// Button; false when no prompt came or it did not close.
bool answerSavePrompt(const Program& Running, HWND Sheet, int Button,
                      const std::string& Caption = "Exit");

// Waits for each "File Read Error" box of a load in turn, checks its text,
// that it belongs to no window and that the sheet takes no input meanwhile
// (as test failures), and presses OK; false when a box did not come or go.
bool answerReadErrors(const Program& Running, HWND Sheet, const std::vector<std::string>& Texts);

// The Open dialog's file name edit, nested in its combo boxes; null while
// the dialog has not made it yet.
HWND openDialogFileNameBox(HWND Dialog);

// Waits for the Open dialog, types Path into its file name box and presses
// Open; false when the dialog did not come or did not close, each step that
// went wrong reported as a test failure.
bool openFile(const Program& Running, const std::string& Path);

// The same with Path in UTF-16, put into the box whole rather than typed:
// for names the ANSI code page lacks.
bool openFile(const Program& Running, const std::wstring& Path);

// Waits for the Open dialog and cancels it; false when it did not come.
bool cancelOpenFile(const Program& Running);

}  // namespace e2e
