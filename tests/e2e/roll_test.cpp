// The Roll window, as a player rolls from it: the pool line follows the
// controls and the sheet, a roll goes where a cast goes, its Willpower and
// Mana come off the sheet as one step, and the common rolls fill the pickers.
#include "harness.h"
#include "rotes_window.h"
#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// Starts a new program with a blank sheet for each test, so dots, Mana and choices made on the
// sheet do not carry over from one test to the next.
class Rolls : public testing::Test {
 protected:
  void SetUp() override {
    Sheet = startSheet(Running);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use Sheet
    // without checking it.
    ASSERT_NE(Sheet, nullptr);
  }

  // Below the sheet's buttons and clear of its Willpower and Mana.
  HWND openRoll() { return openFromSheet(Running, Sheet, IDC_SHEET_ROLL, "Roll", {600, 480}); }

  bool shows(HWND Window, int Id, const std::string& Expected) { return showsText(control(Window, Id), Expected); }

  // The e2e:: is needed: inside the class the plain name finds this member, which hides the
  // function of the harness.
  bool runShows(int FirstId, int Count, int Dots) { return e2e::runShows(Sheet, FirstId, Count, Dots); }

  Program Running;
  HWND Sheet = nullptr;
};

// Follows one pool through its changes: Wits 3 + Composure 2 - 2 for wounds = 3 dice, and 3 more
// for Willpower = 6. The roll spends one Willpower, 4 to 3, and one undo has to bring it back to
// 4.
TEST_F(Rolls, PerceptionWithWillpowerAtRoll20CountsTheWoundsAndOneUndoGivesTheWillpowerBack) {
  typeInto(Sheet, IDC_IDENTITY_NAME, "Tamsin Vale");
  checkByClick(Sheet, IDC_ATTR_WITS_FIRST + 2);
  checkByClick(Sheet, IDC_ATTR_COMPOSURE_FIRST + 1);
  checkByClick(Sheet, IDC_WILLPOWER_MAX_FIRST + 4);
  checkByClick(Sheet, IDC_HEALTH_MAX_FIRST + 6);
  checkByClick(Sheet, IDC_WILLPOWER_CURRENT_FIRST + 3);
  // The first box alone leaves 1 of 7 Health, which gives the penalty of -2 expected below. The
  // Rotes test further down has 2 of 7 and gets -1.
  checkByClick(Sheet, IDC_HEALTH_CURRENT_FIRST);

  HWND Roll = openRoll();
  ASSERT_NE(Roll, nullptr) << Running.describeWindows();
  shows(Roll, IDC_ROLL_POOL, "Choose a trait to roll.");
  shows(Roll, IDC_ROLL_WOUNDS, "Wounds -2");
  EXPECT_TRUE(isChecked(control(Roll, IDC_ROLL_WOUNDS)));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_COMMON), "Perception"));
  shows(Roll, IDC_ROLL_POOL, "Pool 3: Wits 3, Composure 2, Wounds -2");
  checkByClick(Roll, IDC_ROLL_WILLPOWER);
  shows(Roll, IDC_ROLL_POOL, "Pool 6: Wits 3, Composure 2, Willpower +3, Wounds -2");
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_TABLE), "Roll20"));

  // Read before the click, so that the wait can tell the roll's text from whatever was on the
  // clipboard already.
  const DWORD Before = GetClipboardSequenceNumber();
  click(control(Roll, IDC_ROLL_ROLL));
  EXPECT_EQ(clipboardTextAfter(Before), "Wits(3)+Composure(2)+Willpower(3)+Wounds(-2) [[{6d10!}>8]]");
  runShows(IDC_WILLPOWER_CURRENT_FIRST, 10, 3);
  shows(Roll, IDC_ROLL_WHERE, "On the clipboard: paste it into Roll20's chat");
  // Were it still ticked, the next roll would spend another Willpower.
  EXPECT_FALSE(isChecked(control(Roll, IDC_ROLL_WILLPOWER))) << "unticked after the roll";
  shows(Roll, IDC_ROLL_POOL, "Pool 3: Wits 3, Composure 2, Wounds -2");

  // An edit box keeps Ctrl+Z for its own text; the list gives it to the sheet.
  focus(control(Roll, IDC_ROLL_COMMON));
  pressChord({VK_CONTROL, 'Z'});
  runShows(IDC_WILLPOWER_CURRENT_FIRST, 10, 4);
  EXPECT_TRUE(closeWindow(Roll, IDC_ROLL_CLOSE));
}

// The sheet has no dot in Athletics, so the skill counts as -1 and the pool is 3 - 1 = 2. No
// Health is marked either, and that must read as no wounds, not as the worst ones.
TEST_F(Rolls, AnUnmarkedHealthCountsNoWoundsAndAnUnskilledPhysicalSkillCostsOneDie) {
  checkByClick(Sheet, IDC_ATTR_DEXTERITY_FIRST + 2);
  HWND Roll = openRoll();
  ASSERT_NE(Roll, nullptr) << Running.describeWindows();
  shows(Roll, IDC_ROLL_WOUNDS, "No wounds");
  EXPECT_FALSE(isChecked(control(Roll, IDC_ROLL_WOUNDS)));
  EXPECT_FALSE(IsWindowEnabled(control(Roll, IDC_ROLL_WOUNDS)));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_FIRST_TRAIT), "Dexterity"));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_SECOND_TRAIT), "Athletics"));
  shows(Roll, IDC_ROLL_POOL, "Pool 2: Dexterity 3, Athletics -1");
  const DWORD Before = GetClipboardSequenceNumber();
  click(control(Roll, IDC_ROLL_ROLL));
  EXPECT_EQ(clipboardTextAfter(Before), "Dexterity(3)+Athletics(-1) [2d10.open(10).vs(8)]");

  // A Modifier that is no number rolls nothing, as Cast w/ Modifier casts nothing.
  typeInto(Roll, IDC_ROLL_MODIFIER, "2x");
  shows(Roll, IDC_ROLL_POOL, "Type the Modifier as a whole number, such as -2 or +3.");
  const DWORD Unrolled = GetClipboardSequenceNumber();
  click(control(Roll, IDC_ROLL_ROLL));
  // A text that did go out would need a moment to reach the clipboard; the number is compared only
  // once the window has settled.
  ASSERT_TRUE(settle(Roll));
  EXPECT_EQ(GetClipboardSequenceNumber(), Unrolled);
}

// Gnosis 2 + Forces 2 make 4 dice. The Mana is no part of the pool: it is named after the traits
// in the pool line, is absent from the rolled text, and comes off the sheet, 5 to 4.
TEST_F(Rolls, AnImprovisedSpellOfAnArcanumThePathDoesNotRuleCostsOneMana) {
  typeInto(Sheet, IDC_IDENTITY_NAME, "Oren Hale");
  typeInto(Sheet, IDC_IDENTITY_PATH, "Mastigos");
  checkByClick(Sheet, IDC_GNOSIS_FIRST + 1);
  checkByClick(Sheet, IDC_ARCANUM_FORCES_FIRST + 1);
  checkByClick(Sheet, IDC_MANA_FIRST + 4);
  HWND Roll = openRoll();
  ASSERT_NE(Roll, nullptr) << Running.describeWindows();
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_COMMON), "Improvised spell"));
  // An improvised spell is made of Gnosis and one Arcanum, so there is no third trait to pick.
  EXPECT_FALSE(IsWindowEnabled(control(Roll, IDC_ROLL_THIRD_TRAIT)));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_SECOND_TRAIT), "Forces"));
  // Picking a trait by hand can end a common roll, as the next test shows with "(choose traits)";
  // the Arcanum is a choice that the spell itself asks for.
  EXPECT_EQ(text(control(Roll, IDC_ROLL_COMMON)), "Improvised spell") << "the Arcanum keeps the common roll";
  shows(Roll, IDC_ROLL_POOL, "Pool 4: Gnosis 2, Forces 2, costs 1 Mana");
  const DWORD Before = GetClipboardSequenceNumber();
  click(control(Roll, IDC_ROLL_ROLL));
  EXPECT_EQ(clipboardTextAfter(Before), "Gnosis(2)+Forces(2) [4d10.open(10).vs(8)]");
  runShows(IDC_MANA_FIRST, 20, 4);

  EXPECT_TRUE(closeWindow(Roll, IDC_ROLL_CLOSE));
  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), 0u) << Running.describeWindows();
  // The spent Mana is part of the sheet that was saved, so the comparison covers what the roll
  // left there as well as what was typed.
  EXPECT_EQ(readFile(Running.fileInFolder("Oren Hale.char")), readFile(fixturePath("roll\\oren.char")));
}

// Each step above a factor's base costs two dice. Potency 3 is two steps above 1 and costs 4,
// Subjects 2 is one step and costs 2, so Gnosis 4 + Forces 4 leave 8 - 6 = 2 dice.
TEST_F(Rolls, AnImprovisedSpellsFactorsCostTwoDiceAStepAndStayUntilAnotherRollIsChosen) {
  typeInto(Sheet, IDC_IDENTITY_PATH, "Obrimos");
  checkByClick(Sheet, IDC_GNOSIS_FIRST + 3);
  checkByClick(Sheet, IDC_ARCANUM_FORCES_FIRST + 3);
  HWND Roll = openRoll();
  ASSERT_NE(Roll, nullptr) << Running.describeWindows();
  const struct {
    int id;
    const char* base;
  } Factors[] = {{IDC_ROLL_POTENCY, "1"}, {IDC_ROLL_DURATION, "1 turn"}, {IDC_ROLL_SUBJECTS, "1"},
                 {IDC_ROLL_AREA, "none"}};
  // Checks all four lists at once: each shows its base and is enabled only as the caller says. The
  // id in the message tells which list failed.
  const auto atBases = [&](bool Enabled) {
    for (const auto& Factor : Factors) {
      EXPECT_EQ(text(control(Roll, Factor.id)), Factor.base) << Factor.id;
      EXPECT_EQ(IsWindowEnabled(control(Roll, Factor.id)) != FALSE, Enabled) << Factor.id;
    }
  };
  atBases(false);

  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_COMMON), "Improvised spell"));
  atBases(true);
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_SECOND_TRAIT), "Forces"));
  // The lists come after the pickers; the third is disabled for a spell.
  focus(control(Roll, IDC_ROLL_SECOND_TRAIT));
  // The focus moves in the other program, so the walk may start only once it has arrived.
  ASSERT_TRUE(waitUntil([&] { return focusedControl(Roll) == control(Roll, IDC_ROLL_SECOND_TRAIT); }));
  expectTabWalk(Roll, {IDC_ROLL_POTENCY, IDC_ROLL_DURATION, IDC_ROLL_SUBJECTS, IDC_ROLL_AREA, IDC_ROLL_SPECIALTY});
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_POTENCY), "3"));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_SUBJECTS), "2"));
  shows(Roll, IDC_ROLL_POOL, "Pool 2: Gnosis 4, Forces 4, Potency -4, Subjects -2");
  // Kept from one roll to the next.
  for (int Each = 0; Each < 2; ++Each) {
    const DWORD Before = GetClipboardSequenceNumber();
    click(control(Roll, IDC_ROLL_ROLL));
    // The same text twice: the first roll must neither reset the factors nor count them again.
    EXPECT_EQ(clipboardTextAfter(Before), "Gnosis(4)+Forces(4)+Potency(-4)+Subjects(-2) [2d10.open(10).vs(8)]");
  }
  EXPECT_EQ(text(control(Roll, IDC_ROLL_POTENCY)), "3");
  EXPECT_EQ(text(control(Roll, IDC_ROLL_SUBJECTS)), "2");

  // Another common roll puts them back at their bases, and so does a pool
  // of the player's own.
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_COMMON), "Perception"));
  atBases(false);
  // Wits and Composure have no dots on this sheet, and the factors picked for the spell no longer
  // take anything off.
  shows(Roll, IDC_ROLL_POOL, "Pool 0: Wits 0, Composure 0");
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_COMMON), "Improvised spell"));
  atBases(true);
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_AREA), "4 yards"));
  // Perception cleared the Arcanum, so Gnosis stands alone. "4 yards" is two steps above "none"
  // and costs 4, which leaves 4 - 4 = 0 dice.
  shows(Roll, IDC_ROLL_POOL, "Pool 0: Gnosis 4, Area -4");
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_FIRST_TRAIT), "Wits"));
  // A trait picked by hand makes the pool the player's own: the common roll is given up, and the
  // spell's factors go with it.
  EXPECT_EQ(text(control(Roll, IDC_ROLL_COMMON)), "(choose traits)");
  atBases(false);
  shows(Roll, IDC_ROLL_POOL, "Pool 0: Wits 0");
}

TEST_F(Rolls, TabWalksTheControlsInOrderAndEnterRolls) {
  checkByClick(Sheet, IDC_ATTR_DEXTERITY_FIRST + 1);
  HWND Roll = openRoll();
  ASSERT_NE(Roll, nullptr) << Running.describeWindows();
  // Wounds is disabled with no wounds, so Tab passes it.
  const std::vector<int> Order = {IDC_ROLL_FIRST_TRAIT, IDC_ROLL_SECOND_TRAIT, IDC_ROLL_THIRD_TRAIT,
                       IDC_ROLL_SPECIALTY,   IDC_ROLL_WILLPOWER,    IDC_ROLL_MODIFIER,
                       IDC_ROLL_NAME,        IDC_ROLL_AGAIN,        IDC_ROLL_CHANCE,
                       IDC_ROLL_TABLE,       IDC_ROLL_ROLL,         IDC_ROLL_CLOSE,
                       IDC_ROLL_COMMON};
  focus(control(Roll, IDC_ROLL_COMMON));
  ASSERT_TRUE(waitUntil([&] { return focusedControl(Roll) == control(Roll, IDC_ROLL_COMMON); }));
  // The walk starts at the common rolls and its last entry is that same list, so it also checks
  // that Tab comes round to the start. The four factor lists are missing from it because they are
  // disabled until a spell is chosen.
  expectTabWalk(Roll, Order);
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_COMMON), "Initiative"));
  // Initiative is one die plus a fixed number, so traits, specialty, Willpower and the again rule
  // have nothing to act on.
  for (int Id : {IDC_ROLL_FIRST_TRAIT, IDC_ROLL_SPECIALTY, IDC_ROLL_WILLPOWER, IDC_ROLL_AGAIN})
    EXPECT_FALSE(IsWindowEnabled(control(Roll, Id))) << Id;
  const DWORD Before = GetClipboardSequenceNumber();
  // Pressed without moving to the Roll button first. With Dexterity 2 and no Composure the text
  // must end in +2.
  pressChord({VK_RETURN});
  // No Initiative Mod typed: Dexterity + Composure.
  EXPECT_EQ(clipboardTextAfter(Before), "Initiative [1d10+2]");
}

// The rote's pool is Intelligence 3 + Occult 1 + Forces 2 = 6 dice, or 5 with the wound penalty of
// 2 of 7 Health. The second half checks that table and again rule are shared by both windows and
// kept for the next start.
TEST_F(Rolls, TheRotesCastCountsTheWoundsWhileItsBoxIsTickedAndBothWindowsShareTheChoices) {
  checkByClick(Sheet, IDC_ATTR_INTELLIGENCE_FIRST + 2);
  checkByClick(Sheet, IDC_SKILL_OCCULT_FIRST);
  checkByClick(Sheet, IDC_ARCANUM_FORCES_FIRST + 1);
  checkByClick(Sheet, IDC_HEALTH_MAX_FIRST + 6);
  checkByClick(Sheet, IDC_HEALTH_CURRENT_FIRST + 1);
  HWND Rotes = openFromSheet(Running, Sheet, IDC_SHEET_ROTES, "Rotes", {500, 480});
  ASSERT_NE(Rotes, nullptr) << Running.describeWindows();
  HWND Wounds = control(Rotes, IDC_ROTES_WOUNDS);
  shows(Rotes, IDC_ROTES_WOUNDS, "Wounds -1");
  EXPECT_TRUE(isChecked(Wounds));
  ASSERT_TRUE(addRote(Rotes, {"2", "Ward", "Intelligence", "Occult", "Forces", ""},
                      {"2  Ward                  Inte+Occu+Forces  "}));
  // The order matters: the third Cast repeats the first, to show that unticking held for the
  // second one only.
  const struct {
    bool untick;
    const char* cast;
  } Casts[] = {
      {false, "Ward(2) Intelligence(3)+Occult(1)+Forces(2)+Wounds(-1) [5d10.open(10).vs(8)]"},
      // Unticked for one Cast, and ticked again after it.
      {true, "Ward(2) Intelligence(3)+Occult(1)+Forces(2) [6d10.open(10).vs(8)]"},
      {false, "Ward(2) Intelligence(3)+Occult(1)+Forces(2)+Wounds(-1) [5d10.open(10).vs(8)]"},
  };
  for (const auto& Cast : Casts) {
    SCOPED_TRACE(Cast.cast);
    if (Cast.untick) {
      click(Wounds);
      ASSERT_TRUE(waitUntil([&] { return !isChecked(Wounds); }));
    }
    // Selected anew for each Cast, so the test does not depend on the list keeping its selection
    // after one.
    ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
    const DWORD Before = GetClipboardSequenceNumber();
    click(control(Rotes, IDC_ROTES_CAST));
    EXPECT_EQ(clipboardTextAfter(Before), Cast.cast);
    // The box is ticked again only after the cast, so this is polled; the next row relies on it
    // being ticked.
    EXPECT_TRUE(waitUntil([&] { return isChecked(Wounds); }));
  }

  // A Health the sheet heals takes the penalty away at once.
  checkByClick(Sheet, IDC_HEALTH_CURRENT_FIRST + 5);
  // 6 of 7 Health is below the maximum but carries no penalty, and the box is disabled because
  // there is nothing to count.
  shows(Rotes, IDC_ROTES_WOUNDS, "No wounds");
  EXPECT_FALSE(isChecked(Wounds));
  EXPECT_FALSE(IsWindowEnabled(Wounds));

  // A choice made in the Roll window is the Rotes window's too, and stays.
  HWND Roll = openFromSheet(Running, Sheet, IDC_SHEET_ROLL, "Roll", {0, 480});
  ASSERT_NE(Roll, nullptr) << Running.describeWindows();
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_TABLE), "Dice Maiden"));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_AGAIN), "9-again"));
  // The change is awaited here, as it has to travel from one window to the other. The 8-again
  // below goes the opposite way, from Rotes to Roll.
  EXPECT_TRUE(waitUntil([&] { return text(control(Rotes, IDC_ROTES_TABLE)) == "Dice Maiden"; }));
  EXPECT_EQ(text(control(Rotes, IDC_ROTES_AGAIN)), "9-again");
  ASSERT_TRUE(pick(control(Rotes, IDC_ROTES_AGAIN), "8-again"));
  EXPECT_TRUE(waitUntil([&] { return text(control(Roll, IDC_ROLL_AGAIN)) == "8-again"; }));
  ASSERT_TRUE(closeWindow(Roll, IDC_ROLL_CLOSE));
  ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
  click(control(Sheet, IDC_SHEET_CLOSE));
  // The sheet is not saved, so the choices found by the next program cannot have come from a
  // character file.
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDNO));
  ASSERT_EQ(Running.waitForExit(), 0u) << Running.describeWindows();

  // A new process with a blank sheet and a folder of its own: what it shows was kept outside both
  // the character and the working folder.
  const Program Again(programPath(), "again");
  HWND AgainSheet = startSheet(Again);
  ASSERT_NE(AgainSheet, nullptr);
  Roll = openFromSheet(Again, AgainSheet, IDC_SHEET_ROLL, "Roll", {0, 480});
  ASSERT_NE(Roll, nullptr) << Again.describeWindows();
  EXPECT_EQ(text(control(Roll, IDC_ROLL_TABLE)), "Dice Maiden");
  EXPECT_EQ(text(control(Roll, IDC_ROLL_AGAIN)), "8-again");
}

}  // namespace
}  // namespace e2e
