// Starting the program with a character file on its command line, as "Open
// with", a file dropped on the program and a file manager's double-click do:
// the sheet opens showing it as a Load of that file would.
#include "harness.h"
#include "rotes_window.h"
#include "sheet_steps.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace {

using e2e::Program;
using Names = std::vector<std::string>;

// Everything the sheet and its Rotes and Notes windows show.
struct Shown {
  std::vector<std::string> texts;
  std::vector<bool> checks;
  std::vector<std::string> rotes;
  std::string notes;

  bool operator==(const Shown& Other) const {
    return texts == Other.texts && checks == Other.checks && rotes == Other.rotes &&
           notes == Other.notes;
  }
};

void PrintTo(const Shown& Seen, std::ostream* Out) {
  *Out << testing::PrintToString(Seen.texts) << "\n" << testing::PrintToString(Seen.checks) << "\n"
       << testing::PrintToString(Seen.rotes) << "\n" << testing::PrintToString(Seen.notes);
}

// Opens the Rotes and Notes windows to read them, and closes them again.
Shown shownBy(const Program& Running, HWND Sheet) {
  Shown Seen;
  for (HWND Child : e2e::children(Sheet)) {
    const std::string Class = e2e::className(Child);
    if (Class == "Edit") Seen.texts.push_back(e2e::text(Child));
    if (Class == "Button") Seen.checks.push_back(e2e::isChecked(Child));
  }
  // Apart, so that no click falls on the wrong window.
  HWND Rotes = e2e::openFromSheet(Running, Sheet, IDC_SHEET_ROTES, "Rotes", {700, 600});
  HWND Notes = e2e::openFromSheet(Running, Sheet, IDC_SHEET_NOTES, "Notes", {0, 705});
  if (Rotes) Seen.rotes = e2e::listLines(e2e::control(Rotes, IDC_ROTES_LIST));
  if (Notes) Seen.notes = e2e::text(e2e::control(Notes, IDC_NOTES_TEXT));
  EXPECT_TRUE(Rotes && e2e::closeWindow(Rotes, IDC_ROTES_CLOSE)) << Running.describeWindows();
  EXPECT_TRUE(Notes && e2e::closeWindow(Notes, IDC_NOTES_CLOSE)) << Running.describeWindows();
  return Seen;
}

bool isBlank(const Shown& Seen) {
  for (const std::string& Text : Seen.texts)
    if (!Text.empty()) return false;
  for (bool Checked : Seen.checks)
    if (Checked) return false;
  return Seen.rotes.empty() && Seen.notes.empty();
}

// Waits until the sheet shows Name and has done with the load; null when
// it did not come.
HWND sheetShowing(const Program& Running, const std::string& Name) {
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  HWND NameBox = Sheet ? e2e::control(Sheet, IDC_IDENTITY_NAME) : nullptr;
  if (!NameBox || !e2e::waitUntil([&] { return e2e::text(NameBox) == Name; })) return nullptr;
  return e2e::settle(Sheet) ? Sheet : nullptr;
}

std::string samplePath(const std::string& Name) {
  return e2e::windowsPath(VELLUMARK_SAMPLES) + "\\" + Name;
}

// A character file and its notes in a folder of the working folder, named
// on the command line in one way or another.
struct StartCase {
  const char* label;
  std::string source;     // Windows path of the two files, without extension
  std::string folder;     // below the working folder, with a trailing backslash
  std::string file;       // the files' name, without extension
  std::string character;  // the Name the file holds
  bool quoted;
  bool absolute;
};

void PrintTo(const StartCase& Case, std::ostream* Out) { *Out << Case.label; }

const StartCase StartCases[] = {
    {"AbsoluteQuotedWithSpaces", samplePath("Ilse Marwood"), "My Characters\\", "Ilse Marwood",
     "Ilse Marwood", true, true},
    {"RelativeUnquoted", e2e::fixturePath("party"), "chars\\", "party", "Mira Vale", false, false},
};

class StartWithFile : public testing::TestWithParam<StartCase> {
 protected:
  // What the working folder holds: the case's folder, and nothing else.
  Names workFolderFiles() const { return {GetParam().folder.substr(0, GetParam().folder.size() - 1)}; }

  std::string inFolder(const std::string& Extension) const {
    return GetParam().folder + GetParam().file + Extension;
  }

  // The command line's arguments: the case's path, then one more that is
  // to be ignored.
  std::string arguments() const {
    const std::string Path = (GetParam().absolute ? e2e::testWorkFolder() : "") + inFolder(".char");
    return (GetParam().quoted ? "\"" + Path + "\"" : Path) + " other.char";
  }

  // A program whose working folder holds the case's files.
  Program start(const std::string& Arguments) const {
    return Program(Arguments, [this](const Program& Running) {
      ASSERT_TRUE(CreateDirectoryA(Running.fileInFolder(GetParam().folder).c_str(), nullptr));
      for (const char* Extension : {".char", ".notes"})
        ASSERT_TRUE(CopyFileA((GetParam().source + Extension).c_str(),
                              Running.fileInFolder(inFolder(Extension)).c_str(), TRUE));
    });
  }

  std::optional<std::string> original(const std::string& Extension) const {
    return e2e::readFile(GetParam().source + Extension);
  }
};

TEST_P(StartWithFile, ShowsWhatALoadOfTheFileShowsAndClosesAskingNothing) {
  Shown Blank, ByLoad;
  {
    Program Running = start("");
    HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
    ASSERT_TRUE(Sheet) << Running.describeWindows();
    Blank = shownBy(Running, Sheet);
    e2e::click(e2e::control(Sheet, IDC_SHEET_LOAD));
    ASSERT_TRUE(e2e::openFile(Running, Running.fileInFolder(inFolder(".char"))));
    ASSERT_TRUE(e2e::settle(Sheet));
    ByLoad = shownBy(Running, Sheet);
  }
  ASSERT_TRUE(isBlank(Blank));
  ASSERT_FALSE(ByLoad.rotes.empty());
  ASSERT_FALSE(ByLoad.notes.empty());

  Program Running = start(arguments());
  HWND Sheet = sheetShowing(Running, GetParam().character);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << "no box; " << Running.describeWindows();
  EXPECT_EQ(shownBy(Running, Sheet), ByLoad);

  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt; " << Running.describeWindows();
  EXPECT_EQ(e2e::filesIn(Running.folder()), workFolderFiles());
  EXPECT_EQ(e2e::readFile(Running.fileInFolder(inFolder(".char"))), original(".char"));
}

TEST_P(StartWithFile, AChangeIsSavedBesideTheFile) {
  Program Running = start(arguments());
  HWND Sheet = sheetShowing(Running, GetParam().character);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  e2e::raiseStrengthAndSave(Running, Sheet);

  const std::string Saved = Running.fileInFolder(GetParam().folder + GetParam().character);
  EXPECT_EQ(e2e::readFile(Saved + ".char"), e2e::withStrengthRaised(original(".char").value_or("")));
  EXPECT_EQ(e2e::readFile(Saved + ".notes"), original(".notes"));
  EXPECT_EQ(e2e::filesIn(Running.folder()), workFolderFiles());
}

INSTANTIATE_TEST_SUITE_P(Paths, StartWithFile, testing::ValuesIn(StartCases),
                         [](const testing::TestParamInfo<StartCase>& Info) { return Info.param.label; });

TEST(StartFile, NoReadableFileShowsOneBoxAndABlankSheetAndWritesNothing) {
  const std::string Folder = "a folder";
  for (const std::string& Path : {std::string("missing.char"), Folder}) {
    SCOPED_TRACE(Path);
    Program Running("\"" + Path + "\"", [&](const Program& Empty) {
      ASSERT_TRUE(CreateDirectoryA(Empty.fileInFolder(Folder).c_str(), nullptr));
    });
    HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
    ASSERT_TRUE(Sheet) << Running.describeWindows();
    const e2e::MessageBoxSeen Box = e2e::waitForMessageBox(Running);
    ASSERT_TRUE(Box.window) << Running.describeWindows();
    EXPECT_EQ(Box.caption, "Vellumark");
    EXPECT_EQ(Box.text, "Could not open " + Path);
    EXPECT_EQ(Box.owner, Sheet);
    EXPECT_TRUE(GetDlgItem(Box.window, IDOK));
    EXPECT_FALSE(GetDlgItem(Box.window, IDCANCEL));
    ASSERT_TRUE(e2e::answer(Box, IDOK));

    ASSERT_TRUE(e2e::settle(Sheet));
    EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << "one box; " << Running.describeWindows();
    EXPECT_TRUE(isBlank(shownBy(Running, Sheet)));
    e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
    EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt; " << Running.describeWindows();
    EXPECT_EQ(e2e::filesIn(Running.folder()), Names{Folder});
  }
}

TEST(StartFile, ANameOutsideTheCodePageOpensItsFileOrSaysItCannotButNeverOpensItsLookAlike) {
  Program Running(L"\"" + e2e::OutsideCodePage + L".char\"", e2e::putBesideItsLookAlike);
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  HWND Name = e2e::control(Sheet, IDC_IDENTITY_NAME);
  e2e::MessageBoxSeen Box;
  ASSERT_TRUE(e2e::waitUntil([&] {
    return !e2e::text(Name).empty() || (Box = e2e::waitForMessageBox(Running, 0)).window;
  })) << Running.describeWindows();
  // The box comes where the volume keeps no short names.
  if (Box.window) {
    EXPECT_EQ(Box.text, "Could not open Ilse Marw?od.char");
    ASSERT_TRUE(e2e::answer(Box, IDOK));
  }
  ASSERT_TRUE(e2e::settle(Sheet));
  EXPECT_EQ(e2e::text(Name), Box.window ? "" : "Mira Vale");
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << Running.describeWindows();

  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt; " << Running.describeWindows();
}

// An older program or a file manager may hand over the file's short name,
// which keeps no more than its extension's first three letters.
TEST(StartFile, AFileNamedByItsShortNameLoadsTheNotesOfItsLongName) {
  const std::wstring Folder = e2e::wide(e2e::testWorkFolder("files"));
  for (const std::wstring& Long : {std::wstring(L"A rather long name"), e2e::OutsideCodePage}) {
    SCOPED_TRACE(testing::PrintToString(Long));
    std::error_code Error;
    std::filesystem::remove_all(Folder, Error);
    ASSERT_TRUE(std::filesystem::create_directories(Folder, Error));
    for (const wchar_t* Extension : {L".char", L".notes"})
      ASSERT_TRUE(CopyFileW((e2e::wide(e2e::fixturePath("party")) + Extension).c_str(),
                            (Folder + Long + Extension).c_str(), TRUE));
    wchar_t Short[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameW((Folder + Long + L".char").c_str(), Short, MAX_PATH), 0u);
    ASSERT_EQ(std::wstring(Short).find(Long), std::wstring::npos) << "no short name";

    Program Running(L"\"" + std::wstring(Short) + L"\"", nullptr);
    HWND Sheet = sheetShowing(Running, "Mira Vale");
    ASSERT_TRUE(Sheet) << Running.describeWindows();
    HWND Notes = e2e::openFromSheet(Running, Sheet, IDC_SHEET_NOTES, "Notes", {0, 705});
    ASSERT_TRUE(Notes) << Running.describeWindows();
    EXPECT_EQ(e2e::text(e2e::control(Notes, IDC_NOTES_TEXT)), e2e::readFile(e2e::fixturePath("party.notes")));
    e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
    EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt; " << Running.describeWindows();
  }
}

TEST(StartFile, AMisspeltKeyShowsTheBoxesOfALoadWhileTheSheetTakesNoInput) {
  Program Running("misspelt.char", [](const Program& Empty) {
    ASSERT_TRUE(Empty.copyFixture("misspelt.char"));
    ASSERT_TRUE(Empty.copyFixture("party.notes", "misspelt.notes"));
  });
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  // As a Load of the file shows them.
  ASSERT_TRUE(e2e::answerReadErrors(Running, Sheet, {"Input expected: Wisdom8 But read: wisdom8",
                                                     "Input expected: Wisdom9 But read: false"}));
  ASSERT_TRUE(e2e::settle(Sheet));
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << "no further box; " << Running.describeWindows();
  EXPECT_TRUE(IsWindowEnabled(Sheet));
  EXPECT_TRUE(e2e::waitUntil([&] { return GetForegroundWindow() == Sheet; }));
  EXPECT_EQ(e2e::text(e2e::control(Sheet, IDC_IDENTITY_NAME)), "Mira Vale");
  // The fields of the two boxes keep their blank values: nothing to save.
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt; " << Running.describeWindows();
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"misspelt.char", "misspelt.notes"}));
}

}  // namespace
