// Ctrl+S saves the sheet at once, in the sheet and in each of its windows,
// and the program goes on: Close then has nothing to ask.
#include "harness.h"
#include "rotes_window.h"
#include "sheet_steps.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace e2e {
namespace {

// Mira Vale, named on the command line: her saves go beside her file.
void withParty(const Program& Empty) {
  ASSERT_TRUE(Empty.copyFixture("party.char"));
  ASSERT_TRUE(Empty.copyFixture("party.notes"));
}

// The file's size as its folder tells it, without opening the file: a
// reader that holds it open makes the save's replace of it fail.
std::optional<ULONGLONG> sizeOf(const std::string& Path) {
  WIN32_FILE_ATTRIBUTE_DATA Data = {};
  if (!GetFileAttributesExA(Path.c_str(), GetFileExInfoStandard, &Data)) return std::nullopt;
  return (static_cast<ULONGLONG>(Data.nFileSizeHigh) << 32) | Data.nFileSizeLow;
}

void pressSave(HWND In) {
  focus(In);
  pressChord({VK_CONTROL, 'S'});
}

TEST(SaveNow, CtrlSInTheSheetAndInNotesWritesBothFilesAndTheProgramGoesOn) {
  Program Running("party.char", withParty);
  HWND Sheet = Running.waitForWindow(SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  ASSERT_TRUE(waitUntil([&] { return text(control(Sheet, IDC_IDENTITY_NAME)) == "Mira Vale"; }));
  const std::string Party = readFile(fixturePath("party.char")).value_or("");
  const std::string PartyNotes = readFile(fixturePath("party.notes")).value_or("");
  const std::string Saved = Running.fileInFolder("Mira Vale.char");
  const std::string SavedNotes = Running.fileInFolder("Mira Vale.notes");

  HWND LastStrengthDot = control(Sheet, IDC_ATTR_STRENGTH_LAST);
  click(LastStrengthDot);
  ASSERT_TRUE(waitUntil([&] { return isChecked(LastStrengthDot); }));
  HWND Concept = control(Sheet, IDC_IDENTITY_CONCEPT);
  const std::string ConceptText = text(Concept);
  pressSave(Concept);
  // The notes file is written second, and opens once its rename lets it go.
  ASSERT_TRUE(waitUntil([&] { return sizeOf(SavedNotes).has_value(); })) << Running.describeWindows();
  EXPECT_TRUE(waitUntil([&] { return readFile(SavedNotes) == PartyNotes; }));
  EXPECT_EQ(readFile(Saved), withStrengthRaised(Party));
  EXPECT_EQ(text(Concept), ConceptText) << "the key typed nothing";
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << "no box: " << Running.describeWindows();

  HWND Notes = openFromSheet(Running, Sheet, IDC_SHEET_NOTES, "Notes", {0, 705});
  ASSERT_TRUE(Notes) << Running.describeWindows();
  HWND NotesText = control(Notes, IDC_NOTES_TEXT);
  typeText(NotesText, " Later.");
  // Every key typed before Ctrl+S goes down.
  ASSERT_TRUE(waitUntil([&] { return text(NotesText) == PartyNotes + " Later."; })) << text(NotesText);
  pressSave(NotesText);
  EXPECT_TRUE(waitUntil([&] { return sizeOf(SavedNotes) == PartyNotes.size() + 7; }))
      << Running.describeWindows();
  // The rename that put it there holds the file a moment longer, so that it
  // cannot be opened yet.
  EXPECT_TRUE(waitUntil([&] { return readFile(SavedNotes) == PartyNotes + " Later."; }))
      << readFile(SavedNotes).value_or("(none)");
  EXPECT_EQ(readFile(Saved), withStrengthRaised(Party));
  ASSERT_TRUE(closeWindow(Notes, IDC_NOTES_CLOSE));

  // Saved, the sheet counts as unchanged and leaves no recovery copy.
  ASSERT_TRUE(settle(Sheet));
  EXPECT_TRUE(waitUntil([&] { return filesIn(recoveryFolder()).empty(); })) << "the copy goes";
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt: " << Running.describeWindows();
}

TEST(SaveNow, CtrlSWithoutANameSaysWhyAndWritesNothing) {
  Program Running;
  HWND Sheet = Running.waitForWindow(SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  checkByClick(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  pressSave(control(Sheet, IDC_IDENTITY_NAME));
  const MessageBoxSeen Box = waitForMessageBox(Running);
  ASSERT_TRUE(Box.window) << Running.describeWindows();
  EXPECT_EQ(Box.caption, "Vellumark");
  EXPECT_EQ(Box.text, "Type a Name first: the character's files are named after it.");
  EXPECT_EQ(Box.owner, Sheet);
  ASSERT_TRUE(answer(Box, IDOK));
  EXPECT_EQ(filesIn(Running.folder()), std::vector<std::string>{});
  EXPECT_EQ(text(control(Sheet, IDC_IDENTITY_NAME)), "") << "the key typed nothing";
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(answerSavePrompt(Running, Sheet, IDNO)) << "still changed";
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
}

// Its box is the sheet's wherever the key was pressed, and while it is up
// no window of the program takes input: a Load or a Close made meanwhile
// would change the character under the save.
TEST(SaveNow, CtrlSInTheExperienceWindowWithoutANameShowsTheSheetsBoxWithEveryWindowPaused) {
  Program Running;
  HWND Sheet = startSheet(Running);
  ASSERT_TRUE(Sheet);
  checkByClick(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  HWND Rotes = openFromSheet(Running, Sheet, IDC_SHEET_ROTES, "Rotes", {700, 600});
  HWND Experience = openFromSheet(Running, Sheet, IDC_SHEET_EXPERIENCE, "Experience", {0, 705});
  ASSERT_TRUE(Rotes && Experience) << Running.describeWindows();
  pressSave(control(Experience, IDC_EXPERIENCE_AMOUNT));
  const MessageBoxSeen Box = waitForMessageBox(Running);
  ASSERT_TRUE(Box.window) << Running.describeWindows();
  EXPECT_EQ(Box.text, "Type a Name first: the character's files are named after it.");
  EXPECT_EQ(Box.owner, Sheet);
  const std::pair<HWND, const char*> Windows[] = {{Sheet, "sheet"}, {Rotes, "Rotes"}, {Experience, "Experience"}};
  for (const auto& Window : Windows) EXPECT_FALSE(IsWindowEnabled(Window.first)) << Window.second;
  ASSERT_TRUE(answer(Box, IDOK));
  for (const auto& Window : Windows)
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(Window.first) != FALSE; })) << Window.second;
  ASSERT_TRUE(closeWindow(Experience, IDC_EXPERIENCE_CLOSE));
  ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(answerSavePrompt(Running, Sheet, IDNO));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_EQ(filesIn(Running.folder()), std::vector<std::string>{});
}

}  // namespace
}  // namespace e2e
