// The Win32 system half: processes told apart, and the user's folders the
// recovery copies and the player's settings are kept in.
#include "platform/system.h"

#include <windows.h>

#include "support/recovery_folder.h"
#include "support/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

TEST(ProcessStamp, RunsOnlyWhileThatVeryProcessRuns) {
  EXPECT_TRUE(platform::isRunning(platform::thisProcess()));
  platform::ProcessStamp Later = platform::thisProcess();
  ++Later.started;
  EXPECT_FALSE(platform::isRunning(Later)) << "a later process given the same id";

  // A child of this very program, held before it runs and then ended hard;
  // its handle stays open, as a test's would.
  char Self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, Self, MAX_PATH);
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
  WaitForSingleObject(Child.hProcess, INFINITE);
  EXPECT_FALSE(platform::isRunning(Stamp));
  CloseHandle(Child.hThread);
  CloseHandle(Child.hProcess);
  EXPECT_FALSE(platform::isRunning(Stamp));
}

TEST(RecoveryFolder, IsMadeInTheLocalApplicationDataFolder) {
  onscreen::clearRecoveryFolder();
  ASSERT_NE(onscreen::recoveryFolder(), "");
  const platform::UserFolder Folder = platform::recoveryFolder();
  EXPECT_TRUE(Folder.usable);
  EXPECT_EQ(Folder.path, onscreen::recoveryFolder());
  EXPECT_TRUE(std::filesystem::is_directory(onscreen::recoveryFolder()));
}

TEST(SettingsFile, IsMadeWithItsFolderInTheApplicationDataFolderWhenAValueIsWritten) {
  ASSERT_NE(onscreen::settingsFile(), "");
  const std::filesystem::path Folder = std::filesystem::path(onscreen::settingsFile()).parent_path();
  onscreen::clearSettingsFile();
  std::error_code Error;
  std::filesystem::remove(Folder, Error);  // empty once the file is gone
  ASSERT_FALSE(std::filesystem::exists(Folder));
  EXPECT_EQ(platform::readSetting("Cast", "Table"), "");
  EXPECT_FALSE(std::filesystem::exists(Folder)) << "a read makes nothing";

  EXPECT_TRUE(platform::writeSetting("Cast", "Table", "Dice Maiden"));
  EXPECT_TRUE(platform::writeSetting("Cast", "RoteSkill", "1"));
  EXPECT_EQ(platform::readSetting("Cast", "Table"), "Dice Maiden");
  EXPECT_EQ(platform::readSetting("Cast", "RoteSkill"), "1");
  EXPECT_EQ(platform::readSetting("Cast", "Again"), "");
  EXPECT_EQ(platform::readSetting("Other", "Table"), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(onscreen::settingsFile()));
  onscreen::clearSettingsFile();
}

}  // namespace
