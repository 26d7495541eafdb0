// The Win32 window half, where it keeps what the core no longer sees: the
// Open File dialog's settings, how a control's text is read and where a
// character of the ANSI code page begins.
#include "platform/open_file_win32.h"
#include "platform/window.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OpenFileSettings, AskForOneCharFileIntoAPathOfMaxPathCharacters) {
  wchar_t Path[MAX_PATH] = {};
  const auto Owner = reinterpret_cast<HWND>(0x1234);
  for (const bool MustExist : {true, false}) {
    SCOPED_TRACE(MustExist);
    const OPENFILENAMEW Settings = platform::characterFileSettings(Owner, MustExist, Path);
    EXPECT_EQ(Settings.lStructSize, 76u);
    EXPECT_EQ(Settings.hwndOwner, Owner);
    EXPECT_EQ(std::wstring(Settings.lpstrFilter, 13), std::wstring(L"char\0*.char\0\0", 13));
    EXPECT_EQ(Settings.lpstrFile, Path);
    EXPECT_EQ(Settings.nMaxFile, 260u);
    EXPECT_EQ(Settings.Flags, MustExist ? 0x1800u : 0u);

    // Every other member of the Windows 95 record is zero.
    OPENFILENAMEW Rest = Settings;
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
  for (int Line = 0; Line < 4000; ++Line) Long += "line " + std::to_string(Line) + "\r\n";
  platform::setText(Edit, Long);
  EXPECT_EQ(platform::controlText(Edit), Long);
  platform::setText(Edit, "");
  EXPECT_EQ(platform::controlText(Edit), "");
  EXPECT_EQ(platform::controlText(nullptr), "");
  DestroyWindow(Edit);
}

// The tests' Wine prefix runs in code page 1252, where each byte is a
// character of its own.
TEST(LeadBytes, NoneInASingleByteCodePage) {
  ASSERT_EQ(GetACP(), 1252u);
  for (int Byte = 0; Byte < 256; ++Byte)
    EXPECT_FALSE(platform::isLeadByte(static_cast<char>(Byte))) << Byte;
}

}  // namespace
