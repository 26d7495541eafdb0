// Closing the sheet: the save prompt's answers, the files a save writes and
// the saves that must not happen.
#include "harness.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using e2e::Program;
using Names = std::vector<std::string>;

// The sheet is still there and nothing else is: no box, no exit.
void expectOnlySheetOpen(const Program& Running, HWND Sheet) {
  ASSERT_TRUE(e2e::settle(Sheet));
  EXPECT_FALSE(Running.waitForExit(0)) << "the program ended";
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << Running.describeWindows();
}

void expectSaveError(const Program& Running, HWND Sheet, const std::string& Text) {
  const e2e::MessageBoxSeen Error = e2e::waitForMessageBox(Running);
  ASSERT_TRUE(Error.window) << Running.describeWindows();
  EXPECT_EQ(Error.caption, "Save Error");
  EXPECT_EQ(Error.text, Text);
  EXPECT_EQ(Error.owner, Sheet);
  EXPECT_TRUE(e2e::answer(Error, IDOK));
}

void closeWithoutSaving(const Program& Running, HWND Sheet) {
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDNO));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
}

// Clicks Close on an unchanged sheet and expects the process to end within
// a second of the sheet's going: nothing keeps it alive after its window.
void expectEndSoonAfterClose(const Program& Running, HWND Sheet) {
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(Sheet); })) << Running.describeWindows();
  EXPECT_EQ(Running.waitForExit(1000), std::optional<DWORD>(0)) << Running.describeWindows();
}

TEST(SheetClose, TheProgramEndsWithinASecondOfItsSheetGoing) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  expectEndSoonAfterClose(Running, Sheet);
}

// The Open dialog loads the shell's libraries, which start threads.
TEST(SheetClose, TheProgramEndsWithinASecondOfItsSheetGoingAfterTheOpenDialog) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  e2e::click(e2e::control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(e2e::cancelOpenFile(Running)) << Running.describeWindows();
  ASSERT_TRUE(e2e::settle(Sheet));
  expectEndSoonAfterClose(Running, Sheet);
}

TEST(SheetClose, YesSavesBothFilesUnderTheTrimmedName) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  e2e::typeInto(Sheet, IDC_IDENTITY_NAME, "  Ada Quill  ");
  e2e::typeInto(Sheet, IDC_IDENTITY_CONCEPT, "Wandering scholar");
  e2e::checkByClick(Sheet, 1017);
  e2e::checkByClick(Sheet, IDC_SKILL_INVESTIGATION_ROTE);
  e2e::checkByClick(Sheet, IDC_WISDOM_MARK_FIRST + 6);

  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();

  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"Ada Quill.char", "Ada Quill.notes"}));
  EXPECT_EQ(e2e::readFile(Running.fileInFolder("Ada Quill.char")),
            e2e::readFile(e2e::fixturePath("ada-quill.char")));
  EXPECT_EQ(e2e::readFile(Running.fileInFolder("Ada Quill.notes")), std::string());
}

// Answers that stop the close: the sheet stays as it was and can still be
// closed afterwards, asking again.
struct StoppedClose {
  const char* label;
  const char* name;
  int answer;
};

class SheetCloseStopped : public testing::TestWithParam<StoppedClose> {};

TEST_P(SheetCloseStopped, KeepsTheSheetOpenAndWritesNothing) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  if (*GetParam().name) e2e::typeInto(Sheet, IDC_IDENTITY_NAME, GetParam().name);
  e2e::checkByClick(Sheet, 1017);
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, GetParam().answer));
  // Yes with no Name says why nothing was saved, as Ctrl+S does.
  if (GetParam().answer == IDYES) {
    const e2e::MessageBoxSeen Box = e2e::waitForMessageBox(Running);
    ASSERT_TRUE(Box.window) << Running.describeWindows();
    EXPECT_EQ(Box.caption, "Vellumark");
    EXPECT_EQ(Box.text, "Type a Name first: the character's files are named after it.");
    EXPECT_EQ(Box.owner, Sheet);
    ASSERT_TRUE(e2e::answer(Box, IDOK));
  }

  expectOnlySheetOpen(Running, Sheet);
  EXPECT_TRUE(e2e::filesIn(Running.folder()).empty());
  EXPECT_EQ(e2e::checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5),
            (std::vector<bool>{true, true, true, false, false}));

  closeWithoutSaving(Running, Sheet);
  EXPECT_TRUE(e2e::filesIn(Running.folder()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SheetCloseStopped,
    testing::Values(StoppedClose{"YesWithoutName", "", IDYES},
                    StoppedClose{"YesWithBlankName", "   ", IDYES},
                    StoppedClose{"Cancel", "Ada", IDCANCEL}),
    [](const testing::TestParamInfo<StoppedClose>& Info) { return Info.param.label; });

TEST(SheetClose, UnwritableCharacterFileShowsSaveErrorAndKeepsTheSheetOpen) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  // A folder where the character file should go cannot be replaced.
  ASSERT_TRUE(std::filesystem::create_directory(Running.fileInFolder("Ada.char")));

  e2e::typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  e2e::checkByClick(Sheet, 1017);
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDYES));

  expectSaveError(Running, Sheet, "Could not write Ada.char");
  expectOnlySheetOpen(Running, Sheet);
  // The notes file is written all the same; nothing else is left behind.
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"Ada.char", "Ada.notes"}));
  EXPECT_TRUE(std::filesystem::is_directory(Running.fileInFolder("Ada.char")));
  EXPECT_TRUE(e2e::filesIn(Running.fileInFolder("Ada.char")).empty());
  EXPECT_EQ(e2e::readFile(Running.fileInFolder("Ada.notes")), std::string());

  // Not saved, so still changed; Load fails the same way and asks for no
  // file.
  e2e::click(e2e::control(Sheet, IDC_SHEET_LOAD));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDYES));
  expectSaveError(Running, Sheet, "Could not write Ada.char");
  expectOnlySheetOpen(Running, Sheet);

  closeWithoutSaving(Running, Sheet);
}

// A Name that would lead elsewhere or name a device is saved under a safe
// base name in the working folder.
struct UnsafeName {
  const char* label;
  const char* typed;
  const char* baseName;
};

class SheetCloseUnsafeName : public testing::TestWithParam<UnsafeName> {};

TEST_P(SheetCloseUnsafeName, SavesUnderTheReplacedName) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  e2e::typeInto(Sheet, IDC_IDENTITY_NAME, GetParam().typed);
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();

  const std::string Base = GetParam().baseName;
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{Base + ".char", Base + ".notes"}));
  // The Name itself is saved as typed.
  const std::string NameLine = "\r\nName " + std::string(GetParam().typed) + "\r\n";
  EXPECT_NE(e2e::readFile(Running.fileInFolder(Base + ".char")).value_or("").find(NameLine),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SheetCloseUnsafeName,
    testing::Values(UnsafeName{"UpAndAcross", "..\\Ada/Quill", ".._Ada_Quill"},
                    UnsafeName{"DriveAndWildcards", " C:Ada*?<\"Quill\">| ", "C_Ada____Quill___"},
                    UnsafeName{"Device", "con", "_con"}),
    [](const testing::TestParamInfo<UnsafeName>& Info) { return Info.param.label; });

}  // namespace

// The program's own recovery copy as the disk holds it; empty while none.
std::string ownCopy(const Program& Running) {
  const std::string Start = std::to_string(Running.processId()) + "-";
  const std::string End = ".recovery";
  for (const std::string& Name : e2e::filesIn(e2e::recoveryFolder()))
    if (Name.rfind(Start, 0) == 0 && Name.size() > End.size() &&
        Name.compare(Name.size() - End.size(), End.size(), End) == 0)
      return e2e::readFile(e2e::recoveryFolder() + Name).value_or(std::string());
  return std::string();
}

// Logging off may end the program before its two-second timer runs again.
TEST(SheetClose, LoggingOffBringsTheRecoveryCopyUpToDateAtOnce) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  e2e::typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  ASSERT_TRUE(e2e::waitUntil([&] { return ownCopy(Running).find("Name 3\r\nAda\r\n") != std::string::npos; }));
  HWND Name = e2e::control(Sheet, IDC_IDENTITY_NAME);
  e2e::typeText(Name, " Quill");
  ASSERT_TRUE(e2e::waitUntil([&] { return e2e::text(Name) == "Ada Quill"; }));
  DWORD_PTR Answer = 0;
  ASSERT_TRUE(SendMessageTimeoutA(Sheet, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG,
                                  e2e::WaitBoundMs, &Answer));
  EXPECT_EQ(Answer, static_cast<DWORD_PTR>(TRUE)) << "the program lets the session end";
  EXPECT_NE(ownCopy(Running).find("Name 9\r\nAda Quill\r\n"), std::string::npos)
      << "the copy holds the last typing as the answer comes";
}
