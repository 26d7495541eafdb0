// The Win32 system half: processes told apart, the user's folders the
// recovery copies and the player's settings are kept in, and the files
// beside a character.
#include "platform/system.h"

#include <windows.h>

#include "support/recovery_folder.h"
#include "support/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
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
  // Suspended, the child cannot finish before it has been seen running.
  ASSERT_TRUE(CreateProcessA(Self, CommandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                             nullptr, nullptr, &Startup, &Child));
  FILETIME Created = {}, Exited = {}, Kernel = {}, User = {};
  ASSERT_TRUE(GetProcessTimes(Child.hProcess, &Created, &Exited, &Kernel, &User));
  // The stamp is put together here from the child's own creation time, its two 32-bit halves
  // joined into one number, so it tests isRunning apart from thisProcess.
  const platform::ProcessStamp Stamp = {
      Child.dwProcessId, (static_cast<uint64_t>(Created.dwHighDateTime) << 32) | Created.dwLowDateTime};
  EXPECT_TRUE(platform::isRunning(Stamp));
  TerminateProcess(Child.hProcess, 1);
  WaitForSingleObject(Child.hProcess, INFINITE);
  EXPECT_FALSE(platform::isRunning(Stamp));
  CloseHandle(Child.hThread);
  CloseHandle(Child.hProcess);
  // Asked again without the handle, when Windows may have forgotten the process altogether; the
  // answer must be the same.
  EXPECT_FALSE(platform::isRunning(Stamp));
}

TEST(RecoveryFolder, IsMadeInTheLocalApplicationDataFolder) {
  onscreen::clearRecoveryFolder();
  ASSERT_NE(onscreen::recoveryFolder(), "");
  // This call must come before the directory check, since the folder was just removed and asking
  // for it is what makes it.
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
  // Unlike remove_all, this takes away only an empty folder. If anything else lies in it, the
  // folder stays and the next check stops the test.
  std::filesystem::remove(Folder, Error);  // empty once the file is gone
  ASSERT_FALSE(std::filesystem::exists(Folder));
  EXPECT_EQ(platform::readSetting("Cast", "Table"), "");
  EXPECT_FALSE(std::filesystem::exists(Folder)) << "a read makes nothing";

  EXPECT_TRUE(platform::writeSetting("Cast", "Table", "Dice Maiden"));
  // A second key in the same section must leave the first one's value alone, as the reads below
  // confirm.
  EXPECT_TRUE(platform::writeSetting("Cast", "RoteSkill", "1"));
  EXPECT_EQ(platform::readSetting("Cast", "Table"), "Dice Maiden");
  EXPECT_EQ(platform::readSetting("Cast", "RoteSkill"), "1");
  // A missing key in a section that exists and a known key in a section that does not both read as
  // empty.
  EXPECT_EQ(platform::readSetting("Cast", "Again"), "");
  EXPECT_EQ(platform::readSetting("Other", "Table"), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(onscreen::settingsFile()));
  // Leaves no values behind for programs that later tests start.
  onscreen::clearSettingsFile();
}

// What the file at Path holds; nothing when it does not open.
std::optional<std::string> contents(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  if (!File) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

TEST(FileBeside, IsFoundByTheLongNameInAFormThatOpensIt) {
  // A folder of this run's own: runs of the tests may overlap.
  const std::filesystem::path Folder = std::filesystem::temp_directory_path() /
                                       ("vellumark-file-beside-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::remove_all(Folder);
  ASSERT_TRUE(std::filesystem::create_directories(Folder));
  const auto make = [&Folder](const std::wstring& Name, const std::string& Bytes) {
    std::ofstream(Folder / Name, std::ios::binary) << Bytes;
  };
  // Short names are made of ASCII letters.
  const auto shortName = [&Folder](const std::wstring& Name) {
    // GetShortPathNameW needs the file to exist, so the make calls have to come before the table
    // that uses this. It answers 0 on failure.
    wchar_t Short[MAX_PATH] = {};
    EXPECT_NE(GetShortPathNameW((Folder / Name).wstring().c_str(), Short, MAX_PATH), 0u);
    return std::filesystem::path(Short).string();
  };
  make(L"A rather long name.char", "");
  make(L"A rather long name.notes", "long");
  make(L"Ilse Marw\u0151od.char", "");
  make(L"Ilse Marw\u0151od.notes", "outside the code page");
  // Has no notes beside it, so its case expects a path that opens nothing.
  make(L"Marw\u0151od alone.char", "");
  const struct {
    const char* label;
    std::string character;
    std::optional<std::string> notes;
  } Cases[] = {
      {"a long name given by its short one", shortName(L"A rather long name.char"), "long"},
      {"a name outside the code page given by its short one", shortName(L"Ilse Marw\u0151od.char"),
       "outside the code page"},
      {"the same without notes", shortName(L"Marw\u0151od alone.char"), std::nullopt},
      {"a long name given as it is", (Folder / "A rather long name.char").string(), "long"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.label);
    const std::string Notes = platform::fileBeside(Case.character, ".notes");
    // Compares what the path opens and not its spelling: a name outside the code page cannot be
    // written as a narrow string, so another form of it has to do.
    EXPECT_EQ(contents(Notes), Case.notes) << Case.character << " gives " << Notes;
  }
  // No .xp file exists here, yet the long name is expected. Cutting a short name such as
  // ARATHE~1.CHA would give ARATHE~1.xp, which is not the character's own name.
  EXPECT_EQ(platform::fileBeside(shortName(L"A rather long name.char"), ".xp"),
            (Folder / "A rather long name.xp").string());
  std::filesystem::remove_all(Folder);

  // A path that names no file is cut as it is given.
  EXPECT_EQ(platform::fileBeside("C:\\nowhere\\party.v2.char", ".notes"), "C:\\nowhere\\party.v2.notes");
  EXPECT_EQ(platform::fileBeside("C:\\saves.old\\party", ".notes"), "C:\\saves.notes");
  // With no dot there is nothing to cut, and the answer is empty.
  EXPECT_EQ(platform::fileBeside("C:\\nowhere\\party", ".notes"), "");
}

}  // namespace
