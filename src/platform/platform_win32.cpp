/*
 * The core's window, file, process and time operations are carried out here through Win32 calls.
 * Paths and texts pass through the ANSI functions, except that the Open dialog runs in UTF-16 and
 * its result is converted afterwards. Calls that return text of unknown length are made twice,
 * first to learn the size and then to fill a buffer. Failures come back as an empty, null, false
 * or unchanged result, not as an exception.
 */
#include "platform/platform.h"
#include "platform/ansi_path_win32.h"
#include "platform/open_file_win32.h"

#include <io.h>
#include <shlobj.h>

#include <vector>

namespace platform {

namespace {

HWND hwnd(Window W) { return static_cast<HWND>(W); }

// Path in the ANSI code page with '?' for each character that is not there;
// Whole tells whether none was missing.
std::string ansiOrMarked(const wchar_t* Path, bool& Whole) {
  // A UTF-8 code page holds every character and takes neither the flag nor
  // a default character.
  const bool Utf8 = GetACP() == CP_UTF8;
  const DWORD Flags = Utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const char* Mark = Utf8 ? nullptr : "?";
  BOOL Marked = FALSE;
  // This call only measures. The -1 makes it count the terminator, so "ab" gives 3, an empty path
  // 1 and a failure 0.
  const int Size =
      WideCharToMultiByte(CP_ACP, Flags, Path, -1, nullptr, 0, Mark, Utf8 ? nullptr : &Marked);
  Whole = Size > 0 && !Marked;
  if (Size <= 1) return std::string();
  std::vector<char> Bytes(static_cast<size_t>(Size), '\0');
  WideCharToMultiByte(CP_ACP, Flags, Path, -1, Bytes.data(), Size, Mark, nullptr);
  return Bytes.data();
}

}  // namespace

std::string ansiPath(const wchar_t* Path) {
  bool Whole = false;
  const std::string Marked = ansiOrMarked(Path, Whole);
  if (Whole) return Marked;
  // Short names, where the volume keeps them, are made of plain letters.
  const DWORD Size = GetShortPathNameW(Path, nullptr, 0);
  if (Size == 0) return Marked;
  std::vector<wchar_t> Short(Size, L'\0');
  if (GetShortPathNameW(Path, Short.data(), Size) == 0) return Marked;
  const std::string ShortName = ansiOrMarked(Short.data(), Whole);
  return Whole ? ShortName : Marked;
}

Window dialogItem(Window Dialog, int32_t Id) {
  if (!Dialog) return nullptr;
  return GetDlgItem(hwnd(Dialog), Id);
}

ControlMap dialogItems(Window Dialog) {
  ControlMap Controls;
  if (!Dialog) return Controls;
  // Walks the direct children from the top of the z-order. emplace leaves an identifier already
  // present alone, which is how the first of several wins.
  for (HWND Child = GetWindow(hwnd(Dialog), GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
    Controls.emplace(GetDlgCtrlID(Child), Child);
  return Controls;
}

bool isChecked(Window Control) {
  // The third state of a three-state box counts as unchecked.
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
  // The reported length leaves out the terminator, hence one byte more.
  std::vector<char> Buffer(static_cast<size_t>(Length) + 1, '\0');
  SendMessageA(hwnd(Control), WM_GETTEXT, Buffer.size(), reinterpret_cast<LPARAM>(Buffer.data()));
  Buffer.back() = '\0';  // whatever the control did, the text ends here
  return Buffer.data();
}

MessageAnswer messageBox(Window Owner, const std::string& Text,
                         const std::string& Caption, MessageButtons Buttons) {
  // The enumerators carry the Win32 values, so a cast is enough. A box that could not be shown
  // gives 0, which equals none of the named answers.
  return static_cast<MessageAnswer>(
      MessageBoxA(hwnd(Owner), Text.c_str(), Caption.c_str(), Buttons));
}

OPENFILENAMEW characterFileSettings(HWND Owner, bool MustExist, wchar_t (&Path)[MAX_PATH]) {
  OPENFILENAMEW Settings = {};
  // The size of the record as Windows 95 and NT 4 knew it; every later
  // Windows accepts it and it leaves the newer members out.
  Settings.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  Settings.hwndOwner = Owner;
  // Label and pattern form a pair; the literal's own terminator adds the second null that ends the
  // list.
  Settings.lpstrFilter = L"char\0*.char\0";
  // The record only points at the caller's buffer, which must outlive it and start with a null so
  // that no name is proposed.
  Settings.lpstrFile = Path;
  Settings.nMaxFile = MAX_PATH;
  Settings.Flags = MustExist ? OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST : 0;
  return Settings;
}

std::optional<std::string> chooseCharacterFile(Window Owner, bool MustExist) {
  // The ANSI dialog would hand back a look-alike of a name it cannot hold.
  wchar_t Path[MAX_PATH] = {};
  OPENFILENAMEW Settings = characterFileSettings(hwnd(Owner), MustExist, Path);
  // Cancelling and failing both give 0 and are not told apart.
  if (GetOpenFileNameW(&Settings) != 1) return std::nullopt;
  Path[MAX_PATH - 1] = L'\0';
  return ansiPath(Path);
}

std::string absolutePath(const std::string& Path) {
  const DWORD Length = GetFullPathNameA(Path.c_str(), 0, nullptr, nullptr);
  if (Length == 0) return Path;
  std::vector<char> Full(Length, '\0');
  if (GetFullPathNameA(Path.c_str(), Length, Full.data(), nullptr) == 0) return Path;
  return Full.data();
}

std::string enterFolderOf(const std::string& Path) {
  char* Name = nullptr;
  const DWORD Length = GetFullPathNameA(Path.c_str(), 0, nullptr, nullptr);
  if (Length == 0) return Path;
  std::vector<char> Full(Length, '\0');
  // Name is set to the file part inside Full. It stays null for a path ending in a separator, and
  // the folder is then left as it was.
  if (GetFullPathNameA(Path.c_str(), Length, Full.data(), &Name) == 0 || !Name) return Path;
  const std::string Absolute(Full.data());
  // For C:\chars\ann.char this enters C:\chars\. The absolute path was taken first, since a
  // relative one would mean another file after the change.
  setWorkingFolder(Absolute.substr(0, static_cast<size_t>(Name - Full.data())));
  return Absolute;
}

bool flushToDisk(std::FILE* File) {
  const auto Handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(File)));
  return Handle != INVALID_HANDLE_VALUE && FlushFileBuffers(Handle) != 0;
}

bool replaceFile(const std::string& Temporary, const std::string& Target) {
  // Copying is not allowed for, so a move to another volume fails. Write-through holds the return
  // until the move is on the disk.
  return MoveFileExA(Temporary.c_str(), Target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::string workingFolder() {
  char Folder[MAX_PATH] = {};
  const DWORD Length = GetCurrentDirectoryA(MAX_PATH, Folder);
  // A folder that does not fit gives the size needed, above MAX_PATH, and the answer is then
  // empty, as it is for a failure.
  return Length < MAX_PATH ? std::string(Folder, Length) : std::string();
}

bool setWorkingFolder(const std::string& Folder) { return SetCurrentDirectoryA(Folder.c_str()) != 0; }

std::vector<std::string> filesIn(const std::string& Folder) {
  std::vector<std::string> Names;
  WIN32_FIND_DATAA Found = {};
  // Without the trailing separator, "C:\chars" would become "C:\chars*" and search the folder
  // above.
  HANDLE Search = FindFirstFileA((Folder + "*").c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) return Names;
  // The first entry is already in Found, so it is handled before asking for the next.
  do {
    if (!(Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) Names.push_back(Found.cFileName);
  } while (FindNextFileA(Search, &Found));
  FindClose(Search);
  return Names;
}

std::string recoveryFolder() {
  char Local[MAX_PATH] = {};
  if (SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                       Local) != S_OK)
    return std::string();
  std::string Folder = std::string(Local) + "\\Vellumark";
  // Makes one level only, so the parent comes first. An existing folder makes the call fail too,
  // so the result is settled by the attributes below.
  CreateDirectoryA(Folder.c_str(), nullptr);
  Folder += "\\Recovery";
  CreateDirectoryA(Folder.c_str(), nullptr);
  const DWORD Attributes = GetFileAttributesA(Folder.c_str());
  if (Attributes == INVALID_FILE_ATTRIBUTES || !(Attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::string();
  return Folder + "\\";
}

namespace {

// When the process started; zero when that cannot be learnt.
uint64_t startOf(HANDLE Process) {
  FILETIME Created = {}, Exited = {}, Kernel = {}, User = {};
  if (!GetProcessTimes(Process, &Created, &Exited, &Kernel, &User)) return 0;
  return (static_cast<uint64_t>(Created.dwHighDateTime) << 32) | Created.dwLowDateTime;
}

}  // namespace

ProcessStamp thisProcess() { return {GetCurrentProcessId(), startOf(GetCurrentProcess())}; }

bool isRunning(const ProcessStamp& Process) {
  // A process that cannot be opened counts as not running.
  HANDLE Handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, Process.id);
  if (!Handle) return false;
  // An id can be given out again, so an active process must also have the recorded start time.
  DWORD Code = 0;
  // A process that has ended lives on as an object while a handle to it is open.
  const bool Running = GetExitCodeProcess(Handle, &Code) && Code == STILL_ACTIVE &&
                       startOf(Handle) == Process.started;
  CloseHandle(Handle);
  return Running;
}

std::string localDateTime(int64_t Seconds) {
  // FILETIME counts 100 ns from 1601.
  const uint64_t Ticks = static_cast<uint64_t>(Seconds) * 10000000u + 116444736000000000u;
  // Second 0 gives 116444736000000000 ticks and each second adds 10000000. A negative count wraps
  // in the product and wraps back in the sum, so moments before 1970 come out right.
  const FILETIME Universal = {static_cast<DWORD>(Ticks), static_cast<DWORD>(Ticks >> 32)};
  SYSTEMTIME UniversalTime = {}, Local = {};
  if (!FileTimeToSystemTime(&Universal, &UniversalTime) ||
      !SystemTimeToTzSpecificLocalTime(nullptr, &UniversalTime, &Local))
    return std::string();
  char Date[64] = {}, Time[64] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &Local, nullptr, Date, sizeof Date);
  GetTimeFormatA(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &Local, nullptr, Time, sizeof Time);
  return std::string(Date) + " " + Time;
}

}  // namespace platform
