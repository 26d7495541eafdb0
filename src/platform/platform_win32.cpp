#include "platform/platform.h"
#include "platform/open_file_win32.h"

#include <io.h>

#include <cstring>
#include <vector>

namespace platform {

namespace {
HWND hwnd(Window W) { return static_cast<HWND>(W); }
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

bool isChecked(Window Control) {
  return SendMessageA(hwnd(Control), BM_GETCHECK, 0, 0) == BST_CHECKED;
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

void setTakesInput(Window Target, bool Takes) { EnableWindow(hwnd(Target), Takes); }

void bringToFront(Window Target) {
  SetForegroundWindow(hwnd(Target));
  BringWindowToTop(hwnd(Target));
}

MessageAnswer messageBox(Window Owner, const std::string& Text,
                         const std::string& Caption, MessageButtons Buttons) {
  return static_cast<MessageAnswer>(
      MessageBoxA(hwnd(Owner), Text.c_str(), Caption.c_str(), Buttons));
}

OPENFILENAMEA characterFileSettings(HWND Owner, bool MustExist, char (&Path)[MAX_PATH]) {
  OPENFILENAMEA Settings = {};
  // The size of the record as Windows 95 and NT 4 knew it; every later
  // Windows accepts it and it leaves the newer members out.
  Settings.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  Settings.hwndOwner = Owner;
  Settings.lpstrFilter = "char\0*.char\0";
  Settings.lpstrFile = Path;
  Settings.nMaxFile = MAX_PATH;
  Settings.Flags = MustExist ? OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST : 0;
  return Settings;
}

std::optional<std::string> chooseCharacterFile(Window Owner, bool MustExist) {
  char Path[MAX_PATH] = {};
  OPENFILENAMEA Settings = characterFileSettings(hwnd(Owner), MustExist, Path);
  if (GetOpenFileNameA(&Settings) != 1) return std::nullopt;
  return std::string(Path, strnlen(Path, sizeof Path));
}

std::string enterFolderOf(const std::string& Path) {
  char* Name = nullptr;
  const DWORD Length = GetFullPathNameA(Path.c_str(), 0, nullptr, nullptr);
  if (Length == 0) return Path;
  std::vector<char> Full(Length, '\0');
  if (GetFullPathNameA(Path.c_str(), Length, Full.data(), &Name) == 0 || !Name) return Path;
  const std::string Absolute(Full.data());
  SetCurrentDirectoryA(Absolute.substr(0, static_cast<size_t>(Name - Full.data())).c_str());
  return Absolute;
}

bool flushToDisk(std::FILE* File) {
  const auto Handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(File)));
  return Handle != INVALID_HANDLE_VALUE && FlushFileBuffers(Handle) != 0;
}

bool replaceFile(const std::string& Temporary, const std::string& Target) {
  return MoveFileExA(Temporary.c_str(), Target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace platform
