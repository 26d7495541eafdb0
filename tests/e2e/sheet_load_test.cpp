// Loading a character through the Open dialog: what the sheet shows
// afterwards, what a later save writes, and what a bad file reports.
#include "harness.h"
#include "rotes_window.h"
#include "sheet_steps.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using e2e::Program;
using Names = std::vector<std::string>;

// What the sheet shows after loading party.char.
const struct {
  // The key names a field in failure messages and, in the damaged file test, is looked up among
  // Ada's texts. The text is compared exactly, so the spaces around " Wandering scholar " count: a
  // load that trimmed them would fail.
  const char* key;
  int id;
  const char* text;
} PartyTexts[] = {
    {"ArmorPoints", 1432, "2"},
    {"ArmorType", 1431, "Reinforced coat"},
    {"Cabal", 1059, "The Lantern Circle"},
    {"Chronicle", 1048, "Boston Nights"},
    {"Concept", 1049, " Wandering scholar "},
    {"Defense", 1275, "3"},
    {"Experience", 1278, "12"},
    {"Flaws1", 1271, "Nightmares"},
    {"Flaws2", 1272, "Sworn enemy"},
    {"Flaws3", 1273, ""},
    {"Initiative_Mod", 1276, "5"},
    {"Merits1", 1199, "Library"},
    {"Merits2", 1205, "Hallow"},
    {"Merits3", 1211, "Sanctum"},
    {"Merits4", 1217, "Status (Order)"},
    {"Merits5", 1247, "Resources"},
    {"Merits6", 1253, "Allies"},
    {"Merits7", 1259, "Contacts"},
    {"Merits8", 1265, "Destiny"},
    {"Name", 1045, "Mira Vale"},
    {"Order", 1058, "Mysterium"},
    {"Path", 1057, "Acanthus"},
    {"Player", 1046, "Sam"},
    {"ProtSpellName1", 1433, "Ward"},
    {"ProtSpellName2", 1434, "Shield of Thorns"},
    {"ProtSpellPoints1", 1435, "2"},
    {"ProtSpellPoints2", 1436, "1"},
    {"Size", 1274, "5"},
    {"Speed", 1277, "10"},
    {"Vice", 1051, "Pride"},
    {"Virtue", 1050, "Faith"},
    {"WisdomText1", 1421, "Row one"},
    {"WisdomText10", 1430, "Row ten"},
    {"WisdomText2", 1422, "Row two"},
    {"WisdomText3", 1423, "Row three"},
    {"WisdomText4", 1424, "Row four"},
    {"WisdomText5", 1425, "Row five"},
    {"WisdomText6", 1426, "Row six"},
    {"WisdomText7", 1427, "Row seven"},
    {"WisdomText8", 1428, "Row eight"},
    {"WisdomText9", 1429, "Row nine"},
};

// A row of dots with consecutive control ids. Academics, with first id 1052, count 5 and value 3,
// covers 1052 to 1056 with the first three ticked. Merits1 is in PartyTexts too: its text box is
// 1199 and its dots are 1200 to 1204, just before the text box of Merits2 at 1205.
const struct {
  const char* key;
  int firstId;
  int count;
  int value;
} PartyRatings[] = {
    {"Academics", 1052, 5, 3},     {"AnimalKen", 1158, 5, 1},      {"Athletics", 1118, 5, 2},
    {"Brawl", 1123, 5, 0},         {"Composure", 1040, 5, 4},      {"Computer", 1083, 5, 5},
    {"Crafts", 1088, 5, 1},        {"Death", 1279, 5, 2},          {"Dexterity", 1020, 5, 3},
    {"Drive", 1128, 5, 4},         {"Empathy", 1163, 5, 5},        {"Expression", 1168, 5, 0},
    {"Fate", 1284, 5, 1},          {"Firearms", 1133, 5, 2},       {"Forces", 1289, 5, 3},
    {"Gnosis", 1399, 10, 7},       {"HealthMax", 1344, 15, 9},     {"HealthCurrent", 1329, 15, 6},
    {"Intelligence", 1000, 5, 5},  {"Intimidation", 1173, 5, 4},   {"Investigation", 1093, 5, 3},
    {"Larceny", 1138, 5, 2},       {"Life", 1294, 5, 1},           {"Mana", 1379, 20, 13},
    {"Manipulation", 1035, 5, 2},  {"Matter", 1299, 5, 0},         {"Medicine", 1098, 5, 1},
    {"Merits1", 1200, 5, 2},       {"Merits2", 1206, 5, 3},        {"Merits3", 1212, 5, 4},
    {"Merits4", 1218, 5, 5},       {"Merits5", 1248, 5, 1},        {"Merits6", 1254, 5, 0},
    {"Merits7", 1260, 5, 2},       {"Merits8", 1266, 5, 4},        {"Mind", 1304, 5, 5},
    {"Occult", 1103, 5, 4},        {"Persuasion", 1178, 5, 3},     {"Politics", 1108, 5, 2},
    {"Presence", 1030, 5, 1},      {"Prime", 1309, 5, 4},          {"Resolve", 1010, 5, 3},
    {"Science", 1113, 5, 5},       {"Socialize", 1183, 5, 2},      {"Space", 1314, 5, 1},
    {"Spirit", 1319, 5, 3},        {"Stamina", 1025, 5, 2},        {"Stealth", 1143, 5, 5},
    {"Streetwise", 1188, 5, 4},    {"Strength", 1015, 5, 2},       {"Subterfuge", 1193, 5, 1},
    {"Survival", 1148, 5, 3},      {"Time", 1324, 5, 4},           {"Weaponry", 1153, 5, 1},
    {"WillpowerCurrent", 1359, 10, 4}, {"WillpowerMax", 1369, 10, 8}, {"Wits", 1005, 5, 4},
};

// Single marks, each with its own id. Wisdom8 and Wisdom9 have to stay false here: expectParty is
// also used after misspelt.char, where those two marks are the ones that are not read and end up
// unticked.
const struct {
  const char* key;
  int id;
  bool set;
} PartyFlags[] = {
    {"Rote:Academics", 1047, true},      {"Rote:AnimalKen", 1075, false},
    {"Rote:Athletics", 1067, true},      {"Rote:Brawl", 1068, false},
    {"Rote:Computer", 1060, false},      {"Rote:Crafts", 1061, true},
    {"Rote:Drive", 1069, false},         {"Rote:Empathy", 1076, true},
    {"Rote:Expression", 1077, false},    {"Rote:Firearms", 1070, false},
    {"Rote:Intimidation", 1078, true},   {"Rote:InvestigationRote", 1062, true},
    {"Rote:Larceny", 1071, false},       {"Rote:Medicine", 1063, false},
    {"Rote:Occult", 1064, true},         {"Rote:Persuasion", 1079, false},
    {"Rote:Politics", 1065, false},      {"Rote:Science", 1066, true},
    {"Rote:Socialize", 1080, false},     {"Rote:Stealth", 1072, true},
    {"Rote:Streetwise", 1081, false},    {"Rote:Subterfuge", 1082, false},
    {"Rote:Survival", 1073, true},       {"Rote:Weaponry", 1074, false},
    {"Wisdom1", 1411, false},            {"Wisdom10", 1420, true},
    {"Wisdom2", 1412, false},            {"Wisdom3", 1413, true},
    {"Wisdom4", 1414, false},            {"Wisdom5", 1415, false},
    {"Wisdom6", 1416, false},            {"Wisdom7", 1417, true},
    {"Wisdom8", 1418, false},            {"Wisdom9", 1419, false},
};

// Builds the row that checkedRun is compared with: the first Value dots ticked, the rest not, so
// dotsShown(3, 5) gives true, true, true, false, false. Value must lie between 0 and Count,
// because operator[] does not check the index; a Value of 0 leaves the whole row unticked.
std::vector<bool> dotsShown(int Value, int Count) {
  std::vector<bool> Dots(static_cast<size_t>(Count), false);
  for (int Index = 0; Index < Value; ++Index) Dots[static_cast<size_t>(Index)] = true;
  return Dots;
}

// Presses Load and, when the sheet had changes, answers the prompt.
void pressLoad(const Program& Running, HWND Sheet, std::optional<int> PromptAnswer) {
  e2e::click(e2e::control(Sheet, IDC_SHEET_LOAD));
  // With no PromptAnswer the caller claims that the sheet is unchanged. That claim is not checked
  // here; it is left to the caller's next step, which expects the Open dialog or a box straight
  // away.
  if (PromptAnswer) {
    EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, *PromptAnswer));
  }
}

// Loads a file of the working folder by typing its path into the Open
// dialog, and waits until the load is done.
void loadFromFolder(const Program& Running, HWND Sheet, const std::string& File,
                    std::optional<int> PromptAnswer = std::nullopt) {
  pressLoad(Running, Sheet, PromptAnswer);
  EXPECT_TRUE(e2e::openFile(Running, Running.fileInFolder(File))) << Running.describeWindows();
  // Needed before any field is read, since the file is read by another process after the dialog
  // has closed. A file with read errors still has its boxes to answer at this point, so such tests
  // settle once more after the last answer.
  EXPECT_TRUE(e2e::settle(Sheet));
}

// Every text, dot and mark of the sheet as party.char holds them.
void expectParty(HWND Sheet) {
  // EXPECT rather than ASSERT throughout, so that one run reports every field that differs, each
  // by its key.
  for (const auto& Field : PartyTexts)
    EXPECT_EQ(e2e::text(e2e::control(Sheet, Field.id)), Field.text) << Field.key;
  // The whole row is compared, not a number of dots, so a gap in the row or a dot ticked past the
  // value fails as well.
  for (const auto& Rating : PartyRatings)
    EXPECT_EQ(e2e::checkedRun(Sheet, Rating.firstId, Rating.count),
              dotsShown(Rating.value, Rating.count))
        << Rating.key;
  for (const auto& Flag : PartyFlags)
    EXPECT_EQ(e2e::isChecked(e2e::control(Sheet, Flag.id)), Flag.set) << Flag.key;
}

// Copies the fixtures into the folder of a program that is already started, then waits for its
// sheet. This suits files that are opened later through the dialog; a file that must be there at
// the start goes through the callback of Program's constructor instead.
HWND startWith(const Program& Running, const Names& Fixtures) {
  // The ASSERT macros return without a value, so they cannot be used in a function that returns a
  // handle. A failed copy is therefore only recorded here, and the caller checks the window itself
  // with ASSERT_TRUE.
  for (const std::string& Fixture : Fixtures)
    EXPECT_TRUE(Running.copyFixture(Fixture)) << Fixture;
  return Running.waitForWindow(e2e::SheetCaption);
}

TEST(SheetLoad, ShowsEveryFieldOfTheFileAndCountsAsUnchanged) {
  Program Running;
  HWND Sheet = startWith(Running, {"party.char", "party.notes"});
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  // Nothing changed yet, so Load asks nothing before the Open dialog.
  loadFromFolder(Running, Sheet, "party.char");

  expectParty(Sheet);
  // The sheet being the only window shows that the load raised no read error box and left no
  // dialog open.
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << "no message; " << Running.describeWindows();

  // Everything as loaded: Close asks nothing and writes nothing.
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  // waitForExit gives an empty optional while the program still runs, so this one comparison fails
  // both on a prompt that holds the program open and on an exit code other than 0.
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  // The list is exact: a stray "Mira Vale.char", the name a save would have used, would show up
  // here.
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"party.char", "party.notes"}));
  EXPECT_EQ(e2e::readFile(Running.fileInFolder("party.char")),
            e2e::readFile(e2e::fixturePath("party.char")));
}

TEST(SheetLoad, EditAfterLoadSavesEverythingUnderTheLoadedName) {
  Program Running;
  HWND Sheet = startWith(Running, {"party.char", "party.notes"});
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  loadFromFolder(Running, Sheet, "party.char");

  // Returns after the program has ended, so the files below are final and the Sheet handle must
  // not be used any more.
  e2e::raiseStrengthAndSave(Running, Sheet);

  // The save takes its file name from the Name field, "Mira Vale", and not from party.char, hence
  // two new files beside the two that were loaded.
  EXPECT_EQ(e2e::filesIn(Running.folder()),
            (Names{"Mira Vale.char", "Mira Vale.notes", "party.char", "party.notes"}));
  // The loaded file but for that one line, rotes and notes included.
  EXPECT_EQ(e2e::readFile(Running.fileInFolder("Mira Vale.char")),
            e2e::withStrengthRaised(e2e::readFile(e2e::fixturePath("party.char")).value_or("")));
  // The notes were never opened in this test, so equal bytes show that the load picked up
  // party.notes along with party.char and that the save wrote them out again.
  EXPECT_EQ(e2e::readFile(Running.fileInFolder("Mira Vale.notes")),
            e2e::readFile(e2e::fixturePath("party.notes")));
  EXPECT_EQ(e2e::readFile(Running.fileInFolder("party.char")),
            e2e::readFile(e2e::fixturePath("party.char")));
}

TEST(SheetLoad, SaveAfterALoadGoesBesideTheLoadedFile) {
  Program Running;
  // The trailing backslash is kept so that a file name can be appended to Folder directly, as the
  // copies and the Open dialog's path below do.
  const std::string Folder = Running.fileInFolder("chars\\");
  ASSERT_TRUE(CreateDirectoryA(Folder.c_str(), nullptr));
  // The last argument, TRUE, makes CopyFileA fail rather than overwrite. The fixtures go only into
  // the subfolder, so the working folder holds no character of its own that could be mistaken for
  // the saved one.
  for (const char* Fixture : {"party.char", "party.notes"})
    ASSERT_TRUE(CopyFileA(e2e::fixturePath(Fixture).c_str(), (Folder + Fixture).c_str(), TRUE));
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  pressLoad(Running, Sheet, std::nullopt);
  ASSERT_TRUE(e2e::openFile(Running, Folder + "party.char")) << Running.describeWindows();
  ASSERT_TRUE(e2e::settle(Sheet));
  e2e::raiseStrengthAndSave(Running, Sheet);

  EXPECT_EQ(e2e::filesIn(Folder),
            (Names{"Mira Vale.char", "Mira Vale.notes", "party.char", "party.notes"}));
  // An empty optional means that there is no such file: the save did not fall back to the working
  // folder.
  EXPECT_FALSE(e2e::readFile(Running.fileInFolder("Mira Vale.char")));
}

TEST(SheetLoad, StrayLineShowsEachMismatchAndKeepsThoseFields) {
  Program Running;
  HWND Sheet = startWith(Running, {"stray.char"});
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  // The ten marks have consecutive ids, so mark n is at first + n - 1: Wisdom8 at + 7 and Wisdom9
  // at + 8, as in PartyFlags, where Wisdom1 is 1411 and Wisdom8 is 1418.
  HWND Wisdom8 = e2e::control(Sheet, IDC_WISDOM_MARK_FIRST + 7);
  HWND Wisdom9 = e2e::control(Sheet, IDC_WISDOM_MARK_FIRST + 8);
  // This tick does two jobs. It makes the sheet changed, which is why the Load below meets a
  // prompt, and it gives the load something to clear, so that the unticked Wisdom9 at the end is a
  // result and not just the starting state.
  e2e::click(Wisdom9);
  ASSERT_TRUE(e2e::waitUntil([&] { return e2e::isChecked(Wisdom9); }));

  pressLoad(Running, Sheet, IDNO);
  ASSERT_TRUE(e2e::openFile(Running, Running.fileInFolder("stray.char")));

  // The stray line takes the place of Wisdom8, its second word that of
  // Wisdom9; both boxes stand alone, owned by no window.
  ASSERT_TRUE(e2e::answerReadErrors(Running, Sheet, {"Input expected: Wisdom8 But read: Stray",
                                                     "Input expected: Wisdom9 But read: line"}));
  ASSERT_TRUE(e2e::settle(Sheet));
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << "no further box; " << Running.describeWindows();

  // The lines before the stray one were read; the two mismatched marks are
  // unticked, whatever the sheet showed before, although the file holds
  // Wisdom8 set.
  EXPECT_EQ(e2e::text(e2e::control(Sheet, IDC_IDENTITY_NAME)), "Stray Cat");
  // Strength 3 in the file: three of five dots.
  EXPECT_EQ(e2e::checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5),
            (std::vector<bool>{true, true, true, false, false}));
  // First + 6 is Wisdom7, the last mark before the stray line, so reading was right up to that
  // point.
  EXPECT_TRUE(e2e::isChecked(e2e::control(Sheet, IDC_WISDOM_MARK_FIRST + 6)));
  EXPECT_FALSE(e2e::isChecked(Wisdom8));
  EXPECT_FALSE(e2e::isChecked(Wisdom9));

  // The sheet is what was loaded: Close asks nothing.
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"stray.char"}));
}

// Ada's file with its Name run into its key: the Name is not read, and no
// field keeps what Mira's file gave it.
TEST(SheetLoad, ADamagedFileLoadedOverAnotherCharacterKeepsNothingOfIt) {
  // The callback fills the folder before the program starts, and party.char is loaded at the start
  // without a press on Load, as the wait for "Mira Vale" below shows.
  Program Running("party.char", [](const Program& Empty) {
    ASSERT_TRUE(Empty.copyFixture("party.char"));
    ASSERT_TRUE(Empty.copyFixture("party.notes"));
    ASSERT_TRUE(Empty.copyFixture("name-run-together.char"));
  });
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  // The window can be found before its character is in it. Going on too early would load Ada over
  // an empty sheet, and the test would no longer show that Mira's values are cleared.
  ASSERT_TRUE(e2e::waitUntil([&] { return e2e::text(e2e::control(Sheet, IDC_IDENTITY_NAME)) == "Mira Vale"; }));
  loadFromFolder(Running, Sheet, "name-run-together.char");
  ASSERT_TRUE(e2e::answerReadErrors(Running, Sheet, {"Input expected: Name But read: NameAda"}));
  ASSERT_TRUE(e2e::settle(Sheet));
  // Only these two texts are expected to be filled. Both differ from Mira's, whose Concept has
  // spaces around it and whose Speed is 10, so a leftover cannot pass for Ada's. Speed 8 is
  // Strength 3 + Dexterity 0 + 5.
  const std::map<std::string, std::string> AdasTexts = {{"Concept", "Wandering scholar"}, {"Speed", "8"}};
  for (const auto& Field : PartyTexts) {
    const auto Ada = AdasTexts.find(Field.key);
    // A key missing from AdasTexts must show an empty box, which covers Name too, since its line
    // could not be read.
    EXPECT_EQ(e2e::text(e2e::control(Sheet, Field.id)), Ada == AdasTexts.end() ? "" : Ada->second)
        << Field.key;
  }
  // Strength is the only rating with dots, 3 against Mira's 2. The key is compared through
  // std::string because comparing two const char pointers would compare addresses, not letters.
  for (const auto& Rating : PartyRatings)
    EXPECT_EQ(e2e::checkedRun(Sheet, Rating.firstId, Rating.count),
              dotsShown(Rating.key == std::string("Strength") ? 3 : 0, Rating.count))
        << Rating.key;
  // Just two marks are set in Ada's file. Others that Mira has, such as Rote:Academics and
  // Wisdom10, must have been cleared by the load.
  for (const auto& Flag : PartyFlags)
    EXPECT_EQ(e2e::isChecked(e2e::control(Sheet, Flag.id)),
              Flag.key == std::string("Rote:InvestigationRote") || Flag.key == std::string("Wisdom7"))
        << Flag.key;
  HWND Notes = nullptr;
  e2e::click(e2e::control(Sheet, IDC_SHEET_NOTES));
  ASSERT_TRUE(Notes = Running.waitForWindow("Notes")) << Running.describeWindows();
  // party.notes still lies in the same folder, so text here would mean that Mira's notes had
  // stayed with Ada.
  EXPECT_EQ(e2e::text(e2e::control(Notes, IDC_NOTES_TEXT)), "") << "no notes file, no notes";
  e2e::click(e2e::control(Notes, IDC_NOTES_CLOSE));
  ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(Notes); }));

  // Changed, it has no Name to be saved under: Mira's files stay hers.
  e2e::checkByClick(Sheet, IDC_ATTR_STRENGTH_LAST);
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDYES));
  ASSERT_TRUE(e2e::settle(Sheet));
  // A timeout of 0 only asks whether the program has ended. The settle before it matters: without
  // it the answer could come before the program had dealt with the Yes.
  EXPECT_FALSE(Running.waitForExit(0)) << "nothing saved, the sheet stays";
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"name-run-together.char", "party.char", "party.notes"}));
  EXPECT_EQ(e2e::readFile(Running.fileInFolder("party.char")), e2e::readFile(e2e::fixturePath("party.char")));
}

TEST(SheetLoad, NothingTakesInputUntilTheLastBoxOfALoadIsAnswered) {
  Program Running;
  // party.char with one key misspelt: that line and the next draw a box.
  HWND Sheet = startWith(Running, {"misspelt.char"});
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  // The second argument names the copy. The notes need the same stem as misspelt.char to belong to
  // it, and startWith can only copy under the fixture's own name.
  ASSERT_TRUE(Running.copyFixture("party.notes", "misspelt.notes"));

  pressLoad(Running, Sheet, std::nullopt);
  ASSERT_TRUE(e2e::openFile(Running, Running.fileInFolder("misspelt.char")));
  const e2e::MessageBoxSeen First = e2e::waitForMessageBox(Running);
  ASSERT_TRUE(First.window) << Running.describeWindows();
  EXPECT_EQ(First.caption, "File Read Error");
  EXPECT_EQ(First.text, "Input expected: Wisdom8 But read: wisdom8");
  EXPECT_EQ(First.owner, nullptr);
  // A message box disables only its owner, and this one has none, so the sheet is disabled by the
  // program's own doing.
  EXPECT_FALSE(IsWindowEnabled(Sheet));

  // Each of these would have ended the program, opened a second Open
  // dialog or changed the half-read sheet.
  for (int Id : {IDC_SHEET_CLOSE, IDC_SHEET_LOAD, IDC_ATTR_STRENGTH_FIRST})
    e2e::clickRegardless(e2e::control(Sheet, Id));
  // Clicked after them, so once the box has gone they have been handled.
  e2e::click(GetDlgItem(First.window, IDOK));
  ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(First.window); })) << Running.describeWindows();

  const e2e::MessageBoxSeen Second = e2e::waitForMessageBox(Running);
  ASSERT_TRUE(Second.window) << Running.describeWindows();
  // For the misspelt line only its key was used up, as the word read in place of Wisdom8. The next
  // word is that line's value, false, and it is met where Wisdom9 is expected, so one wrong key
  // costs two boxes.
  EXPECT_EQ(Second.text, "Input expected: Wisdom9 But read: false");
  EXPECT_EQ(Second.owner, nullptr);
  e2e::click(GetDlgItem(Second.window, IDOK));
  ASSERT_TRUE(e2e::waitUntil([&] { return !IsWindow(Second.window); })) << Running.describeWindows();

  // The sheet takes input again, in front, and shows the file.
  EXPECT_TRUE(e2e::waitUntil([&] { return GetForegroundWindow() == Sheet; }));
  ASSERT_TRUE(e2e::settle(Sheet));
  EXPECT_TRUE(IsWindowEnabled(Sheet));
  EXPECT_FALSE(Running.waitForExit(0)) << "the click on Close ended the program";
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << "no Open dialog; " << Running.describeWindows();
  // Also shows that the click on the first Strength dot had no effect, since Strength must still
  // be 2, and that reading found its place again after the two boxes.
  expectParty(Sheet);

  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt; " << Running.describeWindows();
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"misspelt.char", "misspelt.notes"}));
}

TEST(SheetLoad, YesSavesBeforeTheOpenDialogAndLeavesNothingToAsk) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  HWND Name = e2e::control(Sheet, IDC_IDENTITY_NAME);
  e2e::typeText(Name, "Ada");
  // Typed keys are handled by the other process in its own time. Pressing Load before the whole
  // name has arrived could save under a part of it.
  ASSERT_TRUE(e2e::waitUntil([&] { return e2e::text(Name) == "Ada"; }));

  pressLoad(Running, Sheet, IDYES);
  EXPECT_TRUE(e2e::cancelOpenFile(Running)) << Running.describeWindows();
  // Checked while the program is still running, so the files come from the Yes at the prompt and
  // not from a save at Close. The name typed on the sheet gives the file names.
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"Ada.char", "Ada.notes"}));

  // Saved, so Close asks nothing.
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
}

TEST(SheetLoad, CancelledPromptOrOpenDialogKeepsTheChanges) {
  Program Running;
  HWND Sheet = startWith(Running, {"party.char"});
  ASSERT_TRUE(Sheet) << Running.describeWindows();
  HWND Name = e2e::control(Sheet, IDC_IDENTITY_NAME);
  e2e::typeText(Name, "Ada");
  ASSERT_TRUE(e2e::waitUntil([&] { return e2e::text(Name) == "Ada"; }));

  // Cancel at the prompt: no Open dialog.
  pressLoad(Running, Sheet, IDCANCEL);
  // Lets the program finish with the Cancel first; otherwise the window list could be taken before
  // a wrongly opened dialog had appeared.
  ASSERT_TRUE(e2e::settle(Sheet));
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << Running.describeWindows();

  // No at the prompt, then a cancelled Open dialog: nothing is read.
  pressLoad(Running, Sheet, IDNO);
  EXPECT_TRUE(e2e::cancelOpenFile(Running)) << Running.describeWindows();
  ASSERT_TRUE(e2e::settle(Sheet));
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << Running.describeWindows();
  EXPECT_EQ(e2e::text(Name), "Ada");

  // Still a change, so Close asks again.
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDNO));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  // Ada.char is missing: neither the No at Load nor the No at Close wrote the typed name.
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"party.char"}));
}

// Neither asks while the Experience window could still change the
// character that the Load then drops.
TEST(SheetLoad, TheSavePromptAndTheOpenDialogPauseTheWindowsBesideTheSheet) {
  Program Running;
  HWND Sheet = e2e::startSheet(Running);
  ASSERT_TRUE(Sheet);
  // Any change would do; without one, Load would go straight to the Open dialog and there would be
  // no prompt to look at.
  e2e::checkByClick(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  HWND Experience = e2e::openFromSheet(Running, Sheet, IDC_SHEET_EXPERIENCE, "Experience", {0, 705});
  ASSERT_TRUE(Experience) << Running.describeWindows();

  // Not through pressLoad, which would answer the prompt at once. The windows have to be looked at
  // while it is up.
  e2e::click(e2e::control(Sheet, IDC_SHEET_LOAD));
  const e2e::MessageBoxSeen Prompt = e2e::waitForMessageBox(Running);
  ASSERT_TRUE(Prompt.window) << Running.describeWindows();
  EXPECT_EQ(Prompt.owner, Sheet);
  // The prompt is owned by the sheet, so showing it disables the sheet by itself. The Experience
  // window is not its owner and needs the program to disable it, for the prompt and again for the
  // dialog.
  EXPECT_FALSE(IsWindowEnabled(Experience)) << "under the prompt";
  ASSERT_TRUE(e2e::answer(Prompt, IDNO));
  ASSERT_TRUE(Running.waitForWindow("Open")) << Running.describeWindows();
  EXPECT_FALSE(IsWindowEnabled(Experience)) << "under the Open dialog";
  EXPECT_FALSE(IsWindowEnabled(Sheet));
  ASSERT_TRUE(e2e::cancelOpenFile(Running));
  // Waits for both, as the windows are enabled again only some time after the dialog has gone. One
  // left disabled would take no more input, and the closing steps below would fail.
  EXPECT_TRUE(e2e::waitUntil([&] { return IsWindowEnabled(Experience) && IsWindowEnabled(Sheet); }));

  ASSERT_TRUE(e2e::closeWindow(Experience, IDC_EXPERIENCE_CLOSE));
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(e2e::answerSavePrompt(Running, Sheet, IDNO));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
}

// Another program holding a file open without sharing, as a backup or a
// virus scanner does.
HANDLE holdWithoutSharing(const std::string& Path) {
  // A share mode of 0 makes other attempts to open the file fail until this handle is closed. The
  // caller must close it, and must test for INVALID_HANDLE_VALUE, which is what CreateFileA
  // returns on failure instead of null.
  return CreateFileA(Path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(SheetLoad, ALedgerFileThatDoesNotOpenIsSaidSoAndNoSaveWritesOverIt) {
  Program Running;
  // Copied under the character's own name, so that the load looks for the ledger "Mira Vale.xp"
  // and the later save, named after the Name field, would write to that very file.
  ASSERT_TRUE(Running.copyFixture("party.char", "Mira Vale.char"));
  const std::string Ledger = Running.fileInFolder("Mira Vale.xp");
  const std::string LedgerBytes = "2026-01-02\t+7\tSession 1\r\n";
  ASSERT_TRUE(e2e::writeFile(Ledger, LedgerBytes));
  HWND Sheet = e2e::startSheet(Running);
  ASSERT_TRUE(Sheet);

  HANDLE Held = holdWithoutSharing(Ledger);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  pressLoad(Running, Sheet, std::nullopt);
  ASSERT_TRUE(e2e::openFile(Running, Running.fileInFolder("Mira Vale.char")));
  const e2e::MessageBoxSeen Box = e2e::waitForMessageBox(Running);
  // Closed as soon as the box has been waited for and before the ASSERT, so that a failed test
  // does not leave the file locked. Closing it before the load had tried the ledger would let the
  // load succeed.
  CloseHandle(Held);
  ASSERT_TRUE(Box.window) << Running.describeWindows();
  EXPECT_EQ(Box.caption, "Experience Read Error");
  EXPECT_EQ(Box.text, "The ledger file could not be read; it is left as it is.");
  EXPECT_EQ(Box.owner, nullptr);
  ASSERT_TRUE(e2e::answer(Box, IDOK));
  ASSERT_TRUE(e2e::settle(Sheet));
  // The ledger's failure does not stop the character: everything from the .char file is on the
  // sheet.
  expectParty(Sheet);

  // Released now, it is still not the ledger the sheet holds.
  e2e::raiseStrengthAndSave(Running, Sheet);
  EXPECT_EQ(e2e::filesIn(Running.folder()), (Names{"Mira Vale.char", "Mira Vale.notes", "Mira Vale.xp"}));
  // Compared with the bytes written above, so a ledger emptied or rewritten by the save fails even
  // though its name is still in the list.
  EXPECT_EQ(e2e::readFile(Ledger), LedgerBytes);
}

// A Load that loads nothing changes nothing: the step before it can still
// be undone, and the windows beside the sheet stay.
TEST(SheetLoad, AFileThatDoesNotOpenLeavesTheStepsAndTheWindows) {
  Program Running;
  ASSERT_TRUE(Running.copyFixture("party.char"));
  HWND Sheet = e2e::startSheet(Running);
  ASSERT_TRUE(Sheet);
  // The one step that the undo at the end has to take back: Strength from 0 to 3.
  e2e::checkByClick(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  HWND Experience = e2e::openFromSheet(Running, Sheet, IDC_SHEET_EXPERIENCE, "Experience", {0, 705});
  ASSERT_TRUE(Experience) << Running.describeWindows();

  HANDLE Held = holdWithoutSharing(Running.fileInFolder("party.char"));
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  pressLoad(Running, Sheet, IDNO);
  ASSERT_TRUE(e2e::openFile(Running, Running.fileInFolder("party.char")));
  // Must come before CloseHandle, so that the program's attempt to open the file falls in the time
  // it is held.
  ASSERT_TRUE(e2e::settle(Sheet));
  CloseHandle(Held);
  EXPECT_TRUE(IsWindow(Experience)) << "the Experience window stays";
  // party.char would have brought "Mira Vale"; an empty Name shows that nothing of it was read.
  EXPECT_EQ(e2e::text(e2e::control(Sheet, IDC_IDENTITY_NAME)), "");

  // Ctrl+Z goes to the window with the focus, so it is moved onto the sheet first, away from the
  // Experience window.
  e2e::focus(e2e::control(Sheet, IDC_ATTR_STRENGTH_FIRST));
  e2e::pressChord({VK_CONTROL, 'Z'});
  EXPECT_TRUE(e2e::waitUntil([&] {
    return e2e::checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5) == e2e::filledRun(0, 5);
  })) << "the step is still there to undo";
  ASSERT_TRUE(e2e::closeWindow(Experience, IDC_EXPERIENCE_CLOSE));
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  // Undoing the only step brings the sheet back to its unchanged state, so Close has nothing to
  // ask, even though the No at the Load prompt did not drop the change.
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt; " << Running.describeWindows();
}

// The dialog knows the name in UTF-16; the look-alike that its ANSI form
// would give names another file.
TEST(SheetLoad, ANameOutsideTheCodePageOpensItsFileOrNothingButNeverItsLookAlike) {
  Program Running("", e2e::putBesideItsLookAlike);
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  e2e::click(e2e::control(Sheet, IDC_SHEET_LOAD));
  // Built as a wide string, because a narrow one could not hold the letter that sets this name
  // apart from its look-alike.
  const std::wstring Path = e2e::wide(Running.folder()) + e2e::OutsideCodePage + L".char";
  ASSERT_TRUE(e2e::openFile(Running, Path));
  ASSERT_TRUE(e2e::settle(Sheet));
  // Nothing where the volume keeps no short names.
  const std::string Name = e2e::text(e2e::control(Sheet, IDC_IDENTITY_NAME));
  // The look-alike holds another character, Ada Quill, so the Name tells which file was opened.
  // "Mira Vale" is the right file and empty is none; any other name fails.
  EXPECT_TRUE(Name == "Mira Vale" || Name.empty()) << Name;
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << Running.describeWindows();

  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << "no prompt; " << Running.describeWindows();
}

}  // namespace
