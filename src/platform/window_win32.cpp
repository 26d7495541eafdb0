#include "platform/window.h"
#include "platform/ansi_path_win32.h"
#include "platform/library_entry_win32.h"
#include "platform/open_file_win32.h"

#include <cstring>
#include <vector>

namespace platform {

namespace {

HWND hwnd(Window W) { return static_cast<HWND>(W); }

// While a box or dialog is up, no other window of the program takes input:
// a Load or a Close there would change the character under the flow that
// asked. The owner is left to the box, which disables it and enables it
// again before it goes, so that the activation comes back to it.
class OtherWindowsPaused {
 public:
  explicit OtherWindowsPaused(Window Owner) : owner(Owner ? GetAncestor(hwnd(Owner), GA_ROOT) : nullptr) {
    EnumThreadWindows(GetCurrentThreadId(), pause, reinterpret_cast<LPARAM>(this));
  }
  ~OtherWindowsPaused() {
    for (HWND Window : paused) EnableWindow(Window, TRUE);
  }
  OtherWindowsPaused(const OtherWindowsPaused&) = delete;
  OtherWindowsPaused& operator=(const OtherWindowsPaused&) = delete;

 private:
  // Only what it disabled is enabled again: a window paused by a load stays
  // paused.
  static BOOL CALLBACK pause(HWND Window, LPARAM Self) {
    auto& Pause = *reinterpret_cast<OtherWindowsPaused*>(Self);
    if (Window != Pause.owner && IsWindowVisible(Window) && IsWindowEnabled(Window)) {
      EnableWindow(Window, FALSE);
      Pause.paused.push_back(Window);
    }
    return TRUE;
  }

  HWND owner;
  std::vector<HWND> paused;
};

}  // namespace

Window dialogItem(Window Dialog, int32_t Id) {
  if (!Dialog) return nullptr;
  return GetDlgItem(hwnd(Dialog), Id);
}

ControlMap dialogItems(Window Dialog) {
  ControlMap Controls;
  if (!Dialog) return Controls;
  for (HWND Child = GetWindow(hwnd(Dialog), GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
    Controls.emplace(GetDlgCtrlID(Child), Child);
  return Controls;
}

void setCheck(Window Control, bool Checked) {
  SendMessageA(hwnd(Control), BM_SETCHECK, Checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void setText(Window Control, const std::string& Text) {
  SendMessageA(hwnd(Control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str()));
}

std::string controlText(Window Control) {
  const LRESULT Length = Control ? SendMessageA(hwnd(Control), WM_GETTEXTLENGTH, 0, 0) : 0;
  if (Length <= 0) return std::string();
  std::vector<char> Buffer(static_cast<size_t>(Length) + 1, '\0');
  SendMessageA(hwnd(Control), WM_GETTEXT, Buffer.size(), reinterpret_cast<LPARAM>(Buffer.data()));
  Buffer.back() = '\0';  // whatever the control did, the text ends here
  return Buffer.data();
}

MessageAnswer messageBox(Window Owner, const std::string& Text,
                         const std::string& Caption, MessageButtons Buttons) {
  const OtherWindowsPaused Paused(Owner);
  return static_cast<MessageAnswer>(
      MessageBoxA(hwnd(Owner), Text.c_str(), Caption.c_str(), Buttons));
}

OPENFILENAMEW characterFileSettings(HWND Owner, bool MustExist, wchar_t (&Path)[MAX_PATH]) {
  OPENFILENAMEW Settings = {};
  // The size of the record as Windows 95 and NT 4 knew it; every later
  // Windows accepts it and it leaves the newer members out.
  Settings.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  Settings.hwndOwner = Owner;
  Settings.lpstrFilter = L"char\0*.char\0";
  Settings.lpstrFile = Path;
  Settings.nMaxFile = MAX_PATH;
  Settings.Flags = MustExist ? OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST : 0;
  return Settings;
}

namespace {

// The common dialogs' library, loaded at the first Open dialog: imported,
// it and the printing libraries it brings would load at every start.
decltype(&GetOpenFileNameW) openFileDialog() {
  static const auto Dialog = libraryEntry<decltype(&GetOpenFileNameW)>("comdlg32.dll", "GetOpenFileNameW");
  return Dialog;
}

}  // namespace

std::optional<std::string> chooseCharacterFile(Window Owner, bool MustExist) {
  // The ANSI dialog would hand back a look-alike of a name it cannot hold.
  wchar_t Path[MAX_PATH] = {};
  OPENFILENAMEW Settings = characterFileSettings(hwnd(Owner), MustExist, Path);
  const auto Dialog = openFileDialog();
  const OtherWindowsPaused Paused(Owner);
  if (!Dialog || Dialog(&Settings) != 1) return std::nullopt;
  Path[MAX_PATH - 1] = L'\0';
  return ansiPath(Path);
}

bool isLeadByte(char Byte) { return IsDBCSLeadByte(static_cast<BYTE>(Byte)) != 0; }

Window findTopWindow(const std::string& ClassName, const std::string& Title) {
  return FindWindowA(ClassName.c_str(), Title.c_str());
}

namespace {

BOOL CALLBACK collectWindow(HWND Found, LPARAM Windows) {
  reinterpret_cast<std::vector<Window>*>(Windows)->push_back(Found);
  return TRUE;
}

// Another program may hold the clipboard open for a moment (a clipboard
// manager reading it); a Cast waits that out rather than being lost.
bool openClipboardPatiently(HWND Owner) {
  constexpr int Attempts = 25;
  constexpr DWORD PauseMs = 20;
  for (int Attempt = 0; Attempt < Attempts; ++Attempt) {
    if (OpenClipboard(Owner)) return true;
    Sleep(PauseMs);
  }
  return false;
}

}  // namespace

std::vector<Window> topWindows() {
  std::vector<Window> Windows;
  EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&Windows));
  return Windows;
}

std::vector<Window> childWindows(Window Parent) {
  std::vector<Window> Windows;
  EnumChildWindows(hwnd(Parent), collectWindow, reinterpret_cast<LPARAM>(&Windows));
  return Windows;
}

int32_t controlId(Window Control) { return GetWindowLongA(hwnd(Control), GWL_ID); }

std::string className(Window Target) {
  // A class name has at most 256 characters.
  char Name[257] = {};
  const int Length = GetClassNameA(hwnd(Target), Name, sizeof Name);
  return std::string(Name, Length > 0 ? static_cast<size_t>(Length) : 0);
}

// GetWindowTextA reads the title the window system keeps for another
// program's window; only for a window of this program does it ask.
std::string windowTitle(Window Target) {
  const int Length = GetWindowTextLengthA(hwnd(Target));
  if (Length <= 0) return std::string();
  std::vector<char> Title(static_cast<size_t>(Length) + 1, '\0');
  const int Copied = GetWindowTextA(hwnd(Target), Title.data(), Length + 1);
  return std::string(Title.data(), Copied > 0 ? static_cast<size_t>(Copied) : 0);
}

bool windowExists(Window Target) { return IsWindow(hwnd(Target)) != 0; }

bool sendTextWithin(Window Control, const std::string& Text, uint32_t BoundMs) {
  DWORD_PTR Answer = FALSE;
  return SendMessageTimeoutA(hwnd(Control), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str()),
                             SMTO_ABORTIFHUNG, BoundMs, &Answer) != 0 &&
         Answer != FALSE;
}

bool putOnClipboard(Window Owner, const std::string& Text) {
  if (!openClipboardPatiently(hwnd(Owner))) return false;
  EmptyClipboard();
  const size_t Size = Text.size() + 1;
  HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, Size);
  void* Bytes = Block ? GlobalLock(Block) : nullptr;
  if (Bytes) {
    std::memcpy(Bytes, Text.c_str(), Size);
    GlobalUnlock(Block);
    // The clipboard owns the block only once it took it.
    if (SetClipboardData(CF_TEXT, Block)) Block = nullptr;
  }
  const bool Taken = Block == nullptr;
  if (Block) GlobalFree(Block);
  CloseClipboard();
  return Taken;
}

}  // namespace platform
