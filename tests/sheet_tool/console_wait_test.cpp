// vellumark-sheet.exe as Explorer starts it, on a console of its own, waits
// for Enter before that console closes; started on a console it shares, or
// on none, it ends at once. Its input is a pipe the test writes Enter into.
#include "e2e/harness.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct ConsoleCase {
  const char* label;
  DWORD creation;
  bool waits;
};

void PrintTo(const ConsoleCase& Case, std::ostream* Out) { *Out << Case.label; }

const ConsoleCase Cases[] = {
    {"OwnConsole", CREATE_NEW_CONSOLE, true},
    {"SharedConsoleOrNone", 0, false},
};

class CompanionConsole : public ::testing::TestWithParam<ConsoleCase> {
 protected:
  void TearDown() override {
    if (Process) TerminateProcess(Process, 1);
    for (HANDLE Handle : {Process, Input, Output})
      if (Handle) CloseHandle(Handle);
  }

  // Starts the companion with no arguments, as a double-click does.
  void start() {
    SECURITY_ATTRIBUTES Inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE ChildInput = nullptr, ChildOutput = nullptr;
    ASSERT_TRUE(CreatePipe(&ChildInput, &Input, &Inherited, 0));
    ASSERT_TRUE(CreatePipe(&Output, &ChildOutput, &Inherited, 0));
    SetHandleInformation(Input, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(Output, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA Startup{};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = ChildInput;
    Startup.hStdOutput = ChildOutput;
    Startup.hStdError = ChildOutput;
    std::string CommandLine = "\"" + e2e::windowsPath(VELLUMARK_SHEET_EXE) + "\"";
    PROCESS_INFORMATION Started{};
    const BOOL Made = CreateProcessA(nullptr, CommandLine.data(), nullptr, nullptr, TRUE,
                                     GetParam().creation, nullptr, nullptr, &Startup, &Started);
    CloseHandle(ChildInput);
    CloseHandle(ChildOutput);
    ASSERT_TRUE(Made) << GetLastError();
    CloseHandle(Started.hThread);
    Process = Started.hProcess;
  }

  // All it wrote, once it has ended.
  std::string written() const {
    std::string Text;
    char Buffer[512];
    DWORD Read = 0;
    while (ReadFile(Output, Buffer, sizeof Buffer, &Read, nullptr) && Read > 0) Text.append(Buffer, Read);
    return Text;
  }

  HANDLE Process = nullptr;
  HANDLE Input = nullptr;
  HANDLE Output = nullptr;
};

TEST_P(CompanionConsole, ShowsItsUsageAndWaitsForEnterOnlyOnAConsoleOfItsOwn) {
  ASSERT_NO_FATAL_FAILURE(start());
  if (GetParam().waits) {
    EXPECT_EQ(WaitForSingleObject(Process, 1000), static_cast<DWORD>(WAIT_TIMEOUT)) << "it closed unread";
    DWORD Written = 0;
    ASSERT_TRUE(WriteFile(Input, "\r\n", 2, &Written, nullptr));
  }
  ASSERT_EQ(WaitForSingleObject(Process, 20000), static_cast<DWORD>(WAIT_OBJECT_0)) << "it did not end";
  DWORD Status = 0;
  GetExitCodeProcess(Process, &Status);
  EXPECT_EQ(Status, 2u);
  const std::string Text = written();
  EXPECT_NE(Text.find("usage: vellumark-sheet check FILE.char"), std::string::npos) << Text;
  EXPECT_EQ(Text.find("Press Enter to close this window.") != std::string::npos, GetParam().waits) << Text;
}

INSTANTIATE_TEST_SUITE_P(StartedBy, CompanionConsole, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.label); });

}  // namespace
