// The Rotes and Notes windows, driven as a player uses them: adding,
// deleting and casting rotes, keeping notes, and how both windows live
// beside the sheet through closing, reopening and loading.
#include "harness.h"
#include "rotes_window.h"
#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// The fields run dots, name, attribute, skill, arcanum, notes. The blank before Gnosis belongs to
// the picker's entry, so it has to be kept here, and the skill stays empty because a Gnosis rote
// is complete without one.
const RoteInput QuietLamp = {"2", "Quiet Lamp", " Gnosis", "", "Prime", "warding"};
const RoteInput HoundSpeech = {"1", "Hound Speech", "Wits", "Animal Ken", "Spirit", "beasts only"};
const RoteInput LongName = {"3", "Sevenfold Listening Glass", "Intelligence", "Academics", "Forces", ""};

// Their lines: dots, name padded or cut to 20, pool cut to 16, notes.
const std::string QuietLampLine = "2  Quiet Lamp            Gnos+Prime        warding";
// In the pool the attribute and the skill shrink to four letters each and the arcanum stays whole.
// Wits+Anim+Spirit is 4+1+4+1+6 = 16 characters and just fits its column, while Gnos+Prime is 10
// and gets 6 blanks of padding before the 2 that separate the columns.
const std::string HoundSpeechLine = "1  Hound Speech          Wits+Anim+Spirit  beasts only";
// The 20th character of the name is the blank after Listening, so the cut leaves that blank plus
// the 2 separating ones: three in a row before the pool.
const std::string LongNameLine = "3  Sevenfold Listening   Inte+Acad+Forces  ";

// mira.char holds these two rotes and the ratings Wits 3, Animal Ken 2,
// Spirit 1, Gnosis 2 and Prime 2.
const std::vector<std::string> MiraLines = {HoundSpeechLine, QuietLampLine};
// The dice are the sum of the ratings, here 3+2+1 = 6. The skill loses its inner blank in this
// text, unlike in the picker.
const std::string HoundSpeechCast = "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1) [6d10.open(10).vs(8)]";
const std::string QuietLampCast = "Quiet Lamp(2) Gnosis(2)+Prime(2) [4d10.open(10).vs(8)]";
// The blank line, the leading blanks and the closing line break are there to be compared byte for
// byte: a control or a save that trimmed or normalised the text would no longer match.
const std::string MiraNotes = "Owes the Lantern Circle a favour.\r\n\r\n  Familiar: a grey cat named Ash\r\n";

// Put on the clipboard or into the chat input before a cast that must not write there. Finding it
// again afterwards shows that nothing replaced it.
const std::string Untouched = "left alone by the test";

// Googletest builds a new fixture object for each test, so each one starts its own program with
// its own sheet. The clipboard and the settings file lie outside the object, so a test that
// depends on either sets or checks it itself.
class RotesAndNotes : public testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests can use Sheet without
  // checking it again.
  void SetUp() override {
    Sheet = startSheet(Running);
    ASSERT_NE(Sheet, nullptr);
  }

  // Below the sheet's buttons and beside each other, so that no click
  // falls on a window other than the one meant.
  HWND openRotes() { return openFromSheet(Running, Sheet, IDC_SHEET_ROTES, "Rotes", {700, 600}); }
  HWND openNotes() { return openFromSheet(Running, Sheet, IDC_SHEET_NOTES, "Notes", {0, 705}); }

  // Loads Mira with her notes and opens Notes: its text control, showing
  // them, or null.
  HWND openMirasNotes() {
    // The notes file has to be in place before the load, because the sheet takes its notes from
    // the file beside the character when it loads. The failures here use ADD_FAILURE and return,
    // since ASSERT macros work only in functions returning void.
    if (!Running.copyFixture("rotes\\mira.notes", "mira.notes") || !load("mira.char", "mira.char")) {
      ADD_FAILURE() << "Mira did not load";
      return nullptr;
    }
    HWND Notes = openNotes();
    if (!Notes) {
      ADD_FAILURE() << "no Notes window: " << Running.describeWindows();
      return nullptr;
    }
    HWND Text = control(Notes, IDC_NOTES_TEXT);
    EXPECT_EQ(text(Text), MiraNotes);
    // EXPECT_EQ reports a difference but does not stop the helper, so the text is compared again
    // to give callers null, which they turn into the end of the test.
    return text(Text) == MiraNotes ? Text : nullptr;
  }

  // Loads a fixture of tests/data/e2e/rotes through Load and the Open
  // dialog; an unchanged sheet asks nothing first.
  bool load(const std::string& Fixture, const std::string& As) {
    // The copy comes first so that the Open dialog finds the file. If the sheet has changes, a
    // save prompt comes before the dialog, and this helper does not answer it: such a test has to
    // go through the steps itself.
    if (!Running.copyFixture("rotes\\" + Fixture, As)) return false;
    click(control(Sheet, IDC_SHEET_LOAD));
    return openInWorkFolder(Running, As);
  }

  Program Running;
  // Null until SetUp has run. It belongs to Running, so a test that starts a second program has to
  // find that one's sheet separately.
  HWND Sheet = nullptr;
};

// The rotes are added as Quiet, Hound, Sevenfold and must be listed as Hound, Quiet, Sevenfold, so
// a list in order of entry would fail. The last argument of addRote is the whole list expected
// after that addition.
TEST_F(RotesAndNotes, AddedRotesShowTheirLinesInNameOrder) {
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr) << Running.describeWindows();
  HWND List = control(Rotes, IDC_ROTES_LIST);
  HWND Skill = control(Rotes, IDC_ROTES_SKILL);
  EXPECT_TRUE(listLines(List).empty());
  // The skills are on offer before any attribute is picked; only the Gnosis entry takes them away.
  EXPECT_EQ(comboEntries(Skill).size(), 24u);

  // " Gnosis" takes no skill, so its pick empties the Skill list.
  ASSERT_TRUE(addRote(Rotes, QuietLamp, {QuietLampLine}));
  EXPECT_TRUE(comboEntries(Skill).empty());

  // Another attribute brings the skills back, none of them picked.
  ASSERT_TRUE(pick(control(Rotes, IDC_ROTES_ATTRIBUTE), "Wits"));
  EXPECT_EQ(comboEntries(Skill).size(), 24u);
  EXPECT_EQ(text(Skill), "");
  ASSERT_TRUE(addRote(Rotes, HoundSpeech, {HoundSpeechLine, QuietLampLine}));

  // A name over 20 bytes is cut in its line; an empty note leaves the line
  // ending in the two blanks before it.
  ASSERT_TRUE(addRote(Rotes, LongName, {HoundSpeechLine, QuietLampLine, LongNameLine}));
}

TEST_F(RotesAndNotes, ARoteOfATakenNameIsDropped) {
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  ASSERT_TRUE(addRote(Rotes, QuietLamp, {QuietLampLine}));
  // Each field but the name differs from the first rote's, so whichever of the two is kept can be
  // told from its line.
  ASSERT_TRUE(enterRote(Rotes, {"5", "Quiet Lamp", "Wits", "Brawl", "Death", "other"}));
  click(control(Rotes, IDC_ROTES_ADD));
  HWND Where = control(Rotes, IDC_ROTES_WHERE);
  EXPECT_TRUE(waitUntil([&] {
    return text(Where) == "A rote named Quiet Lamp is in the list: Delete it first to change it.";
  })) << text(Where);
  // A rote that is added leaves no word of the one refused.
  ASSERT_TRUE(addRote(Rotes, HoundSpeech, {HoundSpeechLine, QuietLampLine}));
  // Read once, without waiting: the message has to be gone by the time the new rote's line is in
  // the list.
  EXPECT_EQ(text(Where), "");
  ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));

  // Reopened: the first rote of the name, and empty pickers and edits.
  Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  // The parentheses around the vector keep the preprocessor from splitting the macro's arguments
  // at the comma inside the braces.
  EXPECT_EQ(listLines(control(Rotes, IDC_ROTES_LIST)), (std::vector<std::string>{HoundSpeechLine, QuietLampLine}));
  for (int Id : {IDC_ROTES_DOTS, IDC_ROTES_NAME, IDC_ROTES_ATTRIBUTE, IDC_ROTES_SKILL,
                 IDC_ROTES_ARCANUM, IDC_ROTES_NOTES, IDC_ROTES_MODIFIER})
    EXPECT_EQ(text(control(Rotes, Id)), "") << "control " << Id;
}

TEST_F(RotesAndNotes, AddNeedsEveryPickerAndAName) {
  // Each case leaves out exactly one value, so a check that skipped that value would let the rote
  // through. The skill case uses Wits because an empty skill is allowed with Gnosis.
  const struct {
    const char* missing;
    RoteInput rote;
  } Cases[] = {
      {"dots", {"", "Ward", "Wits", "Brawl", "Life", "n"}},
      {"name", {"1", "", "Wits", "Brawl", "Life", "n"}},
      {"attribute", {"1", "Ward", "", "Brawl", "Life", "n"}},
      {"skill of a non-Gnosis rote", {"1", "Ward", "Wits", "", "Life", "n"}},
      {"arcanum", {"1", "Ward", "Wits", "Brawl", "", "n"}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string("missing ") + Case.missing);
    // Opened anew for each case, as a fresh window has empty pickers and edits. Values left from
    // the case before could otherwise stand in for the one that is missing.
    HWND Rotes = openRotes();
    ASSERT_NE(Rotes, nullptr);
    ASSERT_TRUE(enterRote(Rotes, Case.rote));
    click(control(Rotes, IDC_ROTES_ADD));
    HWND Where = control(Rotes, IDC_ROTES_WHERE);
    EXPECT_TRUE(waitUntil([&] {
      return text(Where) == "Choose the Dots, type a Name, and choose the Attribute and Arcanum first.";
    })) << text(Where);
    ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
    // A refused Add leaves the list as it was, so there is no change to wait for. Closing and
    // reopening gives a definite point at which to look, and also shows that nothing was stored
    // behind the window.
    Rotes = openRotes();
    ASSERT_NE(Rotes, nullptr);
    EXPECT_TRUE(listLines(control(Rotes, IDC_ROTES_LIST)).empty());
    ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
  }
}

TEST_F(RotesAndNotes, GnosisForgetsTheSkillPickedBefore) {
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  // The skill is picked under Wits, lost by going to Gnosis, and must not come back with Wits. If
  // the window still remembered Brawl, Add would make a rote with a skill that the picker does not
  // show.
  ASSERT_TRUE(enterRote(Rotes, {"1", "Ward", "Wits", "Brawl", "Life", ""}));
  ASSERT_TRUE(pick(control(Rotes, IDC_ROTES_ATTRIBUTE), " Gnosis"));
  ASSERT_TRUE(pick(control(Rotes, IDC_ROTES_ATTRIBUTE), "Wits"));
  EXPECT_EQ(text(control(Rotes, IDC_ROTES_SKILL)), "");

  // The picker shows no skill, so Add has none to use.
  click(control(Rotes, IDC_ROTES_ADD));
  ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
  Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  EXPECT_TRUE(listLines(control(Rotes, IDC_ROTES_LIST)).empty());
}

TEST_F(RotesAndNotes, EnterPressesAddAndTabWalksTheTemplateOrder) {
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  HWND Name = control(Rotes, IDC_ROTES_NAME);
  // The window opens with the focus in Name, although Dots is a field of its own: Dots is reached
  // only after Notes.
  EXPECT_TRUE(waitUntil([&] { return focusedControl(Rotes) == Name; }));

  // Name stands at both ends, so the last Tab has to wrap from Close to the start. The 23 entries
  // make 22 presses over 22 different controls.
  const int Order[] = {IDC_ROTES_NAME,     IDC_ROTES_ATTRIBUTE,     IDC_ROTES_SKILL,
                       IDC_ROTES_ARCANUM,  IDC_ROTES_NOTES,         IDC_ROTES_DOTS,
                       IDC_ROTES_LIST,     IDC_ROTES_ADD,           IDC_ROTES_DELETE,
                       IDC_ROTES_CAST,     IDC_ROTES_CAST_MODIFIER, IDC_ROTES_MODIFIER,
                       IDC_ROTES_AGAIN,    IDC_ROTES_CHANCE,        IDC_ROTES_TABLE,
                       IDC_ROTES_ROTESKILL, IDC_ROTES_SLEEPERS,     IDC_ROTES_TOOL,
                       IDC_ROTES_MANA,     IDC_ROTES_PARADOX,       IDC_ROTES_NEW_SCENE,
                       IDC_ROTES_CLOSE,    IDC_ROTES_NAME};
  focus(Name);
  // Starts at 1 because entry 0 already has the focus. The focus is awaited before the next Tab;
  // pressing on sooner could have the chord act on the control before.
  for (size_t Step = 1; Step < std::size(Order); ++Step) {
    pressChord({VK_TAB});
    HWND Next = control(Rotes, Order[Step]);
    EXPECT_TRUE(waitUntil([&] { return focusedControl(Rotes) == Next; }))
        << "Tab to " << Order[Step];
  }
  // The forward walk ended on Name, so one step back has to wrap the other way, to Close.
  pressChord({VK_SHIFT, VK_TAB});
  HWND Close = control(Rotes, IDC_ROTES_CLOSE);
  EXPECT_TRUE(waitUntil([&] { return focusedControl(Rotes) == Close; })) << "Shift+Tab to Close";

  ASSERT_TRUE(enterRote(Rotes, HoundSpeech));
  // Enter goes to the Name edit and not to a button, so the rote can only appear if the window
  // treats Enter as Add. The IsWindow check afterwards shows that Enter did not close the window
  // as well.
  pressKey(Name, VK_RETURN);
  EXPECT_TRUE(waitUntil([&] {
    return listLines(control(Rotes, IDC_ROTES_LIST)) == std::vector<std::string>{HoundSpeechLine};
  }));
  EXPECT_TRUE(IsWindow(Rotes));
}

TEST_F(RotesAndNotes, ASecondPressBringsTheOpenWindowForward) {
  HWND Rotes = openRotes();
  HWND Notes = openNotes();
  ASSERT_NE(Rotes, nullptr);
  ASSERT_NE(Notes, nullptr);
  // Rotes goes first because Notes was opened last, and by the turn of Notes it is Rotes that has
  // come forward. Neither press should therefore find its own window already in front.
  for (const auto& [Button, Window] :
       {std::pair{IDC_SHEET_ROTES, Rotes}, std::pair{IDC_SHEET_NOTES, Notes}}) {
    click(control(Sheet, Button));
    // The init capture copies the handle: C++17 does not let a lambda capture a structured binding
    // by its plain name.
    EXPECT_TRUE(waitUntil([Window = Window] { return GetForegroundWindow() == Window; }))
        << "button " << Button;
  }
  // The same handle shows that the window was not closed and made again, and the count of one
  // shows that no second window stands beside it.
  EXPECT_EQ(Running.waitForWindow("Rotes"), Rotes);
  EXPECT_EQ(Running.waitForWindow("Notes"), Notes);
  EXPECT_EQ(countWindows(Running, "Rotes"), 1);
  EXPECT_EQ(countWindows(Running, "Notes"), 1);
}

TEST_F(RotesAndNotes, DeletingASavedRoteMakesCloseAsk) {
  ASSERT_TRUE(load("mira.char", "mira.char"));
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  HWND List = control(Rotes, IDC_ROTES_LIST);
  ASSERT_EQ(listLines(List), MiraLines);

  ASSERT_TRUE(selectLine(List, 0));
  click(control(Rotes, IDC_ROTES_DELETE));
  ASSERT_TRUE(waitUntil([&] { return listLines(List) == std::vector<std::string>{QuietLampLine}; }));
  // Deleting must not move the selection to the next line. Otherwise a second press of Delete
  // would take Quiet Lamp too.
  EXPECT_EQ(selectedLine(List), -1);

  // With no line selected Delete does nothing.
  click(control(Rotes, IDC_ROTES_DELETE));
  ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
  Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  // Quiet Lamp still being there shows that the second Delete found nothing to remove, and Hound
  // Speech staying away shows that the first one reached more than the list on screen.
  EXPECT_EQ(listLines(control(Rotes, IDC_ROTES_LIST)), std::vector<std::string>{QuietLampLine});

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDNO)) << "deleting a saved rote is a change";
  EXPECT_EQ(Running.waitForExit(), 0u);
}

// Adding a rote and deleting it again brings the rotes back to what the sheet started with, so
// Close has nothing to ask about. Deleting one that came from a file, as in the test above, does
// count as a change.
TEST_F(RotesAndNotes, RotesEditsAndUnsavedRotesLeaveTheSheetUnchanged) {
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  HWND List = control(Rotes, IDC_ROTES_LIST);
  ASSERT_TRUE(addRote(Rotes, HoundSpeech, {HoundSpeechLine}));
  ASSERT_TRUE(selectLine(List, 0));
  click(control(Rotes, IDC_ROTES_DELETE));
  ASSERT_TRUE(waitUntil([&] { return listLines(List).empty(); }));
  // The window's Name and Notes edits are its own, not the sheet's.
  ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_NAME), "Mira"));
  ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_NOTES), "scratch"));
  EXPECT_EQ(text(control(Sheet, IDC_IDENTITY_NAME)), "");

  click(control(Sheet, IDC_SHEET_CLOSE));
  // A save prompt would keep the program running, so an exit that nobody had to answer for is the
  // proof that the sheet counts as unchanged.
  EXPECT_EQ(Running.waitForExit(), 0u) << "no prompt expected: " << Running.describeWindows();
}

// Cast w/ Modifier on Hound Speech: the edit's text and what reaches the
// clipboard.
const struct {
  // An empty text counts as no modifier. Blanks around the number and a plus sign are accepted, so
  // " +3 " reads as 3.
  const char* modifier;
  // The pool is 6. With -2 it is 4 dice and with 3 it is 9, while -9 gives -3, which is raised to
  // 1 die though the term still says Modifier(-9). A modifier of 0 leaves no term at all.
  const char* cast;
} ModifierCasts[] = {
    {"-2", "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+Modifier(-2) [4d10.open(10).vs(8)]"},
    {"", "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1) [6d10.open(10).vs(8)]"},
    {" +3 ", "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+Modifier(3) [9d10.open(10).vs(8)]"},
    {"0", "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1) [6d10.open(10).vs(8)]"},
    {"-9", "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+Modifier(-9) [1d10.open(10).vs(8)]"},
};

// Modifier texts that are no signed integer: nothing is cast.
const char* const ModifierRefusals[] = {"abc", "2 2", " ", "+", "99999999999"};

TEST_F(RotesAndNotes, CastWithoutOpenRpgPutsTheExpressionOnTheClipboard) {
  // The clipboard outlives each test and may hold a cast from an earlier one, so it is set to a
  // known text first.
  ASSERT_TRUE(setClipboardText(Untouched));
  ASSERT_TRUE(load("mira.char", "mira.char"));
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);

  // No line selected: nothing to cast.
  click(control(Rotes, IDC_ROTES_CAST));
  // Nothing signals that a cast did not happen, so the window is closed before the clipboard is
  // read, to leave the press behind.
  ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
  EXPECT_EQ(clipboardText(), Untouched);

  Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  for (int Line : {0, 1}) {
    ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), Line));
    // Taken before the click, since Windows raises this number with each change of the clipboard.
    // Read after the click it might already include the cast. It also tells a new cast from an old
    // one when both put the same text there.
    const DWORD Before = GetClipboardSequenceNumber();
    click(control(Rotes, IDC_ROTES_CAST));
    EXPECT_EQ(clipboardTextAfter(Before), Line == 0 ? HoundSpeechCast : QuietLampCast);
  }

  // Selected once for the whole loop: neither a cast nor typing a modifier may drop the selection,
  // or the following cases would cast nothing.
  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
  for (const auto& Case : ModifierCasts) {
    SCOPED_TRACE(std::string("modifier \"") + Case.modifier + "\"");
    ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MODIFIER), Case.modifier));
    const DWORD Before = GetClipboardSequenceNumber();
    click(control(Rotes, IDC_ROTES_CAST_MODIFIER));
    EXPECT_EQ(clipboardTextAfter(Before), Case.cast);
  }

  ASSERT_TRUE(setClipboardText(Untouched));
  // A single blank is refused although an empty text is accepted, "2 2" fails for what follows its
  // first number, and 99999999999 is beyond the 2147483647 of a 32-bit int.
  for (const char* Modifier : ModifierRefusals) {
    SCOPED_TRACE(std::string("modifier \"") + Modifier + "\"");
    // The window is new in each pass, so the line has to be selected again. Without it nothing
    // would be cast whatever the modifier, and the case would prove nothing.
    ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
    ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MODIFIER), Modifier));
    click(control(Rotes, IDC_ROTES_CAST_MODIFIER));
    ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
    EXPECT_EQ(clipboardText(), Untouched);
    Rotes = openRotes();
    ASSERT_NE(Rotes, nullptr);
  }
}

TEST_F(RotesAndNotes, TheAgainRuleAndTheChanceDieShapeEachCastAndOutliveTheWindow) {
  ASSERT_TRUE(load("mira.char", "mira.char"));
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  EXPECT_EQ(comboEntries(control(Rotes, IDC_ROTES_AGAIN)),
            (std::vector<std::string>{"10-again", "9-again", "8-again", "No again"}));
  EXPECT_EQ(text(control(Rotes, IDC_ROTES_AGAIN)), "10-again");
  EXPECT_FALSE(isChecked(control(Rotes, IDC_ROTES_CHANCE)));

  // Cast after each step; Hound Speech's pool is 6, with -9 it is -3.
  const struct {
    // The rule sets the number in open(), and "No again" drops open() altogether. On a chance die
    // 8-again and 9-again both give open(10), yet "No again" still leaves it out.
    const char* again;
    // The box matters only when the pool falls below one die. With -9 the pool is 6-9 = -3:
    // ticked, the one die needs 10, and unticked it needs 8. With -5 the pool is 6-5 = 1, an
    // ordinary die with vs(8) even when the box is ticked.
    bool chanceDie;
    const char* modifier;
    std::string cast;
  } Steps[] = {
      {"10-again", false, "", HoundSpeechCast},
      {"8-again", false, "", "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1) [6d10.open(8).vs(8)]"},
      {"8-again", true, "",
       "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1) [6d10.open(8).vs(8)]"},
      {"8-again", true, "-9",
       "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+Modifier(-9) [1d10.open(10).vs(10)]"},
      {"No again", true, "-9",
       "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+Modifier(-9) [1d10.vs(10)]"},
      {"No again", false, "-9",
       "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+Modifier(-9) [1d10.vs(8)]"},
      {"9-again", true, "-9",
       "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+Modifier(-9) [1d10.open(10).vs(10)]"},
      {"9-again", true, "-5",
       "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+Modifier(-5) [1d10.open(9).vs(8)]"},
  };
  // All steps use one window, so the rule and the box carry over from step to step, and each step
  // has to set both.
  for (const auto& Step : Steps) {
    SCOPED_TRACE(std::string(Step.again) + (Step.chanceDie ? ", chance die" : "") +
                 ", modifier \"" + Step.modifier + "\"");
    ASSERT_TRUE(pick(control(Rotes, IDC_ROTES_AGAIN), Step.again));
    HWND Chance = control(Rotes, IDC_ROTES_CHANCE);
    // A click toggles the box, so it is clicked only when its state differs. Clicking in each step
    // would untick it where two steps in a row want it ticked.
    if (isChecked(Chance) != Step.chanceDie) {
      click(Chance);
      ASSERT_TRUE(waitUntil([&] { return isChecked(Chance) == Step.chanceDie; }));
    }
    ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MODIFIER), Step.modifier))
        << text(control(Rotes, IDC_ROTES_MODIFIER));
    ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
    const DWORD Before = GetClipboardSequenceNumber();
    // The first character of an empty modifier is the terminating zero, which is false, so those
    // steps press the plain Cast button.
    click(control(Rotes, *Step.modifier ? IDC_ROTES_CAST_MODIFIER : IDC_ROTES_CAST));
    EXPECT_EQ(clipboardTextAfter(Before), Step.cast);
  }

  // Reopened, the window shows the last choices and casts with them.
  ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
  Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  // These are the choices of the last step above, and both differ from what the window showed when
  // it was first opened.
  EXPECT_EQ(text(control(Rotes, IDC_ROTES_AGAIN)), "9-again");
  EXPECT_TRUE(isChecked(control(Rotes, IDC_ROTES_CHANCE)));
  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
  const DWORD Before = GetClipboardSequenceNumber();
  click(control(Rotes, IDC_ROTES_CAST));
  // The remembered rule shows as open(9). The box is ticked too, but the pool of 6 is no chance
  // die, so vs(8) stays.
  EXPECT_EQ(clipboardTextAfter(Before),
            "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1) [6d10.open(9).vs(8)]");

  // The choices are no part of the character.
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), 0u) << "no prompt expected: " << Running.describeWindows();
}

TEST_F(RotesAndNotes, CastWithOpenRpgFillsItsChatInput) {
  ASSERT_TRUE(setClipboardText(Untouched));
  const OpenRpg Peer;
  ASSERT_NE(Peer.chatInput(), nullptr);
  ASSERT_TRUE(load("mira.char", "mira.char")) << Running.describeWindows();
  // OpenRPG is looked for when the window opens.
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);

  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 1));
  click(control(Rotes, IDC_ROTES_CAST));
  EXPECT_TRUE(waitUntil([&] { return text(Peer.chatInput()) == QuietLampCast; }))
      << text(Peer.chatInput());

  ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MODIFIER), "-2"));
  click(control(Rotes, IDC_ROTES_CAST_MODIFIER));
  EXPECT_TRUE(waitUntil([&] {
    return text(Peer.chatInput()) ==
           "Quiet Lamp(2) Gnosis(2)+Prime(2)+Modifier(-2) [2d10.open(10).vs(8)]";
  })) << text(Peer.chatInput());
  // A cast that reaches the chat input must leave the player's clipboard alone.
  EXPECT_EQ(clipboardText(), Untouched);
}

TEST_F(RotesAndNotes, AnOpenRpgStartedLaterIsFoundAtTheNextCast) {
  ASSERT_TRUE(setClipboardText(Untouched));
  ASSERT_TRUE(load("mira.char", "mira.char"));
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  // Started after the window was opened, so whatever was found then cannot include it, and Cast
  // has to look again. It is held by pointer so that the test can close it before the end.
  auto Peer = std::make_unique<OpenRpg>();
  ASSERT_NE(Peer->chatInput(), nullptr);

  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 1));
  click(control(Rotes, IDC_ROTES_CAST));
  EXPECT_TRUE(waitUntil([&] { return text(Peer->chatInput()) == QuietLampCast; }))
      << text(Peer->chatInput());
  EXPECT_EQ(clipboardText(), Untouched);

  // Closed again: the next Cast finds no OpenRPG and takes the clipboard.
  Peer.reset();
  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 0));
  const DWORD Before = GetClipboardSequenceNumber();
  click(control(Rotes, IDC_ROTES_CAST));
  EXPECT_EQ(clipboardTextAfter(Before), HoundSpeechCast);
}

// The Rotes window of a program that starts now, showing its last choices.
HWND openRotesOf(const Program& Started) {
  // The fixture's Sheet belongs to another program, so the sheet of this one is found by its
  // caption. Null if no such window appears.
  HWND Sheet = Started.waitForWindow(SheetCaption);
  return Sheet ? openFromSheet(Started, Sheet, IDC_SHEET_ROTES, "Rotes", {700, 600}) : nullptr;
}

TEST_F(RotesAndNotes, Roll20AndDiceMaidenTakeTheClipboardEvenBesideOpenRpgAndAreRemembered) {
  ASSERT_TRUE(setClipboardText(Untouched));
  // Kept running throughout, so that the clipboard is used because of the chosen table and not
  // because no OpenRPG was found.
  const OpenRpg Peer;
  ASSERT_NE(Peer.chatInput(), nullptr);
  ASSERT_TRUE(load("mira.char", "mira.char"));
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  HWND Table = control(Rotes, IDC_ROTES_TABLE);
  HWND Where = control(Rotes, IDC_ROTES_WHERE);
  EXPECT_EQ(comboEntries(Table), (std::vector<std::string>{"OpenRPG", "Roll20", "Dice Maiden"}));
  EXPECT_EQ(text(Table), "OpenRPG");
  EXPECT_FALSE(isChecked(control(Rotes, IDC_ROTES_ROTESKILL)));
  EXPECT_EQ(text(Where), "");
  // An absent file makes readFile return no value, which is different from an empty one.
  EXPECT_FALSE(readFile(settingsFile())) << "nothing is written at start-up";

  ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 1));
  click(control(Rotes, IDC_ROTES_CAST));
  EXPECT_TRUE(waitUntil([&] { return text(Peer.chatInput()) == QuietLampCast; }));
  EXPECT_TRUE(waitUntil([&] { return text(Where) == "Sent to OpenRPG"; })) << text(Where);

  // The chat input still holds the cast from just before. It is overwritten so that a later cast
  // which wrongly went there would show.
  SendMessageA(Peer.chatInput(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Untouched.c_str()));
  const struct {
    const char* table;
    // Both texts carry the same 4 dice and the same 8, but Roll20 gets the roll after the rote's
    // description and Dice Maiden before it.
    const char* cast;
    const char* where;
  } Tables[] = {
      {"Roll20", "Quiet Lamp(2) Gnosis(2)+Prime(2) [[{4d10!}>8]]",
       "On the clipboard: paste it into Roll20's chat"},
      {"Dice Maiden", "4d10 ie10 t8 ! Quiet Lamp(2) Gnosis(2)+Prime(2)",
       "On the clipboard: type /roll in Discord and paste it"},
  };
  for (const auto& Each : Tables) {
    SCOPED_TRACE(Each.table);
    ASSERT_TRUE(pick(Table, Each.table));
    ASSERT_TRUE(selectLine(control(Rotes, IDC_ROTES_LIST), 1));
    const DWORD Before = GetClipboardSequenceNumber();
    click(control(Rotes, IDC_ROTES_CAST));
    EXPECT_EQ(clipboardTextAfter(Before), Each.cast);
    EXPECT_TRUE(waitUntil([&] { return text(Where) == Each.where; })) << text(Where);
    EXPECT_EQ(text(Peer.chatInput()), Untouched);
  }

  // The loop ended on Dice Maiden. Roll20 is neither that nor the OpenRPG of a first start, so
  // finding it in the next program shows that the latest choice was written.
  ASSERT_TRUE(pick(Table, "Roll20"));
  checkByClick(Rotes, IDC_ROTES_ROTESKILL);
  // The choices are the player's, not the character's.
  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_EQ(Running.waitForExit(), 0u) << "no prompt expected: " << Running.describeWindows();

  // Started only after the first program has exited, and without loading a character, so the
  // choices it shows can only come from what the first one left behind.
  const Program Again(programPath(), "again");
  Rotes = openRotesOf(Again);
  ASSERT_NE(Rotes, nullptr) << Again.describeWindows();
  EXPECT_EQ(text(control(Rotes, IDC_ROTES_TABLE)), "Roll20");
  EXPECT_TRUE(isChecked(control(Rotes, IDC_ROTES_ROTESKILL)));
  EXPECT_EQ(text(control(Rotes, IDC_ROTES_WHERE)), "");
}

TEST_F(RotesAndNotes, ADamagedSettingsFileStartsWithOpenRpgAndNoBoxAndIsLeftAlone) {
  // The running program is ended first, so that it cannot write its own settings over the damaged
  // file.
  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_EQ(Running.waitForExit(), 0u);
  std::string Damaged(4096, '\0');
  // The fixed seed gives the same bytes in each run, as the standard fixes the generator's output,
  // so a failure can be repeated.
  std::mt19937 Bytes(18);
  for (char& Byte : Damaged) Byte = static_cast<char>(Bytes());
  const std::string File = settingsFile();
  // The folder may not exist yet, since starting the program writes no settings. The result is
  // ignored because an existing folder is fine, and a folder that could not be made shows up in
  // the write below.
  CreateDirectoryA(File.substr(0, File.rfind('\\')).c_str(), nullptr);
  ASSERT_TRUE(writeFile(File, Damaged));

  const Program Started(programPath(), "damaged");
  HWND Rotes = openRotesOf(Started);
  ASSERT_NE(Rotes, nullptr) << Started.describeWindows();
  EXPECT_EQ(text(control(Rotes, IDC_ROTES_TABLE)), "OpenRPG");
  EXPECT_FALSE(isChecked(control(Rotes, IDC_ROTES_ROTESKILL)));
  ASSERT_TRUE(closeWindow(Rotes, IDC_ROTES_CLOSE));
  // Compared after the window has been opened and closed, so neither starting, opening nor closing
  // may replace the file.
  EXPECT_EQ(readFile(File), Damaged);
}

TEST_F(RotesAndNotes, TheRoteSkillDieNeedsTheBoxAndTheSkillsMarkAtTheCast) {
  ASSERT_TRUE(load("mira.char", "mira.char"));
  HWND Rotes = openRotes();
  ASSERT_NE(Rotes, nullptr);
  HWND List = control(Rotes, IDC_ROTES_LIST);
  // This mark is on the sheet and not in the Rotes window: the die needs both this mark and the
  // window's own box.
  HWND AnimalKenMark = control(Sheet, IDC_SKILL_ANIMALKEN_ROTE);
  const std::string Bonus =
      "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+RoteSkill(1) [7d10.open(10).vs(8)]";
  // Selects the line in each call and returns the new clipboard text. It checks with EXPECT
  // because a lambda that returns a value cannot use ASSERT.
  const auto castLine = [&](int Line) {
    EXPECT_TRUE(selectLine(List, Line));
    const DWORD Before = GetClipboardSequenceNumber();
    click(control(Rotes, IDC_ROTES_CAST));
    return clipboardTextAfter(Before);
  };

  checkByClick(Sheet, IDC_SKILL_ANIMALKEN_ROTE);
  EXPECT_EQ(castLine(0), HoundSpeechCast) << "the box is not ticked";
  checkByClick(Rotes, IDC_ROTES_ROTESKILL);
  // The box and the mark together add one die and a term of their own: 6+1 = 7. With the modifier
  // of -2 further down it is 6+1-2 = 5.
  EXPECT_EQ(castLine(0), Bonus);
  EXPECT_EQ(castLine(1), QuietLampCast) << "a Gnosis rote takes no skill";
  ASSERT_TRUE(replaceText(control(Rotes, IDC_ROTES_MODIFIER), "-2"));
  EXPECT_TRUE(selectLine(List, 0));
  DWORD Before = GetClipboardSequenceNumber();
  click(control(Rotes, IDC_ROTES_CAST_MODIFIER));
  EXPECT_EQ(clipboardTextAfter(Before),
            "Hound Speech(1) Wits(3)+AnimalKen(2)+Spirit(1)+RoteSkill(1)+Modifier(-2)"
            " [5d10.open(10).vs(8)]");

  // Unmarked on the sheet, the skill gets nothing at the next cast.
  click(AnimalKenMark);
  // The mark is read from the sheet at each cast, so the test waits until it is off before casting
  // again.
  ASSERT_TRUE(waitUntil([&] { return !isChecked(AnimalKenMark); }));
  // The modifier edit still holds -2, but plain Cast ignores it, so the text is back to the bare 6
  // dice.
  EXPECT_EQ(castLine(0), HoundSpeechCast);
  EXPECT_EQ(text(control(Rotes, IDC_ROTES_WHERE)), "On the clipboard");
}

TEST_F(RotesAndNotes, TabInTheNotesTypesATabAtTheCaret) {
  HWND Notes = openNotes();
  ASSERT_NE(Notes, nullptr);
  HWND Text = control(Notes, IDC_NOTES_TEXT);
  typeText(Text, "ab");
  ASSERT_TRUE(waitUntil([&] { return text(Text) == "ab"; }));
  // Left puts the caret between a and b. The tab goes in there and the c after it, which makes a,
  // tab, c, b. A tab added at the end, or one that moved the focus, would give another text.
  pressKey(Text, VK_LEFT);
  pressKey(Text, VK_TAB);
  typeText(Text, "c");
  EXPECT_TRUE(waitUntil([&] { return text(Text) == "a\tcb"; })) << text(Text);
  EXPECT_EQ(focusedControl(Notes), Text);
}

// What counts is whether the notes differ from those the sheet started with, not whether they were
// ever edited: x typed is a change, and x removed again is none.
TEST_F(RotesAndNotes, NotesTypedAndTakenBackLeaveTheSheetUnchanged) {
  HWND Notes = openNotes();
  ASSERT_NE(Notes, nullptr);
  HWND Text = control(Notes, IDC_NOTES_TEXT);
  typeText(Text, "x");
  ASSERT_TRUE(waitUntil([&] { return text(Text) == "x"; }));
  click(control(Sheet, IDC_SHEET_CLOSE));
  // Cancel has to leave the program and the Notes window open, as the rest of the test goes on
  // typing in them.
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDCANCEL)) << "a typed note is a change";

  pressKey(Text, VK_BACK);
  ASSERT_TRUE(waitUntil([&] { return text(Text).empty(); }));

  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), 0u) << "no prompt expected: " << Running.describeWindows();
}

TEST_F(RotesAndNotes, NotesOpenWithNothingSelectedSoTheFirstKeyReplacesNothing) {
  HWND Text = openMirasNotes();
  ASSERT_TRUE(Text);
  // If the window opened with its text selected, this key would replace all the notes. Instead the
  // x has to land after the last line break, so the caret starts at the end.
  typeText(Text, "x");
  ASSERT_TRUE(waitUntil([&] { return text(Text) == MiraNotes + "x"; })) << text(Text);
  pressKey(Text, VK_BACK);
  ASSERT_TRUE(waitUntil([&] { return text(Text) == MiraNotes; })) << text(Text);

  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), 0u) << "no prompt expected: " << Running.describeWindows();
}

TEST_F(RotesAndNotes, LongNotesLoadTakeTypingAtTheirEndAndSaveByteForByte) {
  // About 100 KB, well past the 32,767 characters a rich edit takes by
  // default, in lines of every length.
  std::string Long;
  for (int Line = 0; Long.size() < 100000; ++Line)
    Long += "Line " + std::to_string(Line) + std::string(static_cast<size_t>(Line % 97), '.') + "\r\n";
  // Written straight into the work folder under the name the load looks for, as a fixture would be
  // copied there.
  ASSERT_TRUE(writeFile(Running.fileInFolder("mira.notes"), Long));
  ASSERT_TRUE(load("mira.char", "mira.char"));
  HWND Notes = openNotes();
  ASSERT_NE(Notes, nullptr);
  HWND Text = control(Notes, IDC_NOTES_TEXT);
  ASSERT_EQ(text(Text), Long);
  typeText(Text, "z");
  ASSERT_TRUE(waitUntil([&] { return text(Text) == Long + "z"; }));

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  // The file is read only after the program has exited, when the save is finished.
  EXPECT_EQ(Running.waitForExit(), 0u);
  // The save goes by the character's name, Mira Vance, and not by the name of the file that was
  // loaded.
  EXPECT_EQ(readFile(Running.fileInFolder("Mira Vance.notes")), Long + "z");
}

TEST_F(RotesAndNotes, TypedNotesAreKeptAndSavedByteForByte) {
  // A character without a notes file gives the sheet its name only.
  ASSERT_TRUE(load("mira.char", "solo.char"));
  HWND Notes = openNotes();
  ASSERT_NE(Notes, nullptr);
  HWND Text = control(Notes, IDC_NOTES_TEXT);
  EXPECT_TRUE(waitUntil([&] { return focusedControl(Notes) == Text; }));
  EXPECT_EQ(text(Text), "");

  // Enter breaks the line; the control reports each break as CR LF.
  const std::string Typed =
      "First line\r\rAfter a blank line\r  two leading,  two inside and two trailing  \r\r\rLast line";
  // Holds the expected text with its CR LF breaks. The typed text has a lone CR for each Enter and
  // so cannot be compared itself.
  const std::optional<std::string> Golden = readFile(fixturePath("rotes\\typed.notes"));
  ASSERT_TRUE(Golden);
  typeText(Text, Typed);
  ASSERT_TRUE(waitUntil([&] { return text(Text) == *Golden; })) << text(Text);

  ASSERT_TRUE(closeWindow(Notes, IDC_NOTES_CLOSE));
  Notes = openNotes();
  ASSERT_NE(Notes, nullptr);
  EXPECT_EQ(text(control(Notes, IDC_NOTES_TEXT)), *Golden);

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), 0u);
  // Compares two optionals: a file that was never saved fails the check here, since Golden is
  // known to hold a value.
  EXPECT_EQ(readFile(Running.fileInFolder("Mira Vance.notes")), Golden)
      << testing::PrintToString(filesIn(Running.folder()));
}

TEST_F(RotesAndNotes, EmptiedNotesSaveAnEmptyFile) {
  HWND Text = openMirasNotes();
  ASSERT_TRUE(Text);
  // pressChord names no window and acts on whatever has the focus, so the text control needs it
  // first.
  focus(Text);
  pressChord({VK_CONTROL, 'A'});
  pressChord({VK_DELETE});
  ASSERT_TRUE(waitUntil([&] { return text(Text).empty(); })) << text(Text);

  click(control(Sheet, IDC_SHEET_CLOSE));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), 0u);
  // The file must exist and be empty. A missing file would give no value, which does not equal an
  // empty text.
  EXPECT_EQ(readFile(Running.fileInFolder("Mira Vance.notes")), "");
}

TEST_F(RotesAndNotes, ACancelledLoadLeavesBothWindowsOpen) {
  HWND Rotes = openRotes();
  HWND Notes = openNotes();
  ASSERT_NE(Rotes, nullptr);
  ASSERT_NE(Notes, nullptr);
  click(control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(cancelOpenFile(Running));
  ASSERT_TRUE(settle(Sheet));
  EXPECT_TRUE(IsWindowVisible(Rotes));
  EXPECT_TRUE(IsWindowVisible(Notes));
  // Adding a rote shows that the window still works after the cancelled load, and not only that it
  // is still on screen.
  ASSERT_TRUE(addRote(Rotes, HoundSpeech, {HoundSpeechLine}));
}

TEST_F(RotesAndNotes, ALoadClosesBothWindowsAndTheyReopenWithTheLoadedCharacter) {
  HWND Rotes = openRotes();
  HWND Notes = openNotes();
  ASSERT_NE(Rotes, nullptr);
  ASSERT_NE(Notes, nullptr);
  // This rote is not among Mira's, and the scratch note is not in hers, so anything left over
  // after the load would show in the final comparisons.
  ASSERT_TRUE(addRote(Rotes, LongName, {LongNameLine}));
  typeText(control(Notes, IDC_NOTES_TEXT), "scratch");
  ASSERT_TRUE(waitUntil([&] { return text(control(Notes, IDC_NOTES_TEXT)) == "scratch"; }));

  ASSERT_TRUE(Running.copyFixture("rotes\\mira.char", "mira.char"));
  ASSERT_TRUE(Running.copyFixture("rotes\\mira.notes", "mira.notes"));
  // The load helper cannot be used here: the sheet has changes, so a save prompt comes between the
  // button and the Open dialog and has to be answered first.
  click(control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDNO));
  ASSERT_TRUE(openInWorkFolder(Running, "mira.char"));
  // The old handles are checked instead of the captions, as it is these very windows that have to
  // go.
  EXPECT_TRUE(waitUntil([&] { return !IsWindow(Rotes) && !IsWindow(Notes); }))
      << Running.describeWindows();

  Rotes = openRotes();
  Notes = openNotes();
  ASSERT_NE(Rotes, nullptr);
  ASSERT_NE(Notes, nullptr);
  EXPECT_EQ(listLines(control(Rotes, IDC_ROTES_LIST)), MiraLines);
  EXPECT_EQ(text(control(Notes, IDC_NOTES_TEXT)), MiraNotes);
}

}  // namespace
}  // namespace e2e
