/*
 * Drives the program's windows from another process, with simulated input, and reads the outcome
 * back from its controls. A typical helper focuses a control, sends keys and then polls with
 * waitUntil until the control shows the result, so false usually means that the time ran out. Keys
 * go to whatever has the focus and not to a named window, so focus has to come before pressChord.
 * Lists and combo boxes share itemTexts for reading and stepTo for choosing, and the rote helpers
 * are built from these. The clipboard helpers open and close the clipboard within one call, and
 * OpenRpg owns a second process for as long as the object lives.
 */
#include "rotes_window.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <algorithm>
#include <cstring>

namespace e2e {

namespace {

// Asks a control of the program; a program that stopped answering gives 0.
LRESULT ask(HWND Window, UINT Message, WPARAM First = 0, LPARAM Second = 0) {
  // A caller cannot tell a timeout from a control that really answered 0.
  DWORD_PTR Result = 0;
  if (!SendMessageTimeoutA(Window, Message, First, Second, SMTO_ABORTIFHUNG, WaitBoundMs,
                           &Result))
    return 0;
  return static_cast<LRESULT>(Result);
}

// Asked in UTF-16 and turned back into the ANSI code page: Wine hands the
// text of a list item to another process in UTF-16 even when asked in ANSI.
std::vector<std::string> itemTexts(HWND Control, UINT CountMessage, UINT LengthMessage,
                                   UINT TextMessage) {
  std::vector<std::string> Texts;
  // A control that answers with the error value -1 gives no turns of the loop and so an empty
  // result.
  const auto Count = static_cast<int>(ask(Control, CountMessage));
  for (int Index = 0; Index < Count; ++Index) {
    const auto Length = static_cast<int>(ask(Control, LengthMessage, Index));
    // Room for the text and its terminator: a length of 5 makes 6 characters. A length of -1, the
    // error answer, counts as 0 and still leaves a valid buffer of one.
    std::wstring Wide(static_cast<size_t>(std::max(Length, 0)) + 1, L'\0');
    DWORD_PTR Copied = 0;
    // The system carries the buffer between the processes for these standard messages, so a
    // pointer into this process works.
    SendMessageTimeoutW(Control, TextMessage, Index, reinterpret_cast<LPARAM>(Wide.data()),
                        SMTO_ABORTIFHUNG, WaitBoundMs, &Copied);
    // The length message may report more than the text really has, so the string is cut at its
    // terminator.
    Wide.resize(wcsnlen(Wide.c_str(), Wide.size()));
    // Two bytes for each UTF-16 unit suffice for a double-byte code page; the string is then cut
    // to the bytes written. For an empty line the conversion returns 0 and the text stays empty.
    std::string Text(Wide.size() * 2, '\0');
    Text.resize(static_cast<size_t>(WideCharToMultiByte(CP_ACP, 0, Wide.data(),
                                                        static_cast<int>(Wide.size()),
                                                        Text.data(),
                                                        static_cast<int>(Text.size()),
                                                        nullptr, nullptr)));
    Texts.push_back(Text);
  }
  return Texts;
}

// Home, then Down Index times, in a focused list or drop-down list.
void stepTo(HWND Control, int Index) {
  // Home gives a known starting point whatever was selected before, so Index 0 needs no Down at
  // all.
  focus(Control);
  pressChord({VK_HOME});
  for (int Step = 0; Step < Index; ++Step) pressChord({VK_DOWN});
}

}  // namespace

bool moveWindow(HWND Window, POINT To) {
  // The zero width and height are ignored because of SWP_NOSIZE, and SWP_NOACTIVATE leaves the
  // active window as it is.
  SetWindowPos(Window, nullptr, To.x, To.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return waitUntil([&] {
    RECT Box = {};
    return GetWindowRect(Window, &Box) && Box.left == To.x && Box.top == To.y;
  });
}

HWND openFromSheet(const Program& Running, HWND Sheet, int ButtonId, const std::string& Caption,
                   POINT To) {
  click(control(Sheet, ButtonId));
  HWND Window = Running.waitForWindow(Caption);
  // Null also covers a window that appeared but could not be moved or did not settle; it is then
  // left open.
  return Window && moveWindow(Window, To) && settle(Window) ? Window : nullptr;
}

namespace {

struct CaptionCount {
  DWORD process;
  std::string caption;
  int count;
};

// Returns TRUE even after a match, since FALSE would end the enumeration and leave further windows
// uncounted.
BOOL CALLBACK countCaptioned(HWND Window, LPARAM Param) {
  auto* Search = reinterpret_cast<CaptionCount*>(Param);
  DWORD Process = 0;
  GetWindowThreadProcessId(Window, &Process);
  char Title[256] = {};
  GetWindowTextA(Window, Title, sizeof Title);
  if (Process == Search->process && IsWindowVisible(Window) && Search->caption == Title)
    ++Search->count;
  return TRUE;
}

}  // namespace

int countWindows(const Program& Running, const std::string& Caption) {
  CaptionCount Search{Running.processId(), Caption, 0};
  EnumWindows(countCaptioned, reinterpret_cast<LPARAM>(&Search));
  return Search.count;
}

bool closeWindow(HWND Window, int CloseId) {
  click(control(Window, CloseId));
  // Waits for the window to be destroyed, so one that is merely hidden does not count as closed.
  return waitUntil([Window] { return !IsWindow(Window); });
}

namespace {

HWND childOfClass(HWND Window, int Id, const std::string& Class) {
  for (HWND Child : children(Window))
    if (GetWindowLongA(Child, GWL_ID) == Id && className(Child) == Class) return Child;
  return nullptr;
}

// What the Open dialog showed when a step gave up, for the failure message.
std::string describeOpenDialog(const Program& Running, HWND Dialog, HWND LookIn, HWND FileName) {
  // The dialog may have vanished by the time a step gives up, so its handle is checked before its
  // visibility is told.
  std::string Seen = IsWindow(Dialog) ? (IsWindowVisible(Dialog) ? "dialog shown" : "dialog hidden")
                                      : "dialog gone";
  if (LookIn) Seen += "; Look in \"" + text(LookIn) + "\"";
  if (FileName) Seen += "; file name \"" + text(FileName) + "\"";
  HWND Focus = focusedControl(Dialog);
  Seen += "; focus " + (Focus ? className(Focus) + " " + std::to_string(GetWindowLongA(Focus, GWL_ID))
                              : std::string("none"));
  return Seen + "; windows: " + Running.describeWindows();
}

}  // namespace

bool openInWorkFolder(const Program& Running, const std::string& Name) {
  HWND Dialog = Running.waitForWindow("Open");
  if (!Dialog) {
    ADD_FAILURE() << "no Open dialog; windows: " << Running.describeWindows();
    return false;
  }
  const int LookInId = 1137;
  HWND FileName = nullptr;
  // The box is looked up anew on each try, as the dialog can exist before its controls do; the
  // last handle found is kept for the steps below.
  if (!waitUntil([&] { return (FileName = openDialogFileNameBox(Dialog)) != nullptr; })) {
    ADD_FAILURE() << "no file name box; " << describeOpenDialog(Running, Dialog, nullptr, nullptr);
    return false;
  }
  HWND LookIn = childOfClass(Dialog, LookInId, "ComboBox");
  // Typed into while it still paints, the path could lose a Shift.
  if (!settleShown(Dialog)) {
    ADD_FAILURE() << "still showing; " << describeOpenDialog(Running, Dialog, LookIn, FileName);
    return false;
  }
  const std::string Folder = Running.folder();
  // Expects the folder to end in a backslash and drops it. "C:\work\run\" gives the path
  // "C:\work\run" and the folder name "run", which is what Look in shows.
  const std::string Path = Folder.substr(0, Folder.size() - 1);
  const std::string FolderName = Path.substr(Path.find_last_of('\\') + 1);
  if (!replaceText(FileName, Folder)) {
    ADD_FAILURE() << "typing the folder; " << describeOpenDialog(Running, Dialog, LookIn, FileName);
    return false;
  }
  // With a folder in the box, Enter goes there and leaves the dialog open. The file name is typed
  // only once Look in shows the change, or it could be opened in the old folder.
  pressKey(FileName, VK_RETURN);
  if (!waitUntil([&] { return text(LookIn) == FolderName; })) {
    ADD_FAILURE() << "going to " << FolderName << "; "
                  << describeOpenDialog(Running, Dialog, LookIn, FileName);
    return false;
  }
  if (!replaceText(FileName, Name)) {
    ADD_FAILURE() << "typing " << Name << "; " << describeOpenDialog(Running, Dialog, LookIn, FileName);
    return false;
  }
  pressButton(GetDlgItem(Dialog, IDOK));
  // The dialog goes away only when the choice is accepted; if it stays up, the wait runs out and
  // this counts as a failure.
  if (!waitUntil([Dialog] { return !IsWindow(Dialog); })) {
    ADD_FAILURE() << "opening " << Name << "; " << describeOpenDialog(Running, Dialog, LookIn, FileName);
    return false;
  }
  return true;
}

void expectClosedByALoad(const Program& Running, HWND Sheet, HWND Window) {
  // The file must be in the working folder before the dialog looks for it. A failed ASSERT leaves
  // only this function, so the calling test goes on.
  ASSERT_TRUE(Running.copyFixture("experience\\xan.char", "Xan.char"));
  click(control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(openInWorkFolder(Running, "Xan.char"));
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(Window); })) << Running.describeWindows();
  EXPECT_EQ(text(control(Sheet, IDC_IDENTITY_NAME)), "Xan");
}

namespace {

std::string narrowed(BSTR Text) {
  // Given -1, the call counts the terminator too: "Xan" gives 4, and pop_back takes it off again.
  // If the conversion fails with 0, one byte is still made and removed, giving an empty string.
  const int Size = WideCharToMultiByte(CP_ACP, 0, Text, -1, nullptr, 0, nullptr, nullptr);
  std::string Bytes(static_cast<size_t>(std::max(Size, 1)), '\0');
  WideCharToMultiByte(CP_ACP, 0, Text, -1, Bytes.data(), Size, nullptr, nullptr);
  Bytes.pop_back();
  return Bytes;
}

// The lines as a screen reader hears them: the names of the list's
// children, which must be as many as the list's lines. A child without a
// name is a test failure.
std::vector<std::string> heardLines(HWND List) {
  std::vector<std::string> Lines;
  const HRESULT Started = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  IAccessible* Object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(List, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&Object)))) {
    ADD_FAILURE() << "no accessible object for the list";
  } else {
    LONG Count = 0;
    if (Object->get_accChildCount(&Count) != S_OK || Count != ask(List, LB_GETCOUNT))
      ADD_FAILURE() << "the list tells " << Count << " children for " << ask(List, LB_GETCOUNT) << " lines";
    // Child ids start at 1, because 0 means the list itself.
    for (LONG Child = 1; Child <= Count; ++Child) {
      VARIANT Which;
      VariantInit(&Which);
      Which.vt = VT_I4;
      Which.lVal = Child;
      BSTR Name = nullptr;
      if (Object->get_accName(Which, &Name) != S_OK || !Name) {
        ADD_FAILURE() << "line " << Child << " has no name";
        // An empty entry holds the place, so later lines keep their index.
        Lines.emplace_back();
        continue;
      }
      Lines.push_back(narrowed(Name));
      // The name belongs to the caller and is freed once copied.
      SysFreeString(Name);
    }
    Object->Release();
  }
  // Only a successful start may be balanced, and S_FALSE, for COM already running on this thread,
  // counts as one. The object is released before this.
  if (SUCCEEDED(Started)) CoUninitialize();
  return Lines;
}

}  // namespace

std::vector<std::string> listLines(HWND List) {
  // A list that draws its lines itself holds no text to ask for.
  const LONG Style = GetWindowLongA(List, GWL_STYLE);
  if ((Style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) && !(Style & LBS_HASSTRINGS)) return heardLines(List);
  return itemTexts(List, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
}

std::vector<std::string> comboEntries(HWND Combo) {
  return itemTexts(Combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

int selectedLine(HWND List) { return static_cast<int>(ask(List, LB_GETCURSEL)); }

bool pick(HWND Combo, const std::string& Choice) {
  // The place in this vector is the number of Downs to press, so a sorted list needs no special
  // care. Among equal entries the first is taken.
  const std::vector<std::string> Entries = comboEntries(Combo);
  const auto Found = std::find(Entries.begin(), Entries.end(), Choice);
  if (Found == Entries.end()) return false;
  // Stepping passes the choice only at its end, unless it is shown already.
  if (text(Combo) == Choice) return true;
  stepTo(Combo, static_cast<int>(Found - Entries.begin()));
  return waitUntil([&] { return text(Combo) == Choice; });
}

bool selectLine(HWND List, int Index) {
  if (selectedLine(List) == Index) return true;
  stepTo(List, Index);
  return waitUntil([&] { return selectedLine(List) == Index; });
}

bool replaceText(HWND Edit, const std::string& Text) {
  // Text that is already right sends no keys, so the program sees no edit and the focus does not
  // move.
  if (text(Edit) == Text) return true;
  focus(Edit);
  // Shift+Home holds a Shift across a key, as typing does.
  settleShown(Edit);
  pressChord({VK_END});
  pressChord({VK_SHIFT, VK_HOME});
  // Typing replaces the selection, but with nothing to type the selected text has to be deleted
  // explicitly.
  if (Text.empty())
    pressChord({VK_DELETE});
  else
    typeText(Edit, Text);
  return waitUntil([&] { return text(Edit) == Text; });
}

// Keys are released in the reverse order: Shift and Home go Shift down, Home down, Home up, Shift
// up. One SendInput call keeps other input from getting in between.
void pressChord(const std::vector<WORD>& Keys) {
  std::vector<INPUT> Inputs;
  for (WORD Key : Keys) Inputs.push_back(keyInput(Key, false));
  for (auto Key = Keys.rbegin(); Key != Keys.rend(); ++Key) Inputs.push_back(keyInput(*Key, true));
  SendInput(static_cast<UINT>(Inputs.size()), Inputs.data(), sizeof(INPUT));
}

HWND focusedControl(HWND Window) {
  GUITHREADINFO Info = {};
  Info.cbSize = sizeof Info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(Window, nullptr), &Info)) return nullptr;
  return Info.hwndFocus;
}

// A miss does not stop the walk. The next Tab starts from wherever the focus really is, so one
// wrong step can make the later ones fail too.
void expectTabWalk(HWND Window, const std::vector<int>& Order) {
  for (int Id : Order) {
    pressChord({VK_TAB});
    EXPECT_TRUE(waitUntil([&] { return focusedControl(Window) == GetDlgItem(Window, Id); }))
        << "Tab to " << Id << ", at " << GetDlgCtrlID(focusedControl(Window));
  }
}

namespace {

// The clipboard is open to one program at a time; the one under test may
// hold it for a moment.
bool openClipboard() {
  return waitUntil([] { return OpenClipboard(nullptr) != 0; }, 2000);
}

}  // namespace

std::optional<std::string> clipboardText() {
  if (!openClipboard()) return std::nullopt;
  std::optional<std::string> Text;
  if (HANDLE Data = GetClipboardData(CF_TEXT)) {
    if (const auto* Bytes = static_cast<const char*>(GlobalLock(Data))) {
      // The block may be larger than its text, so the search for the terminator is bounded by the
      // block's size. The handle stays the clipboard's and is unlocked, not freed.
      Text = std::string(Bytes, strnlen(Bytes, GlobalSize(Data)));
      GlobalUnlock(Data);
    }
  }
  CloseClipboard();
  return Text;
}

// Sequence must be read before the action that changes the clipboard; read afterwards, it would
// already be the new number and the wait would run out.
std::optional<std::string> clipboardTextAfter(DWORD Sequence) {
  if (!waitUntil([Sequence] { return GetClipboardSequenceNumber() != Sequence; }))
    return std::nullopt;
  return clipboardText();
}

bool setClipboardText(const std::string& Text) {
  if (!openClipboard()) return false;
  EmptyClipboard();
  // The clipboard takes movable memory only, and CF_TEXT needs the terminating zero, hence the
  // extra byte.
  HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
  bool Placed = false;
  if (Block) {
    std::memcpy(GlobalLock(Block), Text.c_str(), Text.size() + 1);
    GlobalUnlock(Block);
    Placed = SetClipboardData(CF_TEXT, Block) != nullptr;
    // Once placed, the block belongs to the system; it is freed here only when that failed.
    if (!Placed) GlobalFree(Block);
  }
  CloseClipboard();
  return Placed;
}

// Started here rather than as a harness Program, which would empty the
// working folder of the program under test.
OpenRpg::OpenRpg() {
  const std::string Path = windowsPath(OPENRPG_STANDIN_EXE);
  // CreateProcessA takes the command line as a writable buffer, and the quotes keep a path with
  // spaces in one piece.
  std::string CommandLine = "\"" + Path + "\" --v163";
  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Info = {};
  if (!CreateProcessA(Path.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &Startup, &Info))
    return;
  CloseHandle(Info.hThread);
  // Kept before any waiting, so the destructor ends the process even if it never gets ready. On
  // each early return input stays null.
  process = Info.hProcess;
  // The ready window is titled with the process id, so one left by another instance is not
  // mistaken for this one.
  const std::string Ready = std::to_string(Info.dwProcessId);
  if (!waitUntil([&] { return FindWindowA("OpenRpgStandinReady", Ready.c_str()) != nullptr; }))
    return;
  HWND Main = FindWindowA("wxWindowClass", "OpenRPG v1.6.3");
  // Right of the sheet, clear of the program's windows.
  if (Main && moveWindow(Main, {1000, 0})) input = control(Main, -226);
}

OpenRpg::~OpenRpg() {
  if (!process) return;
  TerminateProcess(process, 0);
  // TerminateProcess returns before the process is gone; waiting keeps its windows from being
  // found by whatever starts next.
  WaitForSingleObject(process, WaitBoundMs);
  CloseHandle(process);
}

bool enterRote(HWND Rotes, const RoteInput& Rote) {
  // Stops at the first piece that fails. Empty pickers are skipped, but an empty name or empty
  // notes still go to replaceText, which clears the edit.
  return (Rote.dots.empty() || pick(control(Rotes, IDC_ROTES_DOTS), Rote.dots)) &&
         replaceText(control(Rotes, IDC_ROTES_NAME), Rote.name) &&
         (Rote.attribute.empty() || pick(control(Rotes, IDC_ROTES_ATTRIBUTE), Rote.attribute)) &&
         (Rote.skill.empty() || pick(control(Rotes, IDC_ROTES_SKILL), Rote.skill)) &&
         (Rote.arcanum.empty() || pick(control(Rotes, IDC_ROTES_ARCANUM), Rote.arcanum)) &&
         replaceText(control(Rotes, IDC_ROTES_NOTES), Rote.notes);
}

// Expected is the whole list after the addition, in the order shown. It must differ from the list
// before, or the wait would end before the click has taken effect.
bool addRote(HWND Rotes, const RoteInput& Rote, const std::vector<std::string>& Expected) {
  if (!enterRote(Rotes, Rote)) return false;
  click(control(Rotes, IDC_ROTES_ADD));
  return waitUntil([&] { return listLines(control(Rotes, IDC_ROTES_LIST)) == Expected; });
}

}  // namespace e2e
