// Undo and redo with the keys, as a player without a mouse would use them:
// each step comes back out in the order it was made, with all that followed
// from it, and goes in again.
#include "harness.h"
#include "rotes_window.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace e2e {
namespace {

const RoteInput QuietLamp = {"2", "Quiet Lamp", " Gnosis", "", "Prime", "warding"};
const std::string QuietLampLine = "2  Quiet Lamp            Gnos+Prime        warding";

struct ThreeSteps {
  HWND sheet = nullptr;
  HWND rotes = nullptr;
};

// Strength 3 (Speed follows to 8), "Ada" typed into Name, a rote added.
ThreeSteps makeThreeSteps(const Program& Running) {
  ThreeSteps Made;
  Made.sheet = Running.waitForWindow(SheetCaption);
  EXPECT_TRUE(Made.sheet) << Running.describeWindows();
  if (!Made.sheet) return Made;
  checkByClick(Made.sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  EXPECT_TRUE(waitUntil([&] { return text(control(Made.sheet, IDC_TRAIT_SPEED)) == "8"; }));
  typeInto(Made.sheet, IDC_IDENTITY_NAME, "Ada");
  Made.rotes = openFromSheet(Running, Made.sheet, IDC_SHEET_ROTES, "Rotes", {700, 600});
  EXPECT_TRUE(Made.rotes) << Running.describeWindows();
  if (Made.rotes) {
    EXPECT_TRUE(addRote(Made.rotes, QuietLamp, {QuietLampLine}));
  }
  return Made;
}

// Presses Ctrl and the key where the focus is, Shift too when asked, and
// waits until the sheet shows what the step leaves.
bool pressAndSee(const std::vector<WORD>& Keys, const std::function<bool()>& Shown) {
  pressChord(Keys);
  return waitUntil(Shown);
}

// Takes the three steps back, the last first, from the Rotes window on.
void undoThreeSteps(const ThreeSteps& Made) {
  HWND List = control(Made.rotes, IDC_ROTES_LIST);
  HWND Name = control(Made.sheet, IDC_IDENTITY_NAME);
  focus(List);
  ASSERT_TRUE(pressAndSee({VK_CONTROL, 'Z'}, [&] { return listLines(List).empty(); })) << "the rote";
  EXPECT_EQ(focusedControl(Made.rotes), List) << "the focus on the list the step changed";
  ASSERT_TRUE(pressAndSee({VK_CONTROL, 'Z'}, [&] { return text(Name).empty(); })) << "the name";
  EXPECT_TRUE(waitUntil([&] { return focusedControl(Made.sheet) == Name; })) << "the focus on the Name";
  ASSERT_TRUE(pressAndSee({VK_CONTROL, 'Z'}, [&] {
    return checkedRun(Made.sheet, IDC_ATTR_STRENGTH_FIRST, 5) == filledRun(0, 5);
  })) << "the dots";
  EXPECT_EQ(text(control(Made.sheet, IDC_TRAIT_SPEED)), "") << "Speed with them";
  EXPECT_TRUE(waitUntil([&] { return focusedControl(Made.sheet) == control(Made.sheet, IDC_ATTR_STRENGTH_FIRST); }))
      << "the focus on Strength";
}

TEST(Undo, ThreeStepsTakenBackLeaveTheBlankSheetItWas) {
  Program Running;
  const ThreeSteps Made = makeThreeSteps(Running);
  ASSERT_TRUE(Made.rotes);
  undoThreeSteps(Made);
  ASSERT_TRUE(settle(Made.sheet));
  click(control(Made.sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt: " << Running.describeWindows();
  EXPECT_EQ(filesIn(Running.folder()), std::vector<std::string>{});
}

// The Rotes window's edit boxes are no fields of the sheet: Ctrl+Z there is
// the box's own, and the character's last step (the rote) stays.
TEST(Undo, CtrlZInAnEditBoxOfTheRotesWindowIsTheBoxsOwn) {
  Program Running;
  const ThreeSteps Made = makeThreeSteps(Running);
  ASSERT_TRUE(Made.rotes);
  HWND Notes = control(Made.rotes, IDC_ROTES_NOTES);
  ASSERT_TRUE(replaceText(Notes, "typed"));
  pressChord({VK_CONTROL, 'Z'});
  EXPECT_TRUE(waitUntil([&] { return text(Notes) != "typed"; })) << "the box's own undo";
  ASSERT_TRUE(settle(Made.sheet));
  EXPECT_EQ(listLines(control(Made.rotes, IDC_ROTES_LIST)), std::vector<std::string>{QuietLampLine});
  EXPECT_EQ(text(control(Made.sheet, IDC_IDENTITY_NAME)), "Ada");
  EXPECT_EQ(focusedControl(Made.rotes), Notes) << "the focus stays in the box";
  // On the list the key is the character's again.
  focus(control(Made.rotes, IDC_ROTES_LIST));
  ASSERT_TRUE(pressAndSee({VK_CONTROL, 'Z'}, [&] { return listLines(control(Made.rotes, IDC_ROTES_LIST)).empty(); }));
}

TEST(Undo, StepsTakenBackAreMadeAgainWithWhatFollowedThem) {
  Program Running;
  const ThreeSteps Made = makeThreeSteps(Running);
  ASSERT_TRUE(Made.rotes);
  undoThreeSteps(Made);
  HWND Name = control(Made.sheet, IDC_IDENTITY_NAME);
  ASSERT_TRUE(pressAndSee({VK_CONTROL, 'Y'}, [&] {
    return checkedRun(Made.sheet, IDC_ATTR_STRENGTH_FIRST, 5) == filledRun(3, 5);
  })) << "the dots again";
  EXPECT_EQ(text(control(Made.sheet, IDC_TRAIT_SPEED)), "8") << "as it was, not worked out";
  ASSERT_TRUE(pressAndSee({VK_CONTROL, VK_SHIFT, 'Z'}, [&] { return text(Name) == "Ada"; })) << "the name again";
  EXPECT_TRUE(listLines(control(Made.rotes, IDC_ROTES_LIST)).empty()) << "the rote stays out";
  ASSERT_TRUE(settle(Made.sheet));
  click(control(Made.sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Made.sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_EQ(readFile(Running.fileInFolder("Ada.char")), readFile(fixturePath("undo\\ada.char")));
}

TEST(Undo, TypingAfterAnUndoStartsFromWhatTheUndoSet) {
  // Stamina 3 and the player's own health maximum 4; Size 1 makes the rule
  // give 4 as well, so the maximum follows when Size is entered again. The
  // undo there gives back Size 5 and the player's 4, which a key keeps.
  Program Running;
  HWND Sheet = Running.waitForWindow(SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  checkByClick(Sheet, IDC_ATTR_STAMINA_FIRST + 2);
  ASSERT_TRUE(waitUntil([&] { return checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15) == filledRun(8, 15); }));
  checkByClick(Sheet, IDC_HEALTH_MAX_FIRST + 3);
  typeInto(Sheet, IDC_TRAIT_SIZE, "1");
  HWND Size = control(Sheet, IDC_TRAIT_SIZE);
  focus(control(Sheet, IDC_IDENTITY_NAME));
  focus(Size);
  ASSERT_TRUE(pressAndSee({VK_CONTROL, 'Z'}, [&] { return text(Size).empty(); }));
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15), filledRun(4, 15));
  ASSERT_EQ(focusedControl(Sheet), Size) << "the box of the step keeps the focus";
  typeText(Size, "2");
  ASSERT_TRUE(waitUntil([&] { return text(Size) == "2"; }));
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15), filledRun(4, 15)) << "the player's own maximum";
}

}  // namespace
}  // namespace e2e
