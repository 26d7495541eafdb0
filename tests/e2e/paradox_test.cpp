// The Paradox of a vulgar spell, rolled from the Rotes window as a player
// rolls it: the pool follows the sheet, the boxes and the Mana typed; each
// roll goes where a cast goes, counts in the scene and spends its Mana from
// the sheet; Mana the sheet cannot pay rolls nothing; a Load begins a scene.
#include "harness.h"
#include "rotes_window.h"
#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <string>

namespace e2e {
namespace {

// Dots, the name padded to 20, the pool and no notes, two blanks apart.
const std::string WardLine = "2  Ward                  Inte+Occu+Forces  ";
const std::string Roll20Where = "On the clipboard: paste it into Roll20's chat";

class ParadoxRolls : public testing::Test {
 protected:
  void SetUp() override {
    Sheet = startSheet(Running);
    ASSERT_NE(Sheet, nullptr);
  }

  // Clear of the sheet's Close, Gnosis and Mana, and whole on the screen.
  HWND openRotes() { return openFromSheet(Running, Sheet, IDC_SHEET_ROTES, "Rotes", {500, 480}); }

  // Mira: Gnosis 2, Mana 7, and Hound Speech, a rote of Wits, in the first line.
  bool loadMira() {
    if (!Running.copyFixture("rotes\\mira.char", "mira.char")) return false;
    click(control(Sheet, IDC_SHEET_LOAD));
    return openInWorkFolder(Running, "mira.char");
  }

  bool poolShows(HWND Rotes, const std::string& Pool) {
    return showsText(control(Rotes, IDC_ROTES_PARADOX_POOL), Pool);
  }

  bool manaShows(int Dots) { return runShows(Sheet, IDC_MANA_FIRST, 20, Dots); }

  Program Running;
  HWND Sheet = nullptr;
};

TEST_F(ParadoxRolls, EachRollCountsInTheSceneAndSpendsTheSheetsMana) {
  typeInto(Sheet, IDC_IDENTITY_NAME, "Vesna Thorn");
  checkByClick(Sheet, IDC_MANA_FIRST + 5);
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr) << Running.describeWindows();
  poolShows(Rotes, "Paradox: choose a rote");
  ASSERT_TRUE(addRote(Rotes, {"2", "Ward", "Intelligence", "Occult", "Forces", ""}, {WardLine}));
  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
  poolShows(Rotes, "Paradox 0: Gnosis 0 (1), rote -1");

  // The sheet beside the window tells it of its change.
  checkByClick(Sheet, IDC_GNOSIS_FIRST + 4);
  poolShows(Rotes, "Paradox 2: Gnosis 5 (3), rote -1");
  checkByClick(Rotes, IDC_ROTES_SLEEPERS);
  checkByClick(Rotes, IDC_ROTES_TOOL);
  ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MANA), "1"));
  poolShows(Rotes, "Paradox 2: Gnosis 5 (3), Sleepers +2, rote -1, tool -1, Mana -1");
  ASSERT_TRUE(pick(control(Rotes, IDC_ROTES_TABLE), "Roll20"));

  // 3 + 2 - 1 - 1 - 1 dice, and one more for each roll before it in the scene.
  const struct {
    bool newScene;
    const char* roll;
    int manaLeft;
    const char* poolAfter;
  } Rolls[] = {
      {false, "Paradox(2) Ward(2) [[{2d10!}>8]]", 5,
       "Paradox 3: Gnosis 5 (3), earlier 1, Sleepers +2, rote -1, tool -1, Mana -1"},
      {false, "Paradox(3) Ward(2) [[{3d10!}>8]]", 4,
       "Paradox 4: Gnosis 5 (3), earlier 2, Sleepers +2, rote -1, tool -1, Mana -1"},
      {true, "Paradox(2) Ward(2) [[{2d10!}>8]]", 3,
       "Paradox 3: Gnosis 5 (3), earlier 1, Sleepers +2, rote -1, tool -1, Mana -1"},
  };
  for (const auto& Roll : Rolls) {
    SCOPED_TRACE(Roll.roll);
    if (Roll.newScene) {
      click(control(Rotes, IDC_ROTES_NEW_SCENE));
      poolShows(Rotes, "Paradox 2: Gnosis 5 (3), Sleepers +2, rote -1, tool -1, Mana -1");
    }
    const DWORD Before = GetClipboardSequenceNumber();
    click(control(Rotes, IDC_ROTES_PARADOX));
    EXPECT_EQ(clipboardTextAfter(Before), Roll.roll);
    manaShows(Roll.manaLeft);
    poolShows(Rotes, Roll.poolAfter);
    EXPECT_EQ(text(control(Rotes, IDC_ROTES_WHERE)), Roll20Where);
  }

  // More than the sheet holds: nothing rolled, counted or spent.
  ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MANA), "6"));
  poolShows(Rotes, "Paradox -2: Gnosis 5 (3), earlier 1, Sleepers +2, rote -1, tool -1, Mana -6");
  const DWORD Before = GetClipboardSequenceNumber();
  click(control(Rotes, IDC_ROTES_PARADOX));
  HWND Where = control(Rotes, IDC_ROTES_WHERE);
  EXPECT_TRUE(waitUntil([&] { return text(Where) == "Only 3 Mana on the sheet."; })) << text(Where);
  EXPECT_EQ(GetClipboardSequenceNumber(), Before);
  manaShows(3);
  poolShows(Rotes, "Paradox -2: Gnosis 5 (3), earlier 1, Sleepers +2, rote -1, tool -1, Mana -6");

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES)) << "spent Mana is a change";
  EXPECT_EQ(Running.waitForExit(), 0u) << Running.describeWindows();
  EXPECT_EQ(readFile(Running.fileInFolder("Vesna Thorn.char")),
            readFile(fixturePath("paradox\\vesna.char")));
}

TEST_F(ParadoxRolls, ARollTakenBackNoLongerCountsAndTheRoteStaysSelected) {
  checkByClick(Sheet, IDC_GNOSIS_FIRST + 4);
  checkByClick(Sheet, IDC_MANA_FIRST + 5);
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr) << Running.describeWindows();
  ASSERT_TRUE(addRote(Rotes, {"2", "Ward", "Intelligence", "Occult", "Forces", ""}, {WardLine}));
  HWND List = control(Rotes, IDC_ROTES_LIST);
  ASSERT_TRUE(selectLine(List, 0));
  ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MANA), "1"));
  const std::string FirstPool = "Paradox 1: Gnosis 5 (3), rote -1, Mana -1";
  const std::string SecondPool = "Paradox 2: Gnosis 5 (3), earlier 1, rote -1, Mana -1";
  poolShows(Rotes, FirstPool);
  click(control(Rotes, IDC_ROTES_PARADOX));
  manaShows(5);
  poolShows(Rotes, SecondPool);

  focus(List);
  pressChord({VK_CONTROL, 'Z'});
  manaShows(6);
  poolShows(Rotes, FirstPool);
  EXPECT_EQ(selectedLine(List), 0);
  // The focus is on the sheet's Mana, which the roll changed.
  pressChord({VK_CONTROL, 'Y'});
  manaShows(5);
  poolShows(Rotes, SecondPool);
  EXPECT_EQ(selectedLine(List), 0);

  // A roll that spends no Mana is a step too, taken back from the list.
  ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MANA), ""));
  poolShows(Rotes, "Paradox 3: Gnosis 5 (3), earlier 1, rote -1");
  click(control(Rotes, IDC_ROTES_PARADOX));
  poolShows(Rotes, "Paradox 4: Gnosis 5 (3), earlier 2, rote -1");
  focus(List);
  pressChord({VK_CONTROL, 'Z'});
  poolShows(Rotes, "Paradox 3: Gnosis 5 (3), earlier 1, rote -1");
  EXPECT_EQ(focusedControl(Rotes), List);
  manaShows(5);
}

TEST_F(ParadoxRolls, AChanceDieGoesToTheClipboardWithoutOpenRpgAndALoadBeginsAScene) {
  ASSERT_TRUE(loadMira());
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
  poolShows(Rotes, "Paradox 0: Gnosis 2 (1), rote -1");
  const DWORD Before = GetClipboardSequenceNumber();
  click(control(Rotes, IDC_ROTES_PARADOX));
  EXPECT_EQ(clipboardTextAfter(Before), "Paradox(0) Hound Speech(1) [1d10.open(10).vs(10)]");
  EXPECT_TRUE(waitUntil([&] { return text(control(Rotes, IDC_ROTES_WHERE)) == "On the clipboard"; }));
  poolShows(Rotes, "Paradox 1: Gnosis 2 (1), earlier 1, rote -1");

  // No Mana was spent, so the Load asks nothing.
  ASSERT_TRUE(loadMira());
  ASSERT_TRUE(waitUntil([&] { return !IsWindow(Rotes); }));
  Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
  poolShows(Rotes, "Paradox 0: Gnosis 2 (1), rote -1");
}

}  // namespace
}  // namespace e2e
