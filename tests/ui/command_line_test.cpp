#include "ui/command_line.h"

#include <gtest/gtest.h>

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
  };
  for (const auto& Case : Cases) {
    EXPECT_EQ(fileArgument(Case.commandLine), Case.file) << testing::PrintToString(std::wstring(Case.commandLine));
  }
}

}  // namespace
