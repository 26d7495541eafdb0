#include "platform/system.h"

#include <windows.h>
#include <io.h>
#include <shlobj.h>

#include <vector>

namespace platform {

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

bool flushToDisk(std::FILE* File) {
  const auto Handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(File)));
  return Handle != INVALID_HANDLE_VALUE && FlushFileBuffers(Handle) != 0;
}

bool replaceFile(const std::string& Temporary, const std::string& Target) {
  return MoveFileExA(Temporary.c_str(), Target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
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

// The program's folder inside one of the user's folders (a CSIDL value),
// made when asked; empty when the system has no such folder.
std::string programFolder(int UserFolder, bool Make) {
  char Path[MAX_PATH] = {};
  if (SHGetFolderPathA(nullptr, UserFolder, nullptr, SHGFP_TYPE_CURRENT, Path) != S_OK)
    return std::string();
  std::string Folder = std::string(Path) + "\\Vellumark";
  if (Make) CreateDirectoryA(Folder.c_str(), nullptr);
  return Folder;
}

// Empty when the system has no application data folder.
std::string settingsPath(bool MakeFolder) {
  const std::string Folder = programFolder(CSIDL_APPDATA, MakeFolder);
  return Folder.empty() ? Folder : Folder + "\\settings.ini";
}

}  // namespace

std::string recoveryFolder() {
  std::string Folder = programFolder(CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, true);
  if (Folder.empty()) return Folder;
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
