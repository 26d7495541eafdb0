/*
 * Drives a program running in its own process as a user would: it finds windows by process id,
 * reads controls through messages that time out, and sends real mouse and keyboard input. A
 * Program starts and ends the process and names its work folder; the free functions work on window
 * handles found through it. An action brings the window forward, waits for focus, pointer and
 * painting to catch up, and only then sends its input. Sending returns before the program has
 * handled anything, so effects are polled for with waitUntil. Foreground, focus and pointer belong
 * to the whole desktop, so tests cannot run side by side on one.
 */
#include "harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace e2e {

namespace {

// Other tests end the program hard, and a recovery copy it left would make
// the next test's program start with a box; the settings another test
// chose would shape this one's casts.
class FreshPlayer : public testing::EmptyTestEventListener {
  // googletest reports a test's start before it builds the fixture, so this also comes before a
  // Program that is a fixture member starts its process.
  void OnTestStart(const testing::TestInfo&) override {
    onscreen::clearRecoveryFolder();
    onscreen::clearSettingsFile();
  }
};

// Kept for the effect of its initialiser, which registers the listener before main runs. The
// listener list owns what is appended and deletes it.
const bool PlayerMadeFresh = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshPlayer);
  return true;
}();

// Outside a test there is no current test info, hence the fallback. A slash left in the name would
// be read as a folder separator when the work path is built.
std::string testFolderName() {
  const testing::TestInfo* Test = testing::UnitTest::GetInstance()->current_test_info();
  if (!Test) return "program";
  std::string Name = std::string(Test->test_suite_name()) + "." + Test->name();
  // Parameterised names hold slashes.
  std::replace(Name.begin(), Name.end(), '/', '_');
  return Name;
}

DWORD windowProcess(HWND Window) {
  DWORD Process = 0;
  GetWindowThreadProcessId(Window, &Process);
  return Process;
}

// One LPARAM has to carry both the process to look for and the windows found.
struct WindowSearch {
  DWORD process;
  std::vector<HWND> found;
};

// Enumeration callbacks are stdcall, which a lambda cannot be on 32 bits.
BOOL CALLBACK collectTopWindow(HWND Window, LPARAM Param) {
  auto* Search = reinterpret_cast<WindowSearch*>(Param);
  // Hidden windows are left out, so waiting for a window here means waiting until it is shown.
  if (windowProcess(Window) == Search->process && IsWindowVisible(Window))
    Search->found.push_back(Window);
  // FALSE would end the enumeration at this window.
  return TRUE;
}

// Param is the vector to fill. EnumChildWindows goes down into children of children, so controls
// nested in other controls arrive here too.
BOOL CALLBACK collectChild(HWND Child, LPARAM Param) {
  reinterpret_cast<std::vector<HWND>*>(Param)->push_back(Child);
  return TRUE;
}

// Dialogs and message boxes count as top windows even when the sheet owns them, so they are in the
// list as well.
std::vector<HWND> topWindowsOf(DWORD Process) {
  WindowSearch Search{Process, {}};
  EnumWindows(collectTopWindow, reinterpret_cast<LPARAM>(&Search));
  return Search.found;
}

using onscreen::caption;

// One call for the whole batch keeps other input from slipping in between its events, such as
// between a Shift and its letter.
void sendInputs(std::vector<INPUT>& Inputs) {
  SendInput(static_cast<UINT>(Inputs.size()), Inputs.data(), sizeof(INPUT));
}

// With KEYEVENTF_UNICODE the scan code field carries the UTF-16 unit and the virtual key must stay
// 0.
INPUT unicodeInput(wchar_t Character, bool Up) {
  INPUT Input = {};
  Input.type = INPUT_KEYBOARD;
  Input.ki.wScan = Character;
  Input.ki.dwFlags = KEYEVENTF_UNICODE | (Up ? KEYEVENTF_KEYUP : 0);
  return Input;
}

// The key presses that type one character on the current layout; a
// character with no key of its own is typed as a Unicode key event.
void appendCharacter(std::vector<INPUT>& Inputs, char Character) {
  // The low byte is the virtual key and bit 0 of the high byte says Shift. On a US layout 'A'
  // gives 0x0141: Shift down, key 0x41 down and up, Shift up.
  const SHORT Key = VkKeyScanA(Character);
  if (Key == -1) {
    wchar_t Wide = 0;
    MultiByteToWideChar(CP_ACP, 0, &Character, 1, &Wide, 1);
    Inputs.push_back(unicodeInput(Wide, false));
    Inputs.push_back(unicodeInput(Wide, true));
    return;
  }
  const WORD VirtualKey = LOBYTE(Key);
  const bool Shift = (HIBYTE(Key) & 1) != 0;
  if (Shift) Inputs.push_back(keyInput(VK_SHIFT, false));
  Inputs.push_back(keyInput(VirtualKey, false));
  Inputs.push_back(keyInput(VirtualKey, true));
  if (Shift) Inputs.push_back(keyInput(VK_SHIFT, true));
}

// Polls until the condition has held for a while without a break, or the
// bound passes.
void waitUntilSteady(const std::function<bool()>& Condition) {
  constexpr ULONGLONG SteadyMs = 60;
  // Zero means the condition is not holding now. If it holds at 1000, fails at 1040 and holds
  // again from 1050, the wait ends at 1110 at the earliest. Running out of time is not reported,
  // and the caller goes on either way.
  ULONGLONG Since = 0;
  waitUntil([&] {
    if (!Condition()) {
      Since = 0;
      return false;
    }
    if (!Since) Since = GetTickCount64();
    return GetTickCount64() - Since >= SteadyMs;
  });
}

void sendMouse(DWORD Flags, POINT At) {
  INPUT Mouse = {};
  Mouse.type = INPUT_MOUSE;
  // Absolute positions run from 0 to 65535 across the primary screen, and dividing by the width
  // less one puts the last pixel on 65535. On a screen 1920 wide, pixel 960 becomes 960 * 65535 /
  // 1919, rounded to 32785. MulDiv keeps the product in 64 bits.
  Mouse.mi.dx = MulDiv(At.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  Mouse.mi.dy = MulDiv(At.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  Mouse.mi.dwFlags = Flags | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &Mouse, sizeof Mouse);
}

POINT centreOf(HWND Control) {
  RECT Box = {};
  GetWindowRect(Control, &Box);
  return {(Box.left + Box.right) / 2, (Box.top + Box.bottom) / 2};
}

// A press sent along with the move would land where the pointer was.
void movePointerTo(POINT At) {
  sendMouse(MOUSEEVENTF_MOVE, At);
  // The exact pixel must be reached. For a point off the screen that never happens, and the wait
  // runs to its bound.
  waitUntil([At] {
    POINT Now = {};
    return GetCursorPos(&Now) && Now.x == At.x && Now.y == At.y;
  });
}

// Neither event carries MOUSEEVENTF_MOVE, so the press lands wherever the pointer is. Call
// movePointerTo for the same point first.
void pressLeftButton(POINT At) {
  sendMouse(MOUSEEVENTF_LEFTDOWN, At);
  sendMouse(MOUSEEVENTF_LEFTUP, At);
}

// GetFocus would answer only for the calling thread; this reads the focus of the program's thread.
// Null when that thread has no focus or cannot be asked.
HWND focusedControl(DWORD Thread) {
  GUITHREADINFO Info = {};
  Info.cbSize = sizeof Info;
  return GetGUIThreadInfo(Thread, &Info) ? Info.hwndFocus : nullptr;
}

bool hasChildOfClass(HWND Window, const std::string& Class) {
  for (HWND Child : children(Window))
    if (className(Child) == Class) return true;
  return false;
}

// Windows gives its standard dialogs this same class, the Open dialog included. What tells a
// message box apart is that it has no edit, list or combo box and has at least one of the four
// buttons below.
bool isMessageBox(HWND Window) {
  if (className(Window) != "#32770") return false;
  if (hasChildOfClass(Window, "Edit") || hasChildOfClass(Window, "ListBox") ||
      hasChildOfClass(Window, "ComboBox"))
    return false;
  for (int Id : {IDOK, IDCANCEL, IDYES, IDNO})
    if (GetDlgItem(Window, Id)) return true;
  return false;
}

// Empty until the box has filled in its text, which is what waitForMessageBox polls for.
std::string messageText(HWND Box) {
  std::string Text;
  for (HWND Child : children(Box))
    if (className(Child) == "Static") Text += text(Child);
  return Text;
}

// A press that comes before a new window has taken in its activation is
// cancelled by it.
void waitUntilActive(HWND Window) {
  // The focus must be on a child: a window that is in front but has not yet passed the focus to a
  // control does not count as ready.
  const DWORD Thread = GetWindowThreadProcessId(Window, nullptr);
  waitUntil([&] {
    return GetForegroundWindow() == Window && IsChild(Window, focusedControl(Thread));
  });
}

// Hidden counts as gone, matching topWindowsOf, which lists visible windows only.
bool waitUntilGone(HWND Window) {
  return waitUntil([Window] { return !IsWindow(Window) || !IsWindowVisible(Window); });
}

}  // namespace

INPUT keyInput(WORD VirtualKey, bool Up) {
  INPUT Input = {};
  Input.type = INPUT_KEYBOARD;
  Input.ki.wVk = VirtualKey;
  // The scan code travels in the key message beside the virtual key, as it would from a keyboard.
  Input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(VirtualKey, MAPVK_VK_TO_VSC));
  Input.ki.dwFlags = Up ? KEYEVENTF_KEYUP : 0;
  return Input;
}

// Wine shows the Unix root as drive Z:, so "/work/a.char" becomes "Z:\work\a.char". A path that
// does not begin with a slash passes unchanged.
std::string windowsPath(const std::string& Path) {
  if (Path.empty() || Path[0] != '/') return Path;
  std::string Result = "Z:" + Path;
  std::replace(Result.begin(), Result.end(), '/', '\\');
  return Result;
}

std::string programPath() { return windowsPath(VELLUMARK_EXE); }

std::string fixturePath(const std::string& Name) {
  return windowsPath(VELLUMARK_E2E_DATA) + "\\" + Name;
}

std::wstring wide(const std::string& Text) {
  // A byte never makes more than one UTF-16 unit.
  std::wstring Wide(Text.size(), L'\0');
  const int Length = MultiByteToWideChar(CP_ACP, 0, Text.data(), static_cast<int>(Text.size()),
                                         Wide.data(), static_cast<int>(Wide.size()));
  // In a double-byte code page two bytes can make one unit, so the result may be shorter than the
  // room made for it. Empty text converts to length 0 and stays empty.
  Wide.resize(static_cast<size_t>(Length));
  return Wide;
}

// No value means the file could not be opened; an empty file gives an empty string. Binary mode
// keeps "\r\n" as it stands, so tests can compare exact bytes.
std::optional<std::string> readFile(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  if (!File) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& Path, const std::string& Bytes) {
  std::ofstream File(Path, std::ios::binary | std::ios::trunc);
  return static_cast<bool>(File.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size())));
}

// A folder that cannot be read gives an empty list instead of an exception. The names are sorted
// because a directory is listed in no promised order.
std::vector<std::string> filesIn(const std::string& Folder) {
  std::vector<std::string> Names;
  std::error_code Error;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error))
    Names.push_back(Entry.path().filename().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

bool waitUntil(const std::function<bool()>& Condition, int BoundMs) {
  return onscreen::waitUntil(Condition, BoundMs);
}

// The closing backslash lets callers append a file name directly. Run keeps a second program of
// the same test apart: "restarted" adds ".restarted" to the folder name, so starting that program
// does not empty the first one's folder.
std::string testWorkFolder(const std::string& Run) {
  return windowsPath(VELLUMARK_E2E_WORK) + "\\" + testFolderName() + (Run.empty() ? "" : "." + Run) +
         "\\";
}

Program::Program(const std::string& Path, const std::string& Run)
    : Program(Path, Run, std::wstring(), nullptr) {}

Program::Program(const std::string& Arguments, const std::function<void(const Program&)>& Prepare)
    : Program(programPath(), std::string(), wide(Arguments), Prepare) {}

Program::Program(const std::wstring& Arguments, const std::function<void(const Program&)>& Prepare)
    : Program(programPath(), std::string(), Arguments, Prepare) {}

// The order matters: the folder is emptied, the dialog's memory cleared and Prepare run before the
// process exists, so the program finds everything in place at start-up. If the process cannot be
// created the constructor just returns, and waitForExit and the destructor check for the null
// handle.
Program::Program(const std::string& Path, const std::string& Run, const std::wstring& Arguments,
                 const std::function<void(const Program&)>& Prepare)
    : workFolder(testWorkFolder(Run)) {
  std::error_code Error;
  std::filesystem::remove_all(workFolder, Error);
  std::filesystem::create_directories(workFolder, Error);
  // The Open dialog starts in, and under Wine makes current, the folder it
  // was last used in, which would be an earlier test's.
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\ComDlg32");
  // Prepare can use the work folder, but there is no process or window yet.
  if (Prepare) Prepare(*this);

  // The quotes keep a path with spaces together as the first argument. CreateProcessW may write
  // into this buffer, so it has to be a string of our own.
  std::wstring CommandLine = L"\"" + wide(Path) + L"\"";
  if (!Arguments.empty()) CommandLine += L" " + Arguments;
  STARTUPINFOW Startup = {};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Info = {};
  if (!CreateProcessW(wide(Path).c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      wide(workFolder).c_str(), &Startup, &Info))
    return;
  CloseHandle(Info.hThread);
  // Kept open so that the exit code can still be read after the program has ended.
  process = Info.hProcess;
  id = Info.dwProcessId;
}

Program::~Program() {
  if (!process) return;
  // A wait of 0 only asks whether the program still runs.
  if (WaitForSingleObject(process, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process, 1);
    // TerminateProcess returns before the process is gone, and until then its files may stay in
    // use.
    WaitForSingleObject(process, WaitBoundMs);
  }
  CloseHandle(process);
}

// Without As the copy keeps Name, subfolder included. The work folder starts without subfolders,
// so "experience\\vera.char" needs an As such as "Vera.char".
bool Program::copyFixture(const std::string& Name, const std::string& As) const {
  return copyFixture(Name, wide(As.empty() ? Name : As));
}

// The wide form can give the copy a name that the ANSI code page cannot hold. An existing file is
// overwritten.
bool Program::copyFixture(const std::string& Name, const std::wstring& As) const {
  return CopyFileW(wide(fixturePath(Name)).c_str(), (wide(workFolder) + As).c_str(), FALSE) != 0;
}

// Null when the bound passes. Of several windows with the caption, the last one enumerated is
// returned.
HWND Program::waitForWindow(const std::string& Caption, int BoundMs) const {
  HWND Found = nullptr;
  waitUntil(
      [&] {
        for (HWND Window : topWindowsOf(id))
          if (caption(Window) == Caption) Found = Window;
        return Found != nullptr;
      },
      BoundMs);
  return Found;
}

// No value both for a program still running at the bound and for one that never started, so a test
// comparing with exit code 0 fails in either case.
std::optional<DWORD> Program::waitForExit(int BoundMs) const {
  if (!process || WaitForSingleObject(process, static_cast<DWORD>(BoundMs)) != WAIT_OBJECT_0)
    return std::nullopt;
  DWORD Code = 0;
  GetExitCodeProcess(process, &Code);
  return Code;
}

std::vector<HWND> Program::windows() const { return topWindowsOf(id); }

std::string Program::describeWindows() const {
  std::ostringstream Out;
  for (HWND Window : topWindowsOf(id)) Out << "[" << className(Window) << " \"" << caption(Window) << "\"] ";
  return Out.str();
}

// The answer comes once the window's thread is free to take a message, so a handler it was busy in
// has finished. Sent messages overtake posted ones and input, so wait for a visible effect when
// those matter.
bool settle(HWND Window, int BoundMs) {
  DWORD_PTR Result = 0;
  return SendMessageTimeoutA(Window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, BoundMs, &Result) != 0;
}

namespace {

bool waitsForPaint(HWND Window) {
  // FALSE only asks, without erasing anything. Controls have update regions of their own, so they
  // are checked as well as the window.
  if (GetUpdateRect(Window, nullptr, FALSE)) return true;
  const std::vector<HWND> Controls = children(Window);
  return std::any_of(Controls.begin(), Controls.end(),
                     [](HWND Control) { return GetUpdateRect(Control, nullptr, FALSE) != 0; });
}

}  // namespace

bool settleShown(HWND Window, int BoundMs) {
  // A thread takes in the window system's news only once it has nothing
  // left to do, and painting comes last. The program's first rest comes
  // after its start-up has painted the sheet's hundreds of controls.
  DWORD Id = 0;
  GetWindowThreadProcessId(Window, &Id);
  if (HANDLE Process = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, Id)) {
    // After the program's first rest this returns at once, so later calls cost next to nothing.
    WaitForInputIdle(Process, static_cast<DWORD>(BoundMs));
    CloseHandle(Process);
  }
  // Any control may be passed; the check covers its whole top window. The region empties when
  // painting begins, so the closing settle waits for the paint handler itself to finish. Each wait
  // gets the full BoundMs.
  HWND Root = GetAncestor(Window, GA_ROOT);
  return waitUntil([Root] { return !waitsForPaint(Root); }, BoundMs) && settle(Root, BoundMs);
}

std::vector<HWND> children(HWND Window) {
  std::vector<HWND> Found;
  EnumChildWindows(Window, collectChild, reinterpret_cast<LPARAM>(&Found));
  return Found;
}

HWND control(HWND Window, int Id) {
  // GetDlgItem sees direct children only; the loop finds controls nested deeper. Null when no
  // control has the id.
  if (HWND Direct = GetDlgItem(Window, Id)) return Direct;
  for (HWND Child : children(Window))
    if (static_cast<int>(GetWindowLongA(Child, GWL_ID)) == Id) return Child;
  return nullptr;
}

// WM_GETTEXT is sent because GetWindowText does not read a control in another process. A control
// that does not answer in time gives an empty string, just as an empty one does.
std::string text(HWND Control) {
  DWORD_PTR Length = 0;
  if (!SendMessageTimeoutA(Control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, WaitBoundMs, &Length))
    return std::string();
  // One more for the closing null: "Ada" has length 3, needs 4 and copies 3.
  std::vector<char> Buffer(Length + 1, '\0');
  DWORD_PTR Copied = 0;
  if (!SendMessageTimeoutA(Control, WM_GETTEXT, Buffer.size(), reinterpret_cast<LPARAM>(Buffer.data()),
                           SMTO_ABORTIFHUNG, WaitBoundMs, &Copied))
    return std::string();
  return std::string(Buffer.data(), std::min<size_t>(Copied, Buffer.size() - 1));
}

// No answer in time leaves State at 0, which reads as not checked.
bool isChecked(HWND Control) {
  DWORD_PTR State = 0;
  SendMessageTimeoutA(Control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, WaitBoundMs, &State);
  return State == BST_CHECKED;
}

// Relies on the run's control ids being consecutive.
std::vector<bool> checkedRun(HWND Window, int FirstId, int Count) {
  std::vector<bool> States;
  for (int Index = 0; Index < Count; ++Index) States.push_back(isChecked(control(Window, FirstId + Index)));
  return States;
}

// The pattern to compare checkedRun with: filledRun(2, 5) is two true and three false. Filled
// beyond Count fills the whole run.
std::vector<bool> filledRun(int Filled, int Count) {
  std::vector<bool> Dots(static_cast<size_t>(Count), false);
  for (int Index = 0; Index < Filled && Index < Count; ++Index) Dots[static_cast<size_t>(Index)] = true;
  return Dots;
}

bool showsText(HWND Control, const std::string& Expected) {
  const bool Showing = waitUntil([&] { return text(Control) == Expected; });
  EXPECT_TRUE(Showing) << "shows \"" << text(Control) << "\", not \"" << Expected << "\"";
  return Showing;
}

bool runShows(HWND Window, int FirstId, int Count, int Dots) {
  const bool Showing = waitUntil([&] { return checkedRun(Window, FirstId, Count) == filledRun(Dots, Count); });
  EXPECT_TRUE(Showing) << "the run at " << FirstId << " is not " << Dots;
  return Showing;
}

void focus(HWND Control) {
  const DWORD Own = GetCurrentThreadId();
  const DWORD Target = GetWindowThreadProcessId(Control, nullptr);
  // Attaching to the program's input clears its key state, so a Shift
  // typed just before and not handled yet would be lost.
  if (focusedControl(Target) == Control && GetForegroundWindow() == GetAncestor(Control, GA_ROOT))
    return;
  // SetFocus works only on windows sharing the caller's input queue, so the two threads are joined
  // for these calls and parted again right after.
  AttachThreadInput(Own, Target, TRUE);
  SetForegroundWindow(GetAncestor(Control, GA_ROOT));
  SetFocus(Control);
  AttachThreadInput(Own, Target, FALSE);
  waitUntil([&] { return focusedControl(Target) == Control; });
}

namespace {

// Brings the control's window forward and the pointer onto the control,
// ready for a press there; answers where.
POINT readyToPress(HWND Control) {
  HWND Root = GetAncestor(Control, GA_ROOT);
  const DWORD Target = GetWindowThreadProcessId(Control, nullptr);
  const DWORD Own = GetCurrentThreadId();
  AttachThreadInput(Own, Target, TRUE);
  SetForegroundWindow(Root);
  AttachThreadInput(Own, Target, FALSE);
  // Without a window manager nothing raises the window that becomes active.
  SetWindowPos(Root, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  const POINT Centre = centreOf(Control);
  // Activation reaches the window's thread after the foreground has moved,
  // and a press that comes before it has put its focus back is cancelled;
  // after another window closed, the activation can change more than once.
  waitUntilSteady([&] {
    // The window in front, the focus inside it and nothing covering the control's centre must all
    // hold together.
    HWND Focus = focusedControl(Target);
    return GetForegroundWindow() == Root && (Focus == Root || IsChild(Root, Focus)) &&
           WindowFromPoint(Centre) == Control;
  });
  movePointerTo(Centre);
  // A window just shown takes in the window system's news, a press among
  // them, only once it has painted; see settleShown.
  settleShown(Root);
  return Centre;
}

}  // namespace

// Returns once the press is sent, not when it is handled, so callers wait for the effect they
// expect.
void click(HWND Control) { pressLeftButton(readyToPress(Control)); }

// A standard button acts only when the release falls on it, so this presses without triggering it.
// The pointer has to arrive over Onto before the release is sent.
void dragOff(HWND Control, HWND Onto) {
  sendMouse(MOUSEEVENTF_LEFTDOWN, readyToPress(Control));
  const POINT Release = centreOf(Onto);
  movePointerTo(Release);
  sendMouse(MOUSEEVENTF_LEFTUP, Release);
}

// Presses at the control's place without raising its window or waiting for it to be ready.
// WindowFromPoint never answers a disabled control, so click would wait out its bound on one.
void clickRegardless(HWND Control) {
  const POINT Centre = centreOf(Control);
  movePointerTo(Centre);
  pressLeftButton(Centre);
}

// Posted, not sent: a button that opens a modal box would hold a sent message until that box
// closed.
void pressButton(HWND Button) { PostMessageA(Button, BM_CLICK, 0, 0); }

void typeText(HWND Control, const std::string& Text) {
  focus(Control);
  // A Shift is held across two keys; see settleShown.
  HWND Root = GetAncestor(Control, GA_ROOT);
  waitUntilActive(Root);
  settleShown(Root);
  std::vector<INPUT> Inputs;
  for (char Character : Text) appendCharacter(Inputs, Character);
  sendInputs(Inputs);
}

// The edit must end up showing exactly Text, so it has to start empty or with all its text
// selected.
void typeInto(HWND Window, int Id, const std::string& Text) {
  HWND Edit = control(Window, Id);
  typeText(Edit, Text);
  EXPECT_TRUE(waitUntil([&] { return text(Edit) == Text; }))
      << "edit " << Id << " shows \"" << text(Edit) << "\"";
}

// For a click that leaves the button checked; one that clears it would fail here.
void checkByClick(HWND Window, int Id) {
  HWND Button = control(Window, Id);
  click(Button);
  EXPECT_TRUE(waitUntil([&] { return isChecked(Button); })) << "button " << Id;
}

void pressKey(HWND Control, WORD VirtualKey) {
  focus(Control);
  std::vector<INPUT> Inputs = {keyInput(VirtualKey, false), keyInput(VirtualKey, true)};
  sendInputs(Inputs);
}

MessageBoxSeen waitForMessageBox(const Program& Running, int BoundMs) {
  MessageBoxSeen Seen;
  waitUntil(
      [&] {
        for (HWND Window : topWindowsOf(Running.processId()))
          if (isMessageBox(Window)) Seen.window = Window;
        return Seen.window != nullptr;
      },
      BoundMs);
  // With no box, window stays null and the other fields are not filled in. A box whose text stays
  // empty is still returned after the shorter wait.
  if (Seen.window) {
    Seen.owner = GetWindow(Seen.window, GW_OWNER);
    Seen.caption = caption(Seen.window);
    // The box may still be filling in its text when it first shows.
    waitUntil([&] { return !(Seen.text = messageText(Seen.window)).empty(); }, 1000);
  }
  return Seen;
}

// False when there is no box, when it lacks the button, or when it stays open. BM_CLICK may go
// unheard in a dialog that is not active, hence the wait before it.
bool answer(const MessageBoxSeen& Box, int ButtonId) {
  HWND Button = Box.window ? GetDlgItem(Box.window, ButtonId) : nullptr;
  if (!Button) return false;
  waitUntilActive(Box.window);
  pressButton(Button);
  return waitUntilGone(Box.window);
}

HWND answerRestoreOffer(const Program& Running, const std::string& Shown, int Answer) {
  const MessageBoxSeen Box = waitForMessageBox(Running);
  EXPECT_TRUE(Box.window) << "no box; windows: " << Running.describeWindows();
  EXPECT_EQ(Box.caption, "Vellumark");
  // The bound of 0 asks about this moment only: the sheet must not be up while the box is.
  EXPECT_FALSE(Running.waitForWindow(SheetCaption, 0)) << "the sheet waits for the answer";
  const std::string Start = "Vellumark closed without saving the changes to " + Shown + " (";
  const std::string End = "). Restore them?";
  EXPECT_EQ(Box.text.find(Start), 0u) << Box.text;
  // What stands between the brackets is not compared, only that something does. The size check
  // comes first because the subtraction would wrap round on a text shorter than End.
  EXPECT_TRUE(Box.text.size() > Start.size() + End.size() &&
              Box.text.compare(Box.text.size() - End.size(), End.size(), End) == 0)
      << Box.text;
  if (!answer(Box, Answer)) return nullptr;
  return startSheet(Running);
}

// Null has already been recorded as a failure, but the test runs on, so callers assert on the
// result.
HWND startSheet(const Program& Running) {
  EXPECT_TRUE(Running.started());
  HWND Sheet = Running.waitForWindow(SheetCaption);
  EXPECT_NE(Sheet, nullptr) << Running.describeWindows();
  return Sheet;
}

bool answerSavePrompt(const Program& Running, HWND Sheet, int Button, const std::string& Caption) {
  const MessageBoxSeen Box = waitForMessageBox(Running);
  if (!Box.window) {
    ADD_FAILURE() << "no save prompt; windows: " << Running.describeWindows();
    return false;
  }
  // These checks do not end the function, so a box with the wrong words is still answered and does
  // not keep the sheet blocked.
  EXPECT_EQ(Box.caption, Caption);
  EXPECT_EQ(Box.text, "Character sheet changed, Save?");
  EXPECT_EQ(Box.owner, Sheet) << "the prompt belongs to the sheet";
  return answer(Box, Button);
}

// Texts must be in the order the boxes appear. Each answer waits for its box to vanish, or the
// next search could find the same box again.
bool answerReadErrors(const Program& Running, HWND Sheet, const std::vector<std::string>& Texts) {
  for (const std::string& Expected : Texts) {
    const MessageBoxSeen Box = waitForMessageBox(Running);
    if (!Box.window) {
      ADD_FAILURE() << "no box with: " << Expected << "; windows: " << Running.describeWindows();
      return false;
    }
    EXPECT_EQ(Box.caption, "File Read Error");
    EXPECT_EQ(Box.text, Expected);
    EXPECT_EQ(Box.owner, nullptr);
    // A box without an owner need not disable the sheet, so this is checked separately.
    EXPECT_FALSE(IsWindowEnabled(Sheet)) << "the sheet takes input under: " << Expected;
    if (!answer(Box, IDOK)) return false;
  }
  return true;
}

HWND openDialogFileNameBox(HWND Dialog) {
  for (HWND Child : children(Dialog))
    if (GetWindowLongA(Child, GWL_ID) == 1148 && className(Child) == "Edit") return Child;
  return nullptr;
}

namespace {

// Waits for the Open dialog, has Fill put the path into its file name box
// and presses Open; false when a step went wrong, each reported as a test
// failure.
bool openThrough(const Program& Running, const std::function<bool(HWND FileName)>& Fill) {
  HWND Dialog = Running.waitForWindow("Open");
  if (!Dialog) {
    ADD_FAILURE() << "no Open dialog; windows: " << Running.describeWindows();
    return false;
  }
  HWND FileName = nullptr;
  // The dialog can be visible before its controls exist, so the box is polled for.
  if (!waitUntil([&] { return (FileName = openDialogFileNameBox(Dialog)) != nullptr; })) {
    ADD_FAILURE() << "the Open dialog has no file name box";
    return false;
  }
  if (!settleShown(Dialog)) {
    ADD_FAILURE() << "the Open dialog did not finish showing";
    return false;
  }
  // Fill reports its own failure; the dialog is then left open.
  if (!Fill(FileName)) return false;
  pressButton(GetDlgItem(Dialog, IDOK));
  if (!waitUntilGone(Dialog)) {
    ADD_FAILURE() << "the Open dialog stayed; windows: " << Running.describeWindows();
    return false;
  }
  return true;
}

}  // namespace

bool openFile(const Program& Running, const std::string& Path) {
  return openThrough(Running, [&](HWND FileName) {
    // Selects what the box holds, so that the typed path replaces it.
    SendMessageA(FileName, EM_SETSEL, 0, -1);
    typeText(FileName, Path);
    if (!waitUntil([&] { return text(FileName) == Path; })) {
      ADD_FAILURE() << "the file name box shows \"" << text(FileName) << "\"";
      return false;
    }
    return true;
  });
}

// For paths that typeText cannot type, as it takes characters of the ANSI code page only.
bool openFile(const Program& Running, const std::wstring& Path) {
  return openThrough(Running, [&](HWND FileName) {
    // Sent in UTF-16, the text crosses into the dialog's process whole.
    if (!SendMessageW(FileName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Path.c_str()))) {
      ADD_FAILURE() << "the file name box took no text";
      return false;
    }
    return true;
  });
}

// Unlike openThrough it records no failure itself, so the caller has to check the result.
bool cancelOpenFile(const Program& Running) {
  HWND Dialog = Running.waitForWindow("Open");
  if (!Dialog) return false;
  waitUntilActive(Dialog);
  pressButton(GetDlgItem(Dialog, IDCANCEL));
  return waitUntilGone(Dialog);
}

}  // namespace e2e
