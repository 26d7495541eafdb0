#include "platform/platform.h"

#include <windows.h>
#include <commdlg.h>
#include <io.h>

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

int32_t textLength(Window Control) {
  return static_cast<int32_t>(SendMessageA(hwnd(Control), WM_GETTEXTLENGTH, 0, 0));
}

void copyText(Window Control, char* Buffer, int32_t Capacity) {
  SendMessageA(hwnd(Control), WM_GETTEXT, static_cast<WPARAM>(Capacity),
               reinterpret_cast<LPARAM>(Buffer));
}

MessageAnswer messageBox(Window Owner, const std::string& Text,
                         const std::string& Caption, MessageButtons Buttons) {
  return static_cast<MessageAnswer>(
      MessageBoxA(hwnd(Owner), Text.c_str(), Caption.c_str(), Buttons));
}

int32_t openFileDialog(const OpenFileRequest& Request) {
  OPENFILENAMEA Settings = {};
  // The size of the record as Windows 95 and NT 4 knew it; every later
  // Windows accepts it and it leaves the newer members out.
  Settings.lStructSize = OPENFILENAME_SIZE_VERSION_400A;
  Settings.hwndOwner = hwnd(Request.owner);
  Settings.lpstrFilter = Request.filter;
  Settings.lpstrFile = Request.fileBuffer;
  Settings.nMaxFile = Request.bufferSize;
  Settings.Flags = Request.flags;
  const BOOL Chosen = GetOpenFileNameA(&Settings);
  // Saves go to the working folder, so it must be the chosen file's folder,
  // as Windows makes it; Wine's dialog leaves it in the last folder browsed.
  if (Chosen && Settings.nFileOffset > 0) {
    const std::string Folder(Request.fileBuffer, Settings.nFileOffset);
    SetCurrentDirectoryA(Folder.c_str());
  }
  return Chosen;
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
