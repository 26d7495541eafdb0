// Editing the sheet in place: dots, marks and texts, and the keys that must
// not end the dialog.
#include "harness.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

namespace {

using e2e::Program;

// Runs the program on a blank sheet and drives it with clicks, typed text and posted messages,
// reading the controls back to see what each input did. The program is a separate process, so a
// step that changes something is polled until it shows before the next step relies on it. Close
// ends each test and doubles as a check: an unchanged sheet exits with code 0 unasked, a changed
// one must first be answered No. Either way the working folder has to stay empty.
bool isButtonOfStyle(HWND Control, LONG Style) {
  // The low four bits of a button's style hold its type as a number, not as separate flags, so
  // they are masked out and compared whole. Testing single bits would confuse types:
  // BS_AUTOCHECKBOX is 3, which shares bits with types 1 and 2.
  return e2e::className(Control) == "Button" && (GetWindowLongA(Control, GWL_STYLE) & 0xF) == Style;
}

TEST(SheetEdit, OpensBlankAndClosesWithoutAsking) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  int Edits = 0, Dots = 0;
  for (HWND Control : e2e::children(Sheet)) {
    const int Id = GetDlgCtrlID(Control);
    if (e2e::className(Control) == "Edit") {
      ++Edits;
      EXPECT_EQ(e2e::text(Control), "") << "edit " << Id;
    } else if (isButtonOfStyle(Control, BS_AUTORADIOBUTTON) ||
               isButtonOfStyle(Control, BS_AUTOCHECKBOX)) {
      ++Dots;
      EXPECT_FALSE(e2e::isChecked(Control)) << "button " << Id;
    }
  }
  EXPECT_EQ(Edits, 41);
  // Radio buttons and check boxes are counted together, so the total to keep in step with the
  // dialog is 369.
  EXPECT_EQ(Dots, 300 + 69);
  // This text is not in an Edit control, or the loop above would have required it to be empty.
  EXPECT_EQ(e2e::text(e2e::control(Sheet, IDC_GNOSIS_PPT)), "0");

  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_TRUE(e2e::filesIn(Running.folder()).empty());
}

TEST(SheetEdit, StrengthFollowsClicksOnItsDots) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  // A click fills the run up to the dot; a click on the first dot of a run
  // of one empties it.
  const struct {
    int clicked;
    std::vector<bool> shown;
  } Steps[] = {
      {1017, {true, true, true, false, false}},
      {1015, {true, false, false, false, false}},
      {1015, {false, false, false, false, false}},
  };
  for (const auto& Step : Steps) {
    e2e::click(e2e::control(Sheet, Step.clicked));
    EXPECT_TRUE(e2e::waitUntil(
        [&] { return e2e::checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5) == Step.shown; }))
        << "after a click on " << Step.clicked;
  }
  EXPECT_EQ(e2e::checkedRun(Sheet, IDC_ATTR_DEXTERITY_FIRST, 5), std::vector<bool>(5, false))
      << "the next rating's dots are a group of their own";

  // Space on a dot is its click. A press dragged off a dot is none: the
  // click on the first dot that follows empties the run of one.
  e2e::pressKey(e2e::control(Sheet, 1015), VK_SPACE);
  EXPECT_TRUE(e2e::runShows(Sheet, IDC_ATTR_STRENGTH_FIRST, 5, 1)) << "after Space on 1015";
  e2e::dragOff(e2e::control(Sheet, 1019), e2e::control(Sheet, IDC_ATTR_DEXTERITY_FIRST + 4));
  e2e::click(e2e::control(Sheet, 1015));
  EXPECT_TRUE(e2e::runShows(Sheet, IDC_ATTR_STRENGTH_FIRST, 5, 0)) << "after a press dragged off 1019";
  EXPECT_EQ(e2e::checkedRun(Sheet, IDC_ATTR_DEXTERITY_FIRST, 5), std::vector<bool>(5, false));

  // Back at its saved value, so nothing has changed: Close asks nothing.
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_TRUE(e2e::filesIn(Running.folder()).empty());
}

TEST(SheetEdit, MarksFlipAloneOnEachClick) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  const int InvestigationMark = IDC_SKILL_INVESTIGATION_ROTE;
  // Rows count from 1 and ids from the first mark, so row 7 is at offset 6.
  const int Wisdom7 = IDC_WISDOM_MARK_FIRST + 6;
  const int Wisdom8 = IDC_WISDOM_MARK_FIRST + 7;
  // Marks set after each click, in order: Investigation's rote mark, then
  // wisdom rows 7 and 8, then 7 and the rote mark again.
  const struct {
    int clicked;
    bool investigation, wisdom7, wisdom8;
  } Steps[] = {
      {InvestigationMark, true, false, false},
      {Wisdom7, true, true, false},
      {Wisdom8, true, true, true},
      {Wisdom7, true, false, true},
      {InvestigationMark, false, false, true},
  };
  for (const auto& Step : Steps) {
    e2e::click(e2e::control(Sheet, Step.clicked));
    // All three marks are compared at once, so a click that also moved a neighbour fails. The
    // fourth step shows that the rows are no run: row 7 clears while row 8 stays set.
    const std::vector<bool> Expected = {Step.investigation, Step.wisdom7, Step.wisdom8};
    EXPECT_TRUE(e2e::waitUntil([&] {
      return std::vector<bool>{e2e::isChecked(e2e::control(Sheet, InvestigationMark)),
                               e2e::isChecked(e2e::control(Sheet, Wisdom7)),
                               e2e::isChecked(e2e::control(Sheet, Wisdom8))} == Expected;
    })) << "after a click on " << Step.clicked;
  }
  // In a run, the click on row 7 would have filled these six as well.
  EXPECT_EQ(e2e::checkedRun(Sheet, IDC_WISDOM_MARK_FIRST, 6), std::vector<bool>(6, false));
  EXPECT_EQ(e2e::checkedRun(Sheet, IDC_SKILL_INVESTIGATION_FIRST, 5), std::vector<bool>(5, false));

  // Wisdom row 8 is still set: a change, which No leaves unsaved.
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDNO));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_TRUE(e2e::filesIn(Running.folder()).empty());
}

TEST(SheetEdit, EnterEscapeAndCloseRequestLeaveTheSheetOpen) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  HWND Name = e2e::control(Sheet, IDC_IDENTITY_NAME);
  HWND Concept = e2e::control(Sheet, IDC_IDENTITY_CONCEPT);

  e2e::typeText(Name, "Ada");
  ASSERT_TRUE(e2e::waitUntil([&] { return e2e::text(Name) == "Ada"; })) << e2e::text(Name);
  for (HWND Edit : {Name, Concept}) {
    // Starts from what the edit already holds and grows by one x per key, so Name goes from Ada to
    // Adax to Adaxx, and Concept from empty to x to xx.
    std::string Expected = e2e::text(Edit);
    for (WORD Key : {VK_RETURN, VK_ESCAPE}) {
      e2e::pressKey(Edit, Key);
      // Typed after the key, so seen only once the key was handled.
      e2e::typeText(Edit, "x");
      Expected += "x";
      ASSERT_TRUE(e2e::waitUntil([&] { return e2e::text(Edit) == Expected; }))
          << "key " << Key << " at edit " << GetDlgCtrlID(Edit) << ": " << e2e::text(Edit);
      ASSERT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << Running.describeWindows();
    }
  }
  // What a window manager's close box would send.
  PostMessageA(Sheet, WM_SYSCOMMAND, SC_CLOSE, 0);
  // Both messages are only posted, so the calls return before the sheet has handled them. The
  // checks below mean something only after the sheet has settled.
  PostMessageA(Sheet, WM_CLOSE, 0, 0);
  ASSERT_TRUE(e2e::settle(Sheet));
  // A wait of 0 just asks whether the process has ended by now.
  EXPECT_FALSE(Running.waitForExit(0));
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << Running.describeWindows();
  EXPECT_EQ(e2e::text(Name), "Adaxx");
  EXPECT_EQ(e2e::text(Concept), "xx");

  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDNO));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_TRUE(e2e::filesIn(Running.folder()).empty());
}

}  // namespace
