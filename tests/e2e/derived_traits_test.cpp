// The traits the sheet works out from others, driven with real clicks and
// keystrokes: they follow their ratings from a blank sheet, a value the
// player typed stays, and a loaded sheet shows what its file holds.
#include "harness.h"
#include "rotes_window.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// Clicks the dot that sets the rating of the run starting at FirstId to Value.
void rate(HWND Sheet, int FirstId, int Value) { checkByClick(Sheet, FirstId + Value - 1); }

TEST(SheetTraits, FollowTheirRatingsKeepWhatThePlayerTypedAndSaveAsShown) {
  Program Running;
  HWND Sheet = Running.waitForWindow(SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  HWND Defense = control(Sheet, IDC_TRAIT_DEFENSE);
  typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  for (const auto& [FirstId, Value] : {std::pair{IDC_ATTR_DEXTERITY_FIRST, 3}, {IDC_ATTR_WITS_FIRST, 2},
                                       {IDC_ATTR_COMPOSURE_FIRST, 2}, {IDC_ATTR_STRENGTH_FIRST, 2},
                                       {IDC_ATTR_STAMINA_FIRST, 3}, {IDC_ATTR_RESOLVE_FIRST, 2}})
    rate(Sheet, FirstId, Value);
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(text(Defense), "2");
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_INITIATIVE_MOD)), "5");
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_SPEED)), "10");
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15), filledRun(8, 15));
  EXPECT_EQ(checkedRun(Sheet, IDC_WILLPOWER_MAX_FIRST, 10), filledRun(4, 10));
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_CURRENT_FIRST, 15), filledRun(0, 15));

  ASSERT_TRUE(replaceText(Defense, "3"));
  rate(Sheet, IDC_ATTR_WITS_FIRST, 4);
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(text(Defense), "3") << "the player's own value stays";

  HWND ManaPerTurn = control(Sheet, IDC_GNOSIS_PPT);
  EXPECT_EQ(text(ManaPerTurn), "0");
  rate(Sheet, IDC_GNOSIS_FIRST, 3);
  EXPECT_TRUE(waitUntil([&] { return text(ManaPerTurn) == "3"; })) << text(ManaPerTurn);

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_EQ(readFile(Running.fileInFolder("Ada.char")), readFile(fixturePath("traits\\derived.char")));
}

TEST(SheetTraits, ALoadedSampleShowsItsFileAndOnlyTheManaPerTurnIsWorkedOut) {
  Program Running;
  HWND Sheet = Running.waitForWindow(SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  const std::string Sample = windowsPath(VELLUMARK_SAMPLES) + "\\Ilse Marwood";
  for (const char* Extension : {".char", ".notes"})
    ASSERT_TRUE(CopyFileA((Sample + Extension).c_str(), Running.fileInFolder(std::string("ilse") + Extension).c_str(),
                          FALSE));
  click(control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(openInWorkFolder(Running, "ilse.char"));
  ASSERT_TRUE(waitUntil([&] { return text(control(Sheet, IDC_IDENTITY_NAME)) == "Ilse Marwood"; }));
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_DEFENSE)), "2");
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_SPEED)), "10");
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15), filledRun(7, 15));
  EXPECT_EQ(text(control(Sheet, IDC_GNOSIS_PPT)), "2");
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt: " << Running.describeWindows();
}

TEST(SheetTraits, AFileThatDisagreesWithTheRulesShowsAsItIsAndKeepsThePlayersValues) {
  // party.char: Initiative Mod 5, health maximum 9 and willpower maximum 8,
  // where the rules give 7, 7 and 7.
  Program Running;
  HWND Sheet = Running.waitForWindow(SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  ASSERT_TRUE(Running.copyFixture("party.char"));
  click(control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(openInWorkFolder(Running, "party.char"));
  ASSERT_TRUE(waitUntil([&] { return text(control(Sheet, IDC_IDENTITY_NAME)) == "Mira Vale"; }));
  ASSERT_TRUE(settle(Sheet));
  HWND Initiative = control(Sheet, IDC_TRAIT_INITIATIVE_MOD);
  EXPECT_EQ(text(Initiative), "5");
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15), filledRun(9, 15));
  EXPECT_EQ(checkedRun(Sheet, IDC_WILLPOWER_MAX_FIRST, 10), filledRun(8, 10));
  EXPECT_EQ(text(control(Sheet, IDC_GNOSIS_PPT)), "7");

  // Dexterity 1 makes the rule give the file's own 5; back at 3, the file's
  // 5 is what comes back, not the rule's 7.
  rate(Sheet, IDC_ATTR_DEXTERITY_FIRST, 1);
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(text(Initiative), "5");
  rate(Sheet, IDC_ATTR_DEXTERITY_FIRST, 3);
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(text(Initiative), "5");

  rate(Sheet, IDC_ATTR_DEXTERITY_FIRST, 4);
  rate(Sheet, IDC_ATTR_STAMINA_FIRST, 3);
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(text(Initiative), "5");
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_DEFENSE)), "4") << "Defense held its rule's 3";
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15), filledRun(9, 15));
  // Changed back, the sheet is as loaded: Close asks nothing.
  rate(Sheet, IDC_ATTR_DEXTERITY_FIRST, 3);
  rate(Sheet, IDC_ATTR_STAMINA_FIRST, 2);
  ASSERT_TRUE(settle(Sheet));
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt: " << Running.describeWindows();
}

TEST(SheetTraits, SizeTypedKeyByKeyKeepsThePlayersHealthMaximum) {
  // "12" passes through "1", where Stamina 3 and Size 1 give the player's 4.
  Program Running;
  HWND Sheet = Running.waitForWindow(SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  rate(Sheet, IDC_ATTR_STAMINA_FIRST, 3);
  ASSERT_TRUE(waitUntil([&] { return checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15) == filledRun(8, 15); }));
  rate(Sheet, IDC_HEALTH_MAX_FIRST, 4);
  typeInto(Sheet, IDC_TRAIT_SIZE, "12");
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15), filledRun(4, 15));
  // A maximum that follows its rule follows each keystroke of a visit.
  rate(Sheet, IDC_HEALTH_MAX_FIRST, 15);
  ASSERT_TRUE(replaceText(control(Sheet, IDC_TRAIT_SIZE), "10"));
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(checkedRun(Sheet, IDC_HEALTH_MAX_FIRST, 15), filledRun(13, 15));
}

}  // namespace
}  // namespace e2e
