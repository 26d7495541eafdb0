// The Spells window, as a player keeps spells in it: the count line follows
// the spells and the sheet's Gnosis and Stamina, a Keep past the limit or
// without a name is refused there, each Keep and Relinquish is one step
// that undo takes back, the spells on the mage beyond her Stamina take
// their toll from her castings, and the spells are saved, loaded and
// brought back after a crash with the character.
#include "harness.h"
#include "rotes_window.h"
#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

using Lines = std::vector<std::string>;

// Below the sheet, clear of its Gnosis and Stamina.
HWND openSpells(const Program& Running, HWND Sheet) {
  return openFromSheet(Running, Sheet, IDC_SHEET_SPELLS, "Spells", {0, 705});
}

bool shows(HWND Window, int Id, const std::string& Expected) { return showsText(control(Window, Id), Expected); }

bool listShows(HWND Window, const Lines& Expected) {
  HWND List = control(Window, IDC_SPELLS_LIST);
  const bool Shown = waitUntil([&] { return listLines(List) == Expected; });
  EXPECT_TRUE(Shown) << "the list shows " << testing::PrintToString(listLines(List));
  return Shown;
}

// Types the name and presses Enter, which presses Keep, and waits for the
// list to show Expected.
bool keepByEnter(HWND Window, const std::string& Name, const Lines& Expected) {
  typeInto(Window, IDC_SPELLS_NAME, Name);
  pressKey(control(Window, IDC_SPELLS_NAME), VK_RETURN);
  return listShows(Window, Expected);
}

const Lines SelasSpells = {"Shield, Potency 2, on you", "Mage Sight, Potency 1, on you",
                           "Ward of Silence, Potency 3, on another"};

// Sela Wren, of Gnosis 2 and Stamina 1, keeps Shield and Mage Sight on
// herself and a Ward of Silence on another, as spells/sela-wren.spells
// holds them: the window, or null.
HWND keepSelasSpells(const Program& Running, HWND Sheet) {
  typeInto(Sheet, IDC_IDENTITY_NAME, "Sela Wren");
  checkByClick(Sheet, IDC_GNOSIS_FIRST + 1);
  checkByClick(Sheet, IDC_ATTR_STAMINA_FIRST);
  HWND Window = openSpells(Running, Sheet);
  if (!Window) {
    ADD_FAILURE() << "no Spells window: " << Running.describeWindows();
    return nullptr;
  }
  HWND Potency = control(Window, IDC_SPELLS_POTENCY);
  HWND OnYou = control(Window, IDC_SPELLS_ON_YOU);
  checkByClick(Window, IDC_SPELLS_ON_YOU);
  const auto keptUpTo = [](size_t Count) { return Lines(SelasSpells.begin(), SelasSpells.begin() + Count); };
  const bool OnHer = pick(Potency, "2") && keepByEnter(Window, "Shield", keptUpTo(1)) && pick(Potency, "1") &&
                     keepByEnter(Window, "Mage Sight", keptUpTo(2));
  click(OnYou);
  if (!OnHer || !waitUntil([&] { return !isChecked(OnYou); }) || !pick(Potency, "3") ||
      !keepByEnter(Window, "Ward of Silence", SelasSpells))
    return nullptr;
  shows(Window, IDC_SPELLS_COUNT, "Kept 3 of 5 (Gnosis 2 + 3). On you: 2 of Stamina 1, -1 to every casting.");
  return Window;
}

class Spells : public testing::Test {
 protected:
  void SetUp() override {
    Sheet = startSheet(Running);
    ASSERT_NE(Sheet, nullptr);
  }

  HWND openSpells() { return e2e::openSpells(Running, Sheet); }

  Program Running;
  HWND Sheet = nullptr;
};

TEST_F(Spells, AMageOfGnosisTwoAndStaminaOneKeepsTwoOnHerselfAndIsRefusedASixthAndANameless) {
  checkByClick(Sheet, IDC_GNOSIS_FIRST + 1);
  checkByClick(Sheet, IDC_ATTR_STAMINA_FIRST);
  HWND Window = openSpells();
  ASSERT_NE(Window, nullptr) << Running.describeWindows();
  shows(Window, IDC_SPELLS_COUNT, "Kept 0 of 5 (Gnosis 2 + 3). On you: 0 of Stamina 1.");
  HWND Potency = control(Window, IDC_SPELLS_POTENCY);
  EXPECT_EQ(comboEntries(Potency), (Lines{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(text(Potency), "1");

  typeInto(Window, IDC_SPELLS_NAME, "Shield");
  ASSERT_TRUE(pick(Potency, "2"));
  checkByClick(Window, IDC_SPELLS_ON_YOU);
  click(control(Window, IDC_SPELLS_KEEP));
  ASSERT_TRUE(listShows(Window, {"Shield, Potency 2, on you"}));
  // Ready for the next spell, at the same Potency, on the same mage.
  EXPECT_EQ(text(control(Window, IDC_SPELLS_NAME)), "");
  EXPECT_EQ(text(Potency), "2");
  EXPECT_TRUE(isChecked(control(Window, IDC_SPELLS_ON_YOU)));
  shows(Window, IDC_SPELLS_COUNT, "Kept 1 of 5 (Gnosis 2 + 3). On you: 1 of Stamina 1.");
  ASSERT_TRUE(keepByEnter(Window, "Mage Sight", {"Shield, Potency 2, on you", "Mage Sight, Potency 2, on you"}));
  shows(Window, IDC_SPELLS_COUNT, "Kept 2 of 5 (Gnosis 2 + 3). On you: 2 of Stamina 1, -1 to every casting.");

  click(control(Window, IDC_SPELLS_KEEP));
  shows(Window, IDC_SPELLS_COUNT, "Type the spell's name.");

  click(control(Window, IDC_SPELLS_ON_YOU));
  ASSERT_TRUE(waitUntil([&] { return !isChecked(control(Window, IDC_SPELLS_ON_YOU)); }));
  Lines Kept = {"Shield, Potency 2, on you", "Mage Sight, Potency 2, on you"};
  for (const char* Name : {"Ward", "Veil", "Glamour"}) {
    Kept.push_back(std::string(Name) + ", Potency 2, on another");
    ASSERT_TRUE(keepByEnter(Window, Name, Kept));
  }
  shows(Window, IDC_SPELLS_COUNT, "Kept 5 of 5 (Gnosis 2 + 3). On you: 2 of Stamina 1, -1 to every casting.");
  typeInto(Window, IDC_SPELLS_NAME, "Sixth Sense");
  click(control(Window, IDC_SPELLS_KEEP));
  shows(Window, IDC_SPELLS_COUNT, "Gnosis 2 lets you keep 5 spells: relinquish one first.");
  EXPECT_EQ(listLines(control(Window, IDC_SPELLS_LIST)), Kept);
  EXPECT_EQ(text(control(Window, IDC_SPELLS_NAME)), "Sixth Sense") << "a refused name stays to be kept later";

  // The refusal stays until the next change, and the count line follows
  // the sheet's Gnosis and Stamina.
  checkByClick(Sheet, IDC_GNOSIS_FIRST + 2);
  shows(Window, IDC_SPELLS_COUNT, "Kept 5 of 6 (Gnosis 3 + 3). On you: 2 of Stamina 1, -1 to every casting.");
  checkByClick(Sheet, IDC_ATTR_STAMINA_FIRST + 1);
  shows(Window, IDC_SPELLS_COUNT, "Kept 5 of 6 (Gnosis 3 + 3). On you: 2 of Stamina 2.");

  // The next line takes the place of the one relinquished, so that
  // Relinquish goes on from there.
  HWND List = control(Window, IDC_SPELLS_LIST);
  ASSERT_TRUE(selectLine(List, 0));
  click(control(Window, IDC_SPELLS_RELINQUISH));
  Kept.erase(Kept.begin());
  ASSERT_TRUE(listShows(Window, Kept));
  EXPECT_EQ(selectedLine(List), 0);
  shows(Window, IDC_SPELLS_COUNT, "Kept 4 of 6 (Gnosis 3 + 3). On you: 1 of Stamina 2.");
  EXPECT_TRUE(closeWindow(Window, IDC_SPELLS_CLOSE));
}

TEST_F(Spells, KeepAndRelinquishAreEachOneStepThatUndoTakesBackAndRedoMakesAgain) {
  checkByClick(Sheet, IDC_GNOSIS_FIRST);
  HWND Window = openSpells();
  ASSERT_NE(Window, nullptr) << Running.describeWindows();
  HWND List = control(Window, IDC_SPELLS_LIST);
  click(control(Window, IDC_SPELLS_RELINQUISH));
  shows(Window, IDC_SPELLS_COUNT, "Select the spell to relinquish.");
  checkByClick(Window, IDC_SPELLS_ON_YOU);
  ASSERT_TRUE(keepByEnter(Window, "Shield", {"Shield, Potency 1, on you"}));
  ASSERT_TRUE(keepByEnter(Window, "Ward", {"Shield, Potency 1, on you", "Ward, Potency 1, on you"}));
  ASSERT_TRUE(selectLine(List, 0));
  click(control(Window, IDC_SPELLS_RELINQUISH));
  ASSERT_TRUE(listShows(Window, {"Ward, Potency 1, on you"}));

  // The name box keeps Ctrl+Z for its own text; the Potency list gives it
  // to the sheet, and undo gives the focus to the spells' list.
  focus(control(Window, IDC_SPELLS_POTENCY));
  pressChord({VK_CONTROL, 'Z'});
  ASSERT_TRUE(listShows(Window, {"Shield, Potency 1, on you", "Ward, Potency 1, on you"}));
  EXPECT_TRUE(waitUntil([&] { return focusedControl(Window) == List; }))
      << "at " << GetDlgCtrlID(focusedControl(Window));
  pressChord({VK_CONTROL, 'Z'});
  ASSERT_TRUE(listShows(Window, {"Shield, Potency 1, on you"}));
  shows(Window, IDC_SPELLS_COUNT, "Kept 1 of 4 (Gnosis 1 + 3). On you: 1 of Stamina 0, -1 to every casting.");
  pressChord({VK_CONTROL, 'Y'});
  ASSERT_TRUE(listShows(Window, {"Shield, Potency 1, on you", "Ward, Potency 1, on you"}));

  // With the window closed, undo goes to its button on the sheet.
  ASSERT_TRUE(closeWindow(Window, IDC_SPELLS_CLOSE));
  focus(control(Sheet, IDC_SHEET_LOAD));
  pressChord({VK_CONTROL, 'Z'});
  EXPECT_TRUE(waitUntil([&] { return focusedControl(Sheet) == control(Sheet, IDC_SHEET_SPELLS); }))
      << "at " << GetDlgCtrlID(focusedControl(Sheet));
  Window = openSpells();
  ASSERT_NE(Window, nullptr) << Running.describeWindows();
  EXPECT_TRUE(listShows(Window, {"Shield, Potency 1, on you"}));
}

TEST_F(Spells, OneWindowOwnedByTheSheetWithItsTabOrderAndLabelsClosedByALoad) {
  // The button sits in the row of the sheet's windows, as large as the others.
  RECT Rotes = {}, Button = {};
  GetWindowRect(control(Sheet, IDC_SHEET_ROTES), &Rotes);
  GetWindowRect(control(Sheet, IDC_SHEET_SPELLS), &Button);
  EXPECT_EQ(text(control(Sheet, IDC_SHEET_SPELLS)), "Spells");
  EXPECT_EQ(Button.top, Rotes.top);
  EXPECT_EQ(Button.right - Button.left, Rotes.right - Rotes.left);
  EXPECT_EQ(Button.bottom - Button.top, Rotes.bottom - Rotes.top);

  HWND Window = openSpells();
  ASSERT_NE(Window, nullptr) << Running.describeWindows();
  EXPECT_EQ(GetWindow(Window, GW_OWNER), Sheet);
  EXPECT_EQ(focusedControl(Window), control(Window, IDC_SPELLS_NAME)) << "it opens ready to type a name";
  click(control(Sheet, IDC_SHEET_SPELLS));
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(countWindows(Running, "Spells"), 1);

  // A screen reader names each box by the label just before it.
  for (const auto& [Id, Label] : std::vector<std::pair<int, std::string>>{
           {IDC_SPELLS_LIST, "Spells kept"}, {IDC_SPELLS_NAME, "Name"}, {IDC_SPELLS_POTENCY, "Potency"}}) {
    HWND Before = GetWindow(control(Window, Id), GW_HWNDPREV);
    EXPECT_EQ(className(Before), "Static") << Id;
    EXPECT_EQ(text(Before), Label) << Id;
  }

  // Tab walks the window in reading order, and round.
  const std::vector<int> Order = {IDC_SPELLS_NAME, IDC_SPELLS_POTENCY,   IDC_SPELLS_ON_YOU, IDC_SPELLS_KEEP,
                       IDC_SPELLS_RELINQUISH, IDC_SPELLS_CLOSE, IDC_SPELLS_LIST};
  focus(control(Window, IDC_SPELLS_LIST));
  expectTabWalk(Window, Order);

  // A Load closes it, as it closes the others.
  expectClosedByALoad(Running, Sheet, Window);
}

TEST_F(Spells, TheSpellsOnHerBeyondStaminaTakeADieFromARotesCastAndNoneOnceOneIsRelinquished) {
  HWND Window = keepSelasSpells(Running, Sheet);
  ASSERT_NE(Window, nullptr);
  checkByClick(Sheet, IDC_ATTR_INTELLIGENCE_FIRST + 2);
  checkByClick(Sheet, IDC_SKILL_OCCULT_FIRST);
  checkByClick(Sheet, IDC_ARCANUM_FORCES_FIRST + 1);
  // Beside the Spells window, clear of it.
  HWND Rotes = openFromSheet(Running, Sheet, IDC_SHEET_ROTES, "Rotes", {500, 480});
  ASSERT_NE(Rotes, nullptr) << Running.describeWindows();
  ASSERT_TRUE(addRote(Rotes, {"2", "Ward", "Intelligence", "Occult", "Forces", ""},
                      {"2  Ward                  Inte+Occu+Forces  "}));
  const struct {
    const char* relinquish;
    const char* cast;
  } Casts[] = {
      {nullptr, "Ward(2) Intelligence(3)+Occult(1)+Forces(2)+Tolerance(-1) [5d10.open(10).vs(8)]"},
      // One on her at Stamina 1 costs nothing, and the Cast is as it was.
      {"Mage Sight", "Ward(2) Intelligence(3)+Occult(1)+Forces(2) [6d10.open(10).vs(8)]"},
  };
  for (const auto& Cast : Casts) {
    SCOPED_TRACE(Cast.cast);
    if (Cast.relinquish) {
      ASSERT_TRUE(selectLine(control(Window, IDC_SPELLS_LIST), 1));
      click(control(Window, IDC_SPELLS_RELINQUISH));
      ASSERT_TRUE(listShows(Window, {SelasSpells[0], SelasSpells[2]}));
    }
    ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
    const DWORD Before = GetClipboardSequenceNumber();
    click(control(Rotes, IDC_ROTES_CAST));
    EXPECT_EQ(clipboardTextAfter(Before), Cast.cast);
  }
}

TEST_F(Spells, AnImprovisedForcesSpellAtPotencyThreeOnTwoSubjectsPaysTheTollAndItsPoolLineFollowsARelinquish) {
  typeInto(Sheet, IDC_IDENTITY_PATH, "Obrimos");
  checkByClick(Sheet, IDC_GNOSIS_FIRST + 3);
  checkByClick(Sheet, IDC_ARCANUM_FORCES_FIRST + 3);
  checkByClick(Sheet, IDC_ATTR_STAMINA_FIRST);
  HWND Window = openSpells();
  ASSERT_NE(Window, nullptr) << Running.describeWindows();
  checkByClick(Window, IDC_SPELLS_ON_YOU);
  ASSERT_TRUE(keepByEnter(Window, "Shield", {"Shield, Potency 1, on you"}));
  ASSERT_TRUE(keepByEnter(Window, "Mage Sight", {"Shield, Potency 1, on you", "Mage Sight, Potency 1, on you"}));

  // Beside the Spells window, clear of it.
  HWND Roll = openFromSheet(Running, Sheet, IDC_SHEET_ROLL, "Roll", {600, 480});
  ASSERT_NE(Roll, nullptr) << Running.describeWindows();
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_COMMON), "Improvised spell"));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_SECOND_TRAIT), "Forces"));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_POTENCY), "3"));
  ASSERT_TRUE(pick(control(Roll, IDC_ROLL_SUBJECTS), "2"));
  // Gnosis + Forces - 4 - 2 - 1.
  shows(Roll, IDC_ROLL_POOL, "Pool 1: Gnosis 4, Forces 4, Tolerance -1, Potency -4, Subjects -2");
  const DWORD Before = GetClipboardSequenceNumber();
  click(control(Roll, IDC_ROLL_ROLL));
  EXPECT_EQ(clipboardTextAfter(Before),
            "Gnosis(4)+Forces(4)+Tolerance(-1)+Potency(-4)+Subjects(-2) [1d10.open(10).vs(8)]");

  ASSERT_TRUE(selectLine(control(Window, IDC_SPELLS_LIST), 0));
  click(control(Window, IDC_SPELLS_RELINQUISH));
  ASSERT_TRUE(listShows(Window, {"Mage Sight, Potency 1, on you"}));
  shows(Roll, IDC_ROLL_POOL, "Pool 2: Gnosis 4, Forces 4, Potency -4, Subjects -2");
}

TEST_F(Spells, CloseYesWritesTheSpellsBesideTheCharacterAsTheGoldenHoldsThem) {
  HWND Window = keepSelasSpells(Running, Sheet);
  ASSERT_NE(Window, nullptr);
  ASSERT_TRUE(closeWindow(Window, IDC_SPELLS_CLOSE));
  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_EQ(filesIn(Running.folder()), (Lines{"Sela Wren.char", "Sela Wren.notes", "Sela Wren.spells"}));
  EXPECT_EQ(readFile(Running.fileInFolder("Sela Wren.spells")), readFile(fixturePath("spells\\sela-wren.spells")));
}

TEST_F(Spells, ALoadListsALineThatIsNoSpellAsItIsAndCountsOnlyTheSpells) {
  ASSERT_TRUE(Running.copyFixture("experience\\xan.char", "Xan.char"));
  ASSERT_TRUE(Running.copyFixture("spells\\xan.spells", "Xan.spells"));
  click(control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(openInWorkFolder(Running, "Xan.char"));
  const MessageBoxSeen Box = waitForMessageBox(Running);
  ASSERT_TRUE(Box.window) << Running.describeWindows();
  EXPECT_EQ(Box.caption, "Spells Read Error");
  EXPECT_EQ(Box.text, "Lines kept as they are, not read as spells: 2.");
  ASSERT_TRUE(answer(Box, IDOK));

  HWND Window = openSpells();
  ASSERT_NE(Window, nullptr) << Running.describeWindows();
  Lines Kept = {"Shield, Potency 2, on you", "Ward on the door, see the notes",
                "Mage Sight, Potency 1, on another"};
  ASSERT_TRUE(listShows(Window, Kept));
  // Xan's Gnosis and Stamina are 0.
  shows(Window, IDC_SPELLS_COUNT, "Kept 2 of 3 (Gnosis 0 + 3). On you: 1 of Stamina 0, -1 to every casting.");
  Kept.push_back("Veil, Potency 1, on another");
  ASSERT_TRUE(keepByEnter(Window, "Veil", Kept));
  typeInto(Window, IDC_SPELLS_NAME, "Glamour");
  click(control(Window, IDC_SPELLS_KEEP));
  shows(Window, IDC_SPELLS_COUNT, "Gnosis 0 lets you keep 3 spells: relinquish one first.");
  EXPECT_EQ(listLines(control(Window, IDC_SPELLS_LIST)), Kept);
}

TEST(SpellsAfterACrash, AKilledProgramsSpellsComeBackAndSaveAsTheyWouldHave) {
  Program Crashed;
  HWND Sheet = startSheet(Crashed);
  ASSERT_TRUE(Sheet);
  ASSERT_TRUE(keepSelasSpells(Crashed, Sheet));
  Sleep(PastTheRecoveryTimerMs);
  TerminateProcess(Crashed.processHandle(), 1);
  ASSERT_TRUE(Crashed.waitForExit());

  Program Restarted(programPath(), "restarted");
  Sheet = answerRestoreOffer(Restarted, "\"Sela Wren\"", IDYES);
  ASSERT_TRUE(Sheet);
  HWND Window = openSpells(Restarted, Sheet);
  ASSERT_TRUE(Window) << Restarted.describeWindows();
  EXPECT_TRUE(listShows(Window, SelasSpells));
  shows(Window, IDC_SPELLS_COUNT, "Kept 3 of 5 (Gnosis 2 + 3). On you: 2 of Stamina 1, -1 to every casting.");

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Restarted, Sheet, IDYES));
  EXPECT_EQ(Restarted.waitForExit(), std::optional<DWORD>(0)) << Restarted.describeWindows();
  // Into the folder the lost program would have saved in.
  EXPECT_EQ(readFile(Crashed.fileInFolder("Sela Wren.spells")), readFile(fixturePath("spells\\sela-wren.spells")));
}

}  // namespace
}  // namespace e2e
