// The Win32 half of the window-system operations, where it keeps what the
// core no longer sees: the Open File dialog's settings and how a control's
// text is read.
#include "platform/open_file_win32.h"
#include "platform/platform.h"

#include <windows.h>

#include "support/recovery_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(OpenFileSettings, AskForOneCharFileIntoAPathOfMaxPathCharacters) {
  wchar_t Path[MAX_PATH] = {};
  const auto Owner = reinterpret_cast<HWND>(0x1234);
  for (const bool MustExist : {true, false}) {
    SCOPED_TRACE(MustExist);
    const OPENFILENAMEW Settings = platform::characterFileSettings(Owner, MustExist, Path);
    // The 32-bit record without the 12 bytes of members that Windows 2000 added at its end; with
    // them it has 88.
    EXPECT_EQ(Settings.lStructSize, 76u);
    EXPECT_EQ(Settings.hwndOwner, Owner);
    // The length is given because the filter holds nulls: 4 + 1 for "char", 6 + 1 for "*.char" and
    // 1 for the null that ends the list make 13.
    EXPECT_EQ(std::wstring(Settings.lpstrFilter, 13), std::wstring(L"char\0*.char\0\0", 13));
    EXPECT_EQ(Settings.lpstrFile, Path);
    EXPECT_EQ(Settings.nMaxFile, 260u);
    // 0x1800 is OFN_FILEMUSTEXIST (0x1000) with OFN_PATHMUSTEXIST (0x800).
    EXPECT_EQ(Settings.Flags, MustExist ? 0x1800u : 0u);

    // Every other member of the Windows 95 record is zero.
    OPENFILENAMEW Rest = Settings;
    // The six members checked above are cleared in the copy, so a byte the loop finds set belongs
    // to some other member.
    Rest.lStructSize = 0;
    Rest.hwndOwner = nullptr;
    Rest.lpstrFilter = nullptr;
    Rest.lpstrFile = nullptr;
    Rest.nMaxFile = 0;
    Rest.Flags = 0;
    const auto* Bytes = reinterpret_cast<const unsigned char*>(&Rest);
    for (size_t Index = 0; Index < 76; ++Index) EXPECT_EQ(Bytes[Index], 0) << Index;
  }
}

TEST(ControlText, IsTheWholeTextHoweverLong) {
  HWND Edit = CreateWindowExA(0, "EDIT", "", ES_MULTILINE, 0, 0, 200, 100, nullptr, nullptr,
                              nullptr, nullptr);
  ASSERT_NE(Edit, nullptr);
  SendMessageA(Edit, EM_SETLIMITTEXT, 0, 0);
  std::string Long;
  // Each line has 7 fixed characters and the numbers add 14,890 digits, 42,890 in all, so a read
  // through a small fixed buffer would show.
  for (int Line = 0; Line < 4000; ++Line) Long += "line " + std::to_string(Line) + "\r\n";
  platform::setText(Edit, Long);
  EXPECT_EQ(platform::controlText(Edit), Long);
  platform::setText(Edit, "");
  EXPECT_EQ(platform::controlText(Edit), "");
  EXPECT_EQ(platform::controlText(nullptr), "");
  DestroyWindow(Edit);
}

TEST(ProcessStamp, RunsOnlyWhileThatVeryProcessRuns) {
  EXPECT_TRUE(platform::isRunning(platform::thisProcess()));
  platform::ProcessStamp Later = platform::thisProcess();
  // One tick of 100 nanoseconds is enough: the id still matches, so only the start time can tell
  // the two apart.
  ++Later.started;
  EXPECT_FALSE(platform::isRunning(Later)) << "a later process given the same id";

  // A child of this very program, held before it runs and then ended hard;
  // its handle stays open, as a test's would.
  char Self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, Self, MAX_PATH);
  // The quotes keep a path with blanks in one piece. Should the child ever run, it lists its tests
  // and ends instead of starting children of its own.
  std::string CommandLine = std::string("\"") + Self + "\" --gtest_list_tests";
  STARTUPINFOA Startup = {};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Child = {};
  ASSERT_TRUE(CreateProcessA(Self, CommandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                             nullptr, nullptr, &Startup, &Child));
  FILETIME Created = {}, Exited = {}, Kernel = {}, User = {};
  ASSERT_TRUE(GetProcessTimes(Child.hProcess, &Created, &Exited, &Kernel, &User));
  const platform::ProcessStamp Stamp = {
      Child.dwProcessId, (static_cast<uint64_t>(Created.dwHighDateTime) << 32) | Created.dwLowDateTime};
  EXPECT_TRUE(platform::isRunning(Stamp));
  TerminateProcess(Child.hProcess, 1);
  // TerminateProcess may return before the process is gone; the wait makes the next answer
  // certain.
  WaitForSingleObject(Child.hProcess, INFINITE);
  // The open handle keeps the ended process known to Windows, so finding its id is not proof that
  // it runs.
  EXPECT_FALSE(platform::isRunning(Stamp));
  CloseHandle(Child.hThread);
  CloseHandle(Child.hProcess);
  EXPECT_FALSE(platform::isRunning(Stamp));
}

TEST(RecoveryFolder, IsMadeInTheLocalApplicationDataFolder) {
  // Cleared first, so that the folder found at the end was made by the call between.
  onscreen::clearRecoveryFolder();
  ASSERT_NE(onscreen::recoveryFolder(), "");
  EXPECT_EQ(platform::recoveryFolder(), onscreen::recoveryFolder());
  EXPECT_TRUE(std::filesystem::is_directory(onscreen::recoveryFolder()));
}

}  // namespace
