// The Experience window driven as a player uses it: gains added and raises
// bought with clicks and keys, a raise refused for what is left, the
// ledger file saved beside the character and read back, damaged lines and
// all, and a ledger brought back after a crash.
#include "harness.h"
#include "rotes_window.h"
#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

using Lines = std::vector<std::string>;

const std::string PriceOfDeath = "Death 0 to 2: 18 (ruling Arcanum: new dots x 6)";
const std::string PriceOfSpirit = "Spirit 0 to 1: 8 (inferior Arcanum: new dots x 8)";
const std::string PriceOfStrength = "Strength 0 to 3: 30 (attribute: new dots x 5)";

const Lines XanLines = {
    "2026-01-02     +10  Carried over                  left 10",
    "2026-01-02     +30  Session 1                     left 40",
    "2026-01-02     -18  Death 0 to 2                  left 22",
    "2026-01-02      -8  Spirit 0 to 1                 left 14",
};

std::string fixture(const std::string& Name) { return readFile(fixturePath("experience\\" + Name)).value_or(""); }

// Replaces each line of the file, a test failure when one is missing.
std::string withLines(std::string Bytes, const std::vector<std::pair<std::string, std::string>>& Changes) {
  for (const auto& [Before, After] : Changes) {
    const size_t At = Bytes.find("\r\n" + Before + "\r\n");
    if (At == std::string::npos) {
      ADD_FAILURE() << "no line " << Before;
      continue;
    }
    Bytes.replace(At + 2, Before.size(), After);
  }
  return Bytes;
}

// The size of a file as its folder tells it, -1 while there is none: a
// test that opened the file would make the program's replace of it fail.
int64_t sizeOf(const std::string& Path) {
  WIN32_FILE_ATTRIBUTE_DATA Data = {};
  if (!GetFileAttributesExA(Path.c_str(), GetFileExInfoStandard, &Data)) return -1;
  return static_cast<int64_t>(Data.nFileSizeHigh) << 32 | Data.nFileSizeLow;
}

std::string today() {
  SYSTEMTIME Now = {};
  GetLocalTime(&Now);
  char Date[16] = {};
  std::snprintf(Date, sizeof Date, "%04d-%02d-%02d", Now.wYear, Now.wMonth, Now.wDay);
  return Date;
}

// Below the sheet, so that no click falls on a window other than the one
// meant.
HWND openExperience(const Program& Running, HWND Sheet) {
  return openFromSheet(Running, Sheet, IDC_SHEET_EXPERIENCE, "Experience", {0, 705});
}

// Waits for a line of the window to show Expected; a test failure when it
// does not.
bool shows(HWND Window, int Id, const std::string& Expected) {
  HWND Line = control(Window, Id);
  const bool Shown = waitUntil([&] { return text(Line) == Expected; });
  EXPECT_TRUE(Shown) << "control " << Id << " shows \"" << text(Line) << "\", expected \"" << Expected << "\"";
  return Shown;
}

// Picks a trait and a rating (none for a Specialty or a rote) and waits for
// the price line.
bool choose(HWND Window, const std::string& Trait, const std::string& Rating, const std::string& Price) {
  if (!pick(control(Window, IDC_EXPERIENCE_TRAIT), Trait)) return false;
  if (!Rating.empty() && !pick(control(Window, IDC_EXPERIENCE_RATING), Rating)) return false;
  return shows(Window, IDC_EXPERIENCE_PRICE, Price);
}

// Presses Spend and waits for the totals.
bool spendFor(HWND Window, const std::string& Totals) {
  click(control(Window, IDC_EXPERIENCE_SPEND));
  return shows(Window, IDC_EXPERIENCE_TOTALS, Totals);
}

// Types a gain, presses Enter, which presses Add, and waits for the totals.
bool addByEnter(HWND Window, const std::string& Amount, const std::string& Text, const std::string& Totals) {
  typeInto(Window, IDC_EXPERIENCE_AMOUNT, Amount);
  typeInto(Window, IDC_EXPERIENCE_TEXT, Text);
  pressKey(control(Window, IDC_EXPERIENCE_TEXT), VK_RETURN);
  return shows(Window, IDC_EXPERIENCE_TOTALS, Totals);
}

// Xan, a new Moros with 10 experience on the sheet, opens the window and
// adds the evening's 30: the window, or null.
HWND startXan(const Program& Running, HWND Sheet) {
  typeInto(Sheet, IDC_IDENTITY_NAME, "Xan");
  typeInto(Sheet, IDC_IDENTITY_PATH, "Moros");
  typeInto(Sheet, IDC_TRAIT_EXPERIENCE, "10");
  HWND Window = openExperience(Running, Sheet);
  if (!Window) {
    ADD_FAILURE() << "no Experience window: " << Running.describeWindows();
    return nullptr;
  }
  EXPECT_TRUE(replaceText(control(Window, IDC_EXPERIENCE_DATE), "2026-01-02"));
  if (!addByEnter(Window, "30", "Session 1", "Earned 40, spent 0, left 40")) return nullptr;
  EXPECT_EQ(listLines(control(Window, IDC_EXPERIENCE_LEDGER)), Lines(XanLines.begin(), XanLines.begin() + 2));
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_EXPERIENCE)), "40");
  return Window;
}

class Experience : public testing::Test {
 protected:
  void SetUp() override { Sheet = startSheet(Running); }

  HWND openExperience() { return e2e::openExperience(Running, Sheet); }

  Program Running;
  HWND Sheet = nullptr;
};

TEST_F(Experience, RaisesArePricedBoughtOnTheSheetAndRefusedBeyondWhatIsLeftAndTheLedgerIsSaved) {
  ASSERT_TRUE(Sheet);
  HWND Window = startXan(Running, Sheet);
  ASSERT_TRUE(Window);
  ASSERT_TRUE(choose(Window, "Death", "2", PriceOfDeath));
  ASSERT_TRUE(spendFor(Window, "Earned 40, spent 18, left 22"));
  ASSERT_TRUE(choose(Window, "Spirit", "1", PriceOfSpirit));
  ASSERT_TRUE(spendFor(Window, "Earned 40, spent 26, left 14"));
  EXPECT_EQ(listLines(control(Window, IDC_EXPERIENCE_LEDGER)), XanLines);
  EXPECT_EQ(checkedRun(Sheet, IDC_ARCANUM_DEATH_FIRST, 5), filledRun(2, 5));
  EXPECT_EQ(checkedRun(Sheet, IDC_ARCANUM_SPIRIT_FIRST, 5), filledRun(1, 5));
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_EXPERIENCE)), "14");

  ASSERT_TRUE(choose(Window, "Strength", "3", PriceOfStrength));
  click(control(Window, IDC_EXPERIENCE_SPEND));
  EXPECT_TRUE(shows(Window, IDC_EXPERIENCE_PRICE, "Needs 30, 14 left."));
  EXPECT_EQ(text(control(Window, IDC_EXPERIENCE_TOTALS)), "Earned 40, spent 26, left 14");
  EXPECT_EQ(listLines(control(Window, IDC_EXPERIENCE_LEDGER)), XanLines);
  EXPECT_EQ(checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5), filledRun(0, 5));
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_EXPERIENCE)), "14");

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_EQ(filesIn(Running.folder()), (Lines{"Xan.char", "Xan.notes", "Xan.xp"}));
  EXPECT_EQ(readFile(Running.fileInFolder("Xan.char")), fixture("xan.char"));
  EXPECT_EQ(readFile(Running.fileInFolder("Xan.xp")), fixture("xan.xp"));
  EXPECT_EQ(readFile(Running.fileInFolder("Xan.notes")), "");
}

TEST_F(Experience, ALoadShowsTheDamagedLinesAndSavesThemBackUnchanged) {
  ASSERT_TRUE(Sheet);
  ASSERT_TRUE(Running.copyFixture("experience\\vera.char", "Vera.char"));
  ASSERT_TRUE(Running.copyFixture("experience\\vera.xp", "Vera.xp"));
  click(control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(openInWorkFolder(Running, "Vera.char"));
  const MessageBoxSeen Box = waitForMessageBox(Running);
  ASSERT_TRUE(Box.window) << Running.describeWindows();
  EXPECT_EQ(Box.caption, "Experience Read Error");
  EXPECT_EQ(Box.text, "Lines kept as they are, not read as entries: 2, 4.");
  EXPECT_EQ(Box.owner, nullptr);
  EXPECT_FALSE(IsWindowEnabled(Sheet)) << "the sheet takes input under the box";
  ASSERT_TRUE(answer(Box, IDOK));

  HWND Window = openExperience();
  ASSERT_TRUE(Window) << Running.describeWindows();
  EXPECT_EQ(listLines(control(Window, IDC_EXPERIENCE_LEDGER)),
            (Lines{"2025-11-04     +30  Prelude                       left 30", "plus 5 for the finale",
                   "2025-11-04     -18  Life 0 to 2                   left 12", "2025-11-12\t+08\tleading zero",
                   "2025-11-12      -6  Spirit 0 to 1                 left 6",
                   "2025-11-20      +8  Session 2                     left 14"}));
  EXPECT_EQ(text(control(Window, IDC_EXPERIENCE_TOTALS)), "Earned 38, spent 24, left 14");
  // Vera's Wisdom is 7.
  ASSERT_TRUE(choose(Window, "Wisdom", "8", "Wisdom 7 to 8: 24 (Wisdom: new dots x 3)"));
  click(control(Window, IDC_EXPERIENCE_SPEND));
  EXPECT_TRUE(shows(Window, IDC_EXPERIENCE_PRICE, "Needs 24, 14 left."));

  ASSERT_TRUE(replaceText(control(Window, IDC_EXPERIENCE_DATE), "2025-11-27"));
  ASSERT_TRUE(addByEnter(Window, "+10", "Session 3", "Earned 48, spent 24, left 24"));
  ASSERT_TRUE(choose(Window, "Wisdom", "8", "Wisdom 7 to 8: 24 (Wisdom: new dots x 3)"));
  ASSERT_TRUE(spendFor(Window, "Earned 48, spent 48, left 0"));
  EXPECT_TRUE(isChecked(control(Sheet, IDC_WISDOM_MARK_FIRST + 7)));
  EXPECT_EQ(text(control(Window, IDC_EXPERIENCE_PRICE)), "Wisdom 8 to 9: 27 (Wisdom: new dots x 3)");
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_EXPERIENCE)), "0");

  // Ctrl+S in this window saves at once, as in the sheet's other windows.
  const std::string Saved = Running.fileInFolder("Vera.xp");
  const std::string Expected =
      fixture("vera.xp") + "2025-11-27\t+10\tSession 3\r\n2025-11-27\t-24\tWisdom 7 to 8\r\n";
  focus(control(Window, IDC_EXPERIENCE_AMOUNT));
  pressChord({VK_CONTROL, 'S'});
  // The ledger is written last.
  EXPECT_TRUE(waitUntil([&] { return sizeOf(Saved) == static_cast<int64_t>(Expected.size()); }));
  // The rename that put it there holds the file a moment longer, so that
  // it cannot be opened yet.
  EXPECT_TRUE(waitUntil([&] { return readFile(Saved) == Expected; })) << readFile(Saved).value_or("(none)");
  EXPECT_EQ(readFile(Running.fileInFolder("Vera.char")),
            withLines(fixture("vera.char"), {{"Experience 14", "Experience 0"}, {"Wisdom8 false", "Wisdom8 true"}}));

  // Nothing is left to ask at Close.
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
}

TEST_F(Experience, OneWindowOwnedByTheSheetWithItsTabOrderLabelsAndTodaysDateClosedByALoad) {
  ASSERT_TRUE(Sheet);
  HWND Window = openExperience();
  ASSERT_TRUE(Window) << Running.describeWindows();
  EXPECT_EQ(GetWindow(Window, GW_OWNER), Sheet);
  EXPECT_EQ(text(control(Window, IDC_EXPERIENCE_DATE)), today());
  EXPECT_EQ(text(control(Window, IDC_EXPERIENCE_TOTALS)), "Earned 0, spent 0, left 0");
  EXPECT_EQ(comboEntries(control(Window, IDC_EXPERIENCE_TRAIT)).size(), 9u + 24u + 8u + 10u + 3u + 1u);
  click(control(Sheet, IDC_SHEET_EXPERIENCE));
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(countWindows(Running, "Experience"), 1);

  // A screen reader names each box by the label just before it.
  for (const auto& [Id, Label] : std::vector<std::pair<int, std::string>>{
           {IDC_EXPERIENCE_LEDGER, "Ledger"},
           {IDC_EXPERIENCE_DATE, "Date"},
           {IDC_EXPERIENCE_AMOUNT, "Amount"},
           {IDC_EXPERIENCE_TEXT, "Text"},
           {IDC_EXPERIENCE_TRAIT, "Trait to raise"},
           {IDC_EXPERIENCE_RATING, "Raise to"}}) {
    HWND Before = GetWindow(control(Window, Id), GW_HWNDPREV);
    EXPECT_EQ(className(Before), "Static") << Id;
    EXPECT_EQ(text(Before), Label) << Id;
  }

  // Tab walks the window in reading order, and round.
  const std::vector<int> Order = {IDC_EXPERIENCE_DATE,  IDC_EXPERIENCE_AMOUNT, IDC_EXPERIENCE_TEXT,
                       IDC_EXPERIENCE_ADD,   IDC_EXPERIENCE_TRAIT,  IDC_EXPERIENCE_RATING,
                       IDC_EXPERIENCE_SPEND, IDC_EXPERIENCE_DELETE, IDC_EXPERIENCE_CLOSE,
                       IDC_EXPERIENCE_LEDGER};
  focus(control(Window, IDC_EXPERIENCE_LEDGER));
  expectTabWalk(Window, Order);

  // A Load closes it, as it closes Rotes and Notes.
  expectClosedByALoad(Running, Sheet, Window);
}

TEST_F(Experience, TheSelectedEntryStaysSelectedWhereverAnUndoOrRedoPutsIt) {
  ASSERT_TRUE(Sheet);
  HWND Window = startXan(Running, Sheet);
  ASSERT_TRUE(Window);
  HWND List = control(Window, IDC_EXPERIENCE_LEDGER);
  // Session 1 takes the place and the selection of the entry deleted.
  ASSERT_TRUE(selectLine(List, 0));
  click(control(Window, IDC_EXPERIENCE_DELETE));
  ASSERT_TRUE(shows(Window, IDC_EXPERIENCE_TOTALS, "Earned 30, spent 0, left 30"));
  EXPECT_EQ(selectedLine(List), 0);
  focus(List);
  pressChord({VK_CONTROL, 'Z'});
  ASSERT_TRUE(shows(Window, IDC_EXPERIENCE_TOTALS, "Earned 40, spent 0, left 40"));
  EXPECT_EQ(selectedLine(List), 1) << "Session 1, behind the entry come back";
  pressChord({VK_CONTROL, 'Y'});
  ASSERT_TRUE(shows(Window, IDC_EXPERIENCE_TOTALS, "Earned 30, spent 0, left 30"));
  EXPECT_EQ(selectedLine(List), 0);

  // Opened again, the window shows the ledger as an undo on the sheet left
  // it meanwhile.
  ASSERT_TRUE(closeWindow(Window, IDC_EXPERIENCE_CLOSE));
  focus(control(Sheet, IDC_IDENTITY_NAME));
  pressChord({VK_CONTROL, 'Z'});
  ASSERT_TRUE(waitUntil([&] { return text(control(Sheet, IDC_TRAIT_EXPERIENCE)) == "40"; }));
  Window = openExperience();
  ASSERT_TRUE(Window) << Running.describeWindows();
  EXPECT_TRUE(shows(Window, IDC_EXPERIENCE_TOTALS, "Earned 40, spent 0, left 40"));
  EXPECT_EQ(listLines(control(Window, IDC_EXPERIENCE_LEDGER)), Lines(XanLines.begin(), XanLines.begin() + 2));
}

TEST_F(Experience, ARoteOfNoDotsIsNotBought) {
  ASSERT_TRUE(Sheet);
  HWND Rotes = openFromSheet(Running, Sheet, IDC_SHEET_ROTES, "Rotes", {700, 0});
  ASSERT_TRUE(Rotes) << Running.describeWindows();
  ASSERT_TRUE(addRote(Rotes, {"0", "Ward", "Intelligence", "Occult", "Forces", ""},
                      {"0  Ward                  Inte+Occu+Forces  "}));
  HWND Window = openExperience();
  ASSERT_TRUE(Window) << Running.describeWindows();
  const std::string Refusal = "A rote of 0 dots costs nothing to learn.";
  EXPECT_TRUE(choose(Window, "Rote: Ward", "", Refusal));
  click(control(Window, IDC_EXPERIENCE_SPEND));
  ASSERT_TRUE(settle(Window));
  EXPECT_EQ(text(control(Window, IDC_EXPERIENCE_PRICE)), Refusal);
  EXPECT_EQ(listLines(control(Window, IDC_EXPERIENCE_LEDGER)), Lines{});
}

TEST(ExperienceAfterACrash, AKilledProgramsLedgerComesBackAndSavesAsItWouldHave) {
  Program Crashed;
  HWND Sheet = startSheet(Crashed);
  ASSERT_TRUE(Sheet);
  HWND Window = startXan(Crashed, Sheet);
  ASSERT_TRUE(Window);
  Sleep(PastTheRecoveryTimerMs);
  TerminateProcess(Crashed.processHandle(), 1);
  ASSERT_TRUE(Crashed.waitForExit());

  Program Restarted(programPath(), "restarted");
  Sheet = answerRestoreOffer(Restarted, "\"Xan\"", IDYES);
  ASSERT_TRUE(Sheet);
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_EXPERIENCE)), "40");
  Window = openExperience(Restarted, Sheet);
  ASSERT_TRUE(Window) << Restarted.describeWindows();
  EXPECT_EQ(listLines(control(Window, IDC_EXPERIENCE_LEDGER)), Lines(XanLines.begin(), XanLines.begin() + 2));

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Restarted, Sheet, IDYES));
  EXPECT_EQ(Restarted.waitForExit(), std::optional<DWORD>(0)) << Restarted.describeWindows();
  // Into the folder the lost program would have saved in.
  EXPECT_EQ(readFile(Crashed.fileInFolder("Xan.xp")),
            "2026-01-02\t+10\tCarried over\r\n2026-01-02\t+30\tSession 1\r\n");
}

}  // namespace
}  // namespace e2e
