/*
 * Checks which file fileArgument takes from a whole wide command line, program name included, and
 * in what narrow form it gives the name. The first test compares the text for fixed command lines.
 * The second makes real files and opens the answer, because there it matters which file is reached
 * and not how its name is spelled.
 */
#include "ui/command_line.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

TEST(FileArgument, IsTheFirstArgumentAsWindowsSplitsTheCommandLine) {
  const struct {
    const wchar_t* commandLine;
    std::optional<std::string> file;
  } Cases[] = {
      {L"vellumark.exe", std::nullopt},
      {L"\"C:\\Program Files\\Vellumark\\vellumark.exe\"", std::nullopt},
      {L"\"C:\\Program Files\\Vellumark\\vellumark.exe\"   ", std::nullopt},
      {L"vellumark.exe C:\\chars\\mira.char", "C:\\chars\\mira.char"},
      {L"\"C:\\V M\\vellumark.exe\" \"C:\\My Characters\\Ilse Marwood.char\"",
       "C:\\My Characters\\Ilse Marwood.char"},
      {L"vellumark.exe chars\\mira.char second.char \"third one.char\"", "chars\\mira.char"},
      {L"vellumark.exe \"My Characters\\a\"b.char", "My Characters\\ab.char"},
      {L"vellumark.exe \"\\\\server\\share\\mira.char\"", "\\\\server\\share\\mira.char"},
      {L"vellumark.exe \"\" mira.char", ""},
      {L"vellumark.exe C:\\Zo\u00eb.char", "C:\\Zo\xeb.char"},
      // No such file, so no short name: a name that opens nothing, not the
      // "Marwood" a best fit makes of it.
      {L"vellumark.exe \"C:\\nowhere\\Ilse Marw\u0151od.char\"", "C:\\nowhere\\Ilse Marw?od.char"},
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(fileArgument(Case.commandLine), Case.file) << testing::PrintToString(std::wstring(Case.commandLine));
  }
}

// What the file at Path holds; nothing when it does not open.
std::optional<std::string> contents(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  if (!File) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
}

TEST(FileArgument, ANameOutsideTheCodePageOpensItsFileOrNoneButNeverItsLookAlike) {
  // A folder of this run's own: runs of the tests may overlap.
  const std::filesystem::path Folder =
      std::filesystem::temp_directory_path() /
      ("vellumark-file-argument-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::remove_all(Folder);
  ASSERT_TRUE(std::filesystem::create_directories(Folder));
  const std::filesystem::path Named = Folder / L"Ilse Marw\u0151od.char";
  std::ofstream(Named, std::ios::binary) << "named";
  std::ofstream(Folder / L"Ilse Marwood.char", std::ios::binary) << "look-alike";

  const std::optional<std::string> File =
      fileArgument((L"vellumark.exe \"" + Named.wstring() + L"\"").c_str());
  ASSERT_TRUE(File);
  const std::optional<std::string> Opened = contents(*File);
  EXPECT_NE(Opened, std::optional<std::string>("look-alike")) << *File;
  // Opening nothing passes too; only when something opens must it be the named file.
  if (Opened) {
    EXPECT_EQ(*Opened, "named") << *File;
  }
  std::filesystem::remove_all(Folder);
}

}  // namespace
