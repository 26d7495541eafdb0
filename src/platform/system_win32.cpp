#include "platform/system.h"
#include "platform/ansi_path_win32.h"

#include <windows.h>
#include <io.h>
#include <shlobj.h>

#include <optional>
#include <vector>

namespace platform {

namespace {

// Text in the ANSI code page as UTF-16.
std::wstring wideOf(const std::string& Text) {
  const int Size = MultiByteToWideChar(CP_ACP, 0, Text.c_str(), -1, nullptr, 0);
  if (Size <= 1) return std::wstring();
  std::vector<wchar_t> Wide(static_cast<size_t>(Size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, Text.c_str(), -1, Wide.data(), Size);
  return Wide.data();
}

// The path with every name in its long form; the path as it is when it
// names nothing.
std::wstring longPath(const std::wstring& Path) {
  const DWORD Size = GetLongPathNameW(Path.c_str(), nullptr, 0);
  if (Size == 0) return Path;
  std::vector<wchar_t> Long(Size, L'\0');
  const DWORD Length = GetLongPathNameW(Path.c_str(), Long.data(), Size);
  return Length == 0 || Length >= Size ? Path : std::wstring(Long.data(), Length);
}

}  // namespace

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
  if (GetFullPathNameA(Path.c_str(), Length, Full.data(), &Name) == 0 || !Name) return Path;
  const std::string Absolute(Full.data());
  setWorkingFolder(Absolute.substr(0, static_cast<size_t>(Name - Full.data())));
  return Absolute;
}

// A short name keeps nothing of the long name but its first letters, so
// the file beside it is found by the long one.
std::string fileBeside(const std::string& CharacterPath, const std::string& Extension) {
  const std::wstring Long = longPath(wideOf(CharacterPath));
  const size_t Dot = Long.rfind(L'.');
  if (Dot == std::wstring::npos) return std::string();
  return ansiPath((Long.substr(0, Dot) + wideOf(Extension)).c_str());
}

bool flushToDisk(std::FILE* File) {
  const auto Handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(File)));
  return Handle != INVALID_HANDLE_VALUE && FlushFileBuffers(Handle) != 0;
}

bool replaceFile(const std::string& Temporary, const std::string& Target) {
  return MoveFileExA(Temporary.c_str(), Target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

FileAccess fileAccess(const std::string& Path) {
  // The folder's record of the file answers even while it is held.
  if (GetFileAttributesA(Path.c_str()) == INVALID_FILE_ATTRIBUTES) return FileAccess::Missing;
  const HANDLE File = CreateFileA(Path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (File == INVALID_HANDLE_VALUE) return FileAccess::Unreadable;
  CloseHandle(File);
  return FileAccess::Readable;
}

bool deleteFile(const std::string& Path) {
  if (DeleteFileA(Path.c_str())) return true;
  const DWORD Error = GetLastError();
  return Error == ERROR_FILE_NOT_FOUND || Error == ERROR_PATH_NOT_FOUND;
}

std::string workingFolder() {
  char Folder[MAX_PATH] = {};
  const DWORD Length = GetCurrentDirectoryA(MAX_PATH, Folder);
  return Length < MAX_PATH ? std::string(Folder, Length) : std::string();
}

bool setWorkingFolder(const std::string& Folder) { return SetCurrentDirectoryA(Folder.c_str()) != 0; }

std::vector<std::string> filesIn(const std::string& Folder) {
  std::vector<std::string> Names;
  WIN32_FIND_DATAA Found = {};
  HANDLE Search = FindFirstFileA((Folder + "*").c_str(), &Found);
  if (Search == INVALID_HANDLE_VALUE) return Names;
  do {
    if (!(Found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) Names.push_back(Found.cFileName);
  } while (FindNextFileA(Search, &Found));
  FindClose(Search);
  return Names;
}

namespace {

// The program's folder (or its folder Sub) inside one of the user's
// folders (a CSIDL value), made with the folders above it when asked.
// Asked for in UTF-16: the ANSI form of a name outside the code page is a
// look-alike or holds '?'. Only a folder that is there has a short name.
// Empty when the system has no such user folder.
UserFolder programFolder(int Folder, const wchar_t* Sub, bool Make) {
  wchar_t User[MAX_PATH] = {};
  // Not verified: a folder that is not there yet is made here.
  if (SHGetFolderPathW(nullptr, Folder | CSIDL_FLAG_DONT_VERIFY, nullptr, SHGFP_TYPE_CURRENT, User) != S_OK)
    return {};
  const std::wstring Own = std::wstring(User) + L"\\Vellumark" + Sub;
  if (Make) SHCreateDirectoryExW(nullptr, Own.c_str(), nullptr);
  const DWORD Attributes = GetFileAttributesW(Own.c_str());
  const bool There = Attributes != INVALID_FILE_ATTRIBUTES && (Attributes & FILE_ATTRIBUTE_DIRECTORY);
  const std::optional<std::string> Named = There ? exactOrShortPath(Own.c_str()) : std::nullopt;
  return {(Named ? *Named : ansiPath(Own.c_str())) + "\\", Named.has_value()};
}

// Empty when the application data folder cannot be had.
std::string settingsPath(bool MakeFolder) {
  const UserFolder Folder = programFolder(CSIDL_APPDATA, L"", MakeFolder);
  return Folder.usable ? Folder.path + "settings.ini" : std::string();
}

}  // namespace

UserFolder recoveryFolder() {
  UserFolder Folder = programFolder(CSIDL_LOCAL_APPDATA, L"\\Recovery", true);
  if (Folder.path.empty()) Folder.path = "%LOCALAPPDATA%\\Vellumark\\Recovery\\";
  return Folder;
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
  HANDLE Handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, Process.id);
  if (!Handle) return false;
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

std::string readSetting(const std::string& Section, const std::string& Key) {
  const std::string Path = settingsPath(false);
  if (Path.empty()) return std::string();
  // A longer value is cut; none that the program writes comes near.
  char Value[256] = {};
  GetPrivateProfileStringA(Section.c_str(), Key.c_str(), "", Value, sizeof Value, Path.c_str());
  return Value;
}

bool writeSetting(const std::string& Section, const std::string& Key, const std::string& Value) {
  const std::string Path = settingsPath(true);
  return !Path.empty() &&
         WritePrivateProfileStringA(Section.c_str(), Key.c_str(), Value.c_str(), Path.c_str()) != 0;
}

}  // namespace platform
