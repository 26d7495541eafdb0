/*
 * Checks the three kinds of sheet field, a dot rating, a flag and a text, on stub dialogs that log
 * what each control is sent. A field is bound to its controls, then a click or text change reaches
 * it by identifier and alters its value; clicks also bring the controls into line, while a text
 * change only reads. A saved copy beside the value decides whether the field counts as changed.
 * Several cases count messages, because a rating sends checks only to the dots whose state has to
 * change. The last test covers trimming of spaces.
 */
#include "model/sheet_fields.h"
#include "model/text.h"
#include "support/window_stub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Which of the five dots of a run 1000..1004 show checked, as "xx..." text.
std::string dots(stub::Dialog& Dialog) {
  std::string Shown;
  for (int32_t Id = 1000; Id <= 1004; ++Id) Shown += Dialog.at(Id).checked ? 'x' : '.';
  return Shown;
}

// A click on a dot as the system makes it: the automatic radio button
// checks itself, then tells the rating.
bool click(stub::Dialog& Dialog, DotRating& Rating, int32_t Id) {
  // Set on the stub directly, so it is not logged as sent. The rating has to allow for the clicked
  // dot being checked already when onClick runs.
  Dialog.at(Id).checked = true;
  return Rating.onClick(Id);
}

struct ClickCase {
  int32_t before;
  int32_t clickedId;
  int32_t after;
};

// A click on 1000 + n sets the rating to n + 1, so 1004 gives 5 and 1001 gives 2 even from 5. The
// exception is the first dot at a rating of 1, which gives 0 and so lets a player empty the
// rating.
TEST(DotRating, FollowsTheClickRuleAndShowsTheFirstValueDots) {
  const ClickCase Cases[] = {
      {1, 1000, 0},  // the only filled dot empties the rating
      {0, 1000, 1},  // and fills again
      {2, 1000, 1}, {3, 1000, 1},
      {3, 1002, 3},  // the last filled dot stays
      {3, 1004, 5}, {0, 1002, 3}, {5, 1001, 2},
  };
  for (const ClickCase& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.before << " clicked at " << Case.clickedId);
    stub::Dialog Dialog;
    Dialog.addRun(1000, 1004);
    DotRating Rating("Strength", 1000, 1004, 0);
    Rating.value = Case.before;
    Rating.bindControls(Dialog.window());

    EXPECT_TRUE(click(Dialog, Rating, Case.clickedId));
    EXPECT_EQ(Rating.value, Case.after);
    EXPECT_EQ(dots(Dialog), std::string(Case.after, 'x') + std::string(5 - Case.after, '.'));
  }
}

TEST(DotRating, IgnoresIdentifiersOutsideItsRun) {
  stub::Dialog Dialog;
  // One control wider than the run on both sides, so the refused identifiers exist and a message
  // to them would be logged.
  Dialog.addRun(999, 1005);
  DotRating Rating("Strength", 1000, 1004, 0);
  Rating.value = 2;
  Rating.bindControls(Dialog.window());
  // Binding has already sent checks to the two filled dots, which would spoil the count below.
  Dialog.clearLogs();

  EXPECT_FALSE(Rating.onClick(999));
  EXPECT_FALSE(Rating.onClick(1005));
  EXPECT_EQ(Rating.value, 2);
  EXPECT_EQ(Dialog.sentCount(), 0u);
}

TEST(DotRating, RefreshOverridesWhatTheButtonsShowed) {
  stub::Dialog Dialog;
  Dialog.addRun(1000, 1004);
  DotRating Rating("Strength", 1000, 1004, 0);
  Rating.bindControls(Dialog.window());
  Dialog.at(1003).checked = true;  // an automatic radio button checks itself
  Rating.noteCheck(1003, true);      // and the sheet's buttons tell its rating

  // The rating becomes 2, so 1003 must go dark although the value never reached it. noteCheck told
  // the rating of a check that it did not send itself.
  click(Dialog, Rating, 1001);
  EXPECT_EQ(dots(Dialog), "xx...");
  // Fatal, because back() on an empty vector is undefined.
  ASSERT_FALSE(Dialog.at(1003).sent.empty());
  EXPECT_EQ(Dialog.at(1003).sent.back(), "BM_SETCHECK 0");
}

TEST(DotRating, BindingTwiceLeavesOneHandlePerDot) {
  stub::Dialog First;
  stub::Dialog Second;
  First.addRun(1000, 1004);
  Second.addRun(1000, 1004);
  DotRating Rating("Strength", 1000, 1004, 0);
  Rating.bindControls(First.window());
  Rating.bindControls(Second.window());
  First.clearLogs();

  // A second binding replaces the first: controls added to the old ones would make ten here, and
  // the click would also send to the first dialog.
  ASSERT_EQ(Rating.controls.size(), 5u);
  click(Second, Rating, 1001);
  EXPECT_EQ(First.sentCount(), 0u);
  EXPECT_EQ(dots(Second), "xx...");
}

TEST(DotRating, ValueOutsideItsDotsShowsClampedAndStaysInTheRun) {
  stub::Dialog Dialog;
  // Wider than the run, so a loop that followed the raw value would hit logged controls: 7 dots
  // from 1000 would reach 1005 and 1006.
  Dialog.addRun(995, 1010);
  DotRating Rating("Strength", 1000, 1004, 0);
  Rating.bindControls(Dialog.window());
  Dialog.clearLogs();

  Rating.value = 7;
  // Assigning the value draws nothing, so the refresh has to follow.
  Rating.refreshControls();
  EXPECT_EQ(dots(Dialog), "xxxxx");
  Rating.value = -4;
  Rating.refreshControls();
  EXPECT_EQ(dots(Dialog), ".....");
  for (int32_t Id : {995, 999, 1005, 1010}) EXPECT_TRUE(Dialog.at(Id).sent.empty()) << Id;
}

TEST(DotRating, DiceValueIsTheValueOrTheUnskilledPenalty) {
  // The last constructor argument is the penalty. It stands in for any value below 1, and an
  // arcanum such as Forces passes 0.
  DotRating Occult("Occult", 1103, 1107, -3);
  EXPECT_EQ(Occult.diceValue(), -3);
  Occult.value = 2;
  EXPECT_EQ(Occult.diceValue(), 2);
  Occult.value = -1;  // only a file gives this; below 1 counts as untrained
  EXPECT_EQ(Occult.diceValue(), -3);

  DotRating Stealth("Stealth", 1143, 1147, -1);
  EXPECT_EQ(Stealth.diceValue(), -1);
  DotRating Forces("Forces", 1289, 1293, 0);
  EXPECT_EQ(Forces.diceValue(), 0);
}

TEST(FlagField, ClickInvertsAndTheControlEndsShowingTheValue) {
  stub::Dialog Dialog;
  Dialog.add(1062);
  FlagField Flag("Rote:InvestigationRote", 1062);
  Flag.bindControls(Dialog.window());

  EXPECT_FALSE(Flag.onClick(1061));
  EXPECT_FALSE(Flag.value);
  // The flag inverts its own value and does not read the box, which has not toggled itself here,
  // then sends the result.
  EXPECT_TRUE(Flag.onClick(1062));
  EXPECT_TRUE(Flag.value);
  EXPECT_TRUE(Dialog.at(1062).checked);
  Dialog.at(1062).checked = false;  // the box toggled itself once more
  EXPECT_TRUE(Flag.onClick(1062));
  EXPECT_FALSE(Flag.value);
  // The box already showed unchecked, yet the state is sent: a flag, unlike a rating, does not
  // skip a control that is right already.
  EXPECT_EQ(Dialog.at(1062).sent.back(), "BM_SETCHECK 0");
}

TEST(TextField, ReadsTheWholeTextOfItsControl) {
  stub::Dialog Dialog;
  Dialog.add(1045).text = "Ada";
  TextField Name("Name", nullptr, 1045);
  Name.bindControls(Dialog.window());  // draws the empty text
  Dialog.at(1045).text = "Ada Lovelace";
  Dialog.clearLogs();

  EXPECT_FALSE(Name.onChange(1046));
  EXPECT_TRUE(Name.onChange(1045));
  EXPECT_EQ(Name.getText(), "Ada Lovelace");
  // One read and no write. Setting the text of an edit control moves its caret to the start, which
  // would disturb a player who is typing.
  EXPECT_EQ(Dialog.at(1045).sent, std::vector<std::string>{"text read"});

  Dialog.at(1045).text.clear();  // the player emptied the box
  Dialog.clearLogs();
  EXPECT_TRUE(Name.onChange(1045));
  // An empty box is a text like any other and must replace "Ada Lovelace", not be taken for a
  // failed read.
  EXPECT_EQ(Name.getText(), "");
  EXPECT_EQ(Dialog.at(1045).sent, std::vector<std::string>{"text read"});
}

TEST(TextField, ConstructedWithADialogBindsWithoutDrawing) {
  stub::Dialog Dialog;
  Dialog.add(1441).text = "typed";
  // Given a dialog, the constructor looks the control up at once but neither draws nor reads: the
  // box keeps "typed" while the field's own text stays empty.
  TextField Name("Name", Dialog.window(), 1441);
  EXPECT_EQ(Name.control, &Dialog.at(1441));
  EXPECT_TRUE(Dialog.at(1441).sent.empty());
  EXPECT_EQ(Name.getText(), "");

  TextField Missing("Name", Dialog.window(), 9999);
  EXPECT_EQ(Missing.control, nullptr);
  // The answer tells whether the identifier is the field's, not whether a control was read.
  EXPECT_TRUE(Missing.onChange(9999));  // unbound reads an empty text
  EXPECT_EQ(Missing.getText(), "");
}

TEST(TextField, SetTextDrawsAndLeavesTheSavedCopy) {
  stub::Dialog Dialog;
  Dialog.add(1454);
  NotesField Notes("Notes", nullptr, 1454);
  Notes.bindControls(Dialog.window());
  Notes.setText("line one");
  EXPECT_EQ(Dialog.at(1454).text, "line one");
  // setText leaves the saved copy alone, and the difference between the two is what makes the
  // field changed.
  EXPECT_EQ(Notes.savedText, "");
  EXPECT_TRUE(Notes.isChanged());
}

TEST(SheetFields, UnboundFieldsSendNothing) {
  stub::Dialog Dialog;
  Dialog.addRun(1000, 1004);
  Dialog.add(1045);
  Dialog.add(1062);
  DotRating Rating("Strength", 1000, 1004, 0);
  FlagField Flag("Rote:Academics", 1062);
  TextField Text("Name", nullptr, 1045);

  // The controls exist in the dialog but no field was bound to them, so values must change without
  // a message or a crash.
  Rating.onClick(1002);
  Rating.refreshControls();
  Flag.onClick(1062);
  Flag.refreshControls();
  Text.setText("Ada");
  Text.refreshControls();
  EXPECT_TRUE(Text.onChange(1045));

  EXPECT_EQ(Dialog.sentCount(), 0u);
  EXPECT_EQ(Rating.value, 3);
  EXPECT_TRUE(Flag.value);
  // "Ada" is gone: with no control to read, onChange took an empty text and stored it.
  EXPECT_EQ(Text.getText(), "");
}

TEST(SheetFields, IsChangedFollowsEditsSavingAndRestoring) {
  DotRating Rating("Strength", 1000, 1004, 0);
  FlagField Flag("Wisdom1", 1411);
  TextField Text("Name", nullptr, 1045);
  EXPECT_FALSE(Rating.isChanged());
  EXPECT_FALSE(Flag.isChanged());
  EXPECT_FALSE(Text.isChanged());

  Rating.onClick(1002);
  Flag.onClick(1411);
  Text.setText("Ada");
  EXPECT_TRUE(Rating.isChanged());
  EXPECT_TRUE(Flag.isChanged());
  EXPECT_TRUE(Text.isChanged());

  // What a writer does after writing the record.
  Rating.savedValue = Rating.value;
  Flag.savedValue = Flag.value;
  Text.savedText = Text.text;
  EXPECT_FALSE(Rating.isChanged());
  EXPECT_FALSE(Flag.isChanged());
  EXPECT_FALSE(Text.isChanged());

  // isChanged compares with the saved copy and keeps no note that an edit took place. The rating
  // goes from 3 to 1 and back to 3, and then counts as unchanged.
  Rating.onClick(1000);
  Flag.onClick(1411);
  Text.setText("Bob");
  EXPECT_TRUE(Rating.isChanged());
  // Clicking back to the saved value, and typing the saved text again.
  Rating.onClick(1002);
  Flag.onClick(1411);
  Text.setText("Ada");
  EXPECT_FALSE(Rating.isChanged());
  EXPECT_FALSE(Flag.isChanged());
  EXPECT_FALSE(Text.isChanged());
}

// The identifiers of the run 1000..1004 that were sent anything.
std::vector<int32_t> sentTo(stub::Dialog& Dialog) {
  std::vector<int32_t> Ids;
  for (int32_t Id = 1000; Id <= 1004; ++Id)
    if (!Dialog.at(Id).sent.empty()) Ids.push_back(Id);
  return Ids;
}

// Each check sent under Wine asks its server; a sheet just made shows none.
TEST(DotRating, BindingChecksOnlyTheDotsTheValueFills) {
  stub::Dialog Dialog;
  Dialog.addRun(1000, 1004);
  DotRating Rating("Strength", 1000, 1004, 0);
  Rating.value = 2;
  Rating.bindControls(Dialog.window());
  EXPECT_EQ(dots(Dialog), "xx...");
  // The three empty dots get no message, which suffices because new controls start unchecked.
  EXPECT_EQ(sentTo(Dialog), (std::vector<int32_t>{1000, 1001}));
}

TEST(DotRating, ClickSendsChecksOnlyToTheDotsThatChange) {
  // From 2, a click on 1003 gives 4; that dot checked itself, so only 1002 is sent a check. From
  // 4, a click on 1000 gives 1 and clears 1001 to 1003. Clicking the last filled dot of 3 changes
  // nothing and sends nothing.
  const struct {
    int32_t before;
    int32_t clickedId;
    const char* shown;
    std::vector<int32_t> sentTo;
  } Cases[] = {
      {2, 1003, "xxxx.", {1002}},
      {1, 1000, ".....", {1000}},  // the checked dot of a one-dot rating clears it
      {3, 1002, "xxx..", {}},
      {4, 1000, "x....", {1001, 1002, 1003}},
      {0, 1004, "xxxxx", {1000, 1001, 1002, 1003}},
  };
  for (const auto& Case : Cases) {
    stub::Dialog Dialog;
    Dialog.addRun(1000, 1004);
    DotRating Rating("Strength", 1000, 1004, 0);
    Rating.value = Case.before;
    Rating.bindControls(Dialog.window());
    Dialog.clearLogs();

    click(Dialog, Rating, Case.clickedId);
    EXPECT_EQ(dots(Dialog), Case.shown) << Case.before << " " << Case.clickedId;
    EXPECT_EQ(sentTo(Dialog), Case.sentTo) << Case.before << " " << Case.clickedId;
    // The list of identifiers would hide a dot that was sent the same check twice; the total does
    // not.
    EXPECT_EQ(Dialog.sentCount(), Case.sentTo.size()) << Case.before << " " << Case.clickedId;
  }
}

TEST(DotRating, SetValueSendsChecksOnlyToTheDotsThatChange) {
  stub::Dialog Dialog;
  Dialog.addRun(1000, 1004);
  DotRating Rating("Strength", 1000, 1004, 0);
  Rating.value = 3;
  Rating.bindControls(Dialog.window());
  Dialog.clearLogs();

  // As a key changes it.
  Rating.setValue(5);
  EXPECT_EQ(dots(Dialog), "xxxxx");
  EXPECT_EQ(sentTo(Dialog), (std::vector<int32_t>{1003, 1004}));
  Dialog.clearLogs();
  Rating.setValue(1);
  EXPECT_EQ(dots(Dialog), "x....");
  // Going from 5 to 1 clears 1001 to 1004, one message each.
  EXPECT_EQ(Dialog.sentCount(), 4u);

  // A dot that the system checked as it took the focus is cleared again.
  Dialog.at(1003).checked = true;
  Rating.noteCheck(1003, true);
  Dialog.clearLogs();
  // The value is 1 already, but the display is not: returning early on an equal value would leave
  // 1003 checked.
  Rating.setValue(1);
  EXPECT_EQ(dots(Dialog), "x....");
  EXPECT_EQ(Dialog.at(1003).sent, std::vector<std::string>{"BM_SETCHECK 0"});
  EXPECT_EQ(Dialog.sentCount(), 1u);
}

TEST(SheetFields, BindingToTheFoundControlsMatchesBindingToTheDialog) {
  stub::Dialog Dialog;
  Dialog.addRun(1000, 1003);  // one dot of the run is missing
  Dialog.add(1045);
  Dialog.add(1062);
  // The dialog's controls are gathered once, and the fields then find theirs in this map instead
  // of each asking the dialog.
  const platform::ControlMap Controls = platform::dialogItems(Dialog.window());
  DotRating Rating("Strength", 1000, 1004, 0);
  FlagField Flag("Rote:Academics", 1062);
  TextField Text("Name", nullptr, 1045);
  TextField Missing("Player", nullptr, 1046);
  Rating.value = 3;
  Flag.value = true;
  Text.text = "Ada";

  Rating.bindControls(Controls);
  Flag.bindControls(Controls);
  Text.bindControls(Controls);
  Missing.bindControls(Controls);
  // A missing dot keeps its place as null, so that an index into the run still matches its
  // identifier.
  EXPECT_EQ(Rating.controls, (std::vector<platform::Window>{&Dialog.at(1000), &Dialog.at(1001),
                                                            &Dialog.at(1002), &Dialog.at(1003),
                                                            nullptr}));
  EXPECT_EQ(Flag.control, &Dialog.at(1062));
  EXPECT_EQ(Text.control, &Dialog.at(1045));
  EXPECT_EQ(Missing.control, nullptr);
  for (int32_t Id = 1000; Id <= 1003; ++Id) EXPECT_EQ(Dialog.at(Id).checked, Id < 1003) << Id;
  EXPECT_TRUE(Dialog.at(1062).checked);
  EXPECT_EQ(Dialog.at(1045).text, "Ada");
  // Three filled dots, the flag and the text make the five; 1003 is empty and 1004 has no control.
  EXPECT_EQ(Dialog.sentCount(), 5u);  // each bound control drawn once, an empty dot not at all
}

TEST(TrimSpaces, RemovesOnlyTheSpacesAtBothEnds) {
  // Only the space character is trimmed. A tab or line end stays and also stops the trimming, so
  // the blank before "\n" is kept, as are blanks between words.
  const struct {
    const char* text;
    const char* trimmed;
  } Cases[] = {
      {"  Ada  ", "Ada"},        {"Ada Quill", "Ada Quill"}, {" Ada  Quill ", "Ada  Quill"},
      {"", ""},                  {"    ", ""},                {"\tAda\t", "\tAda\t"},
      {" \tAda \n", "\tAda \n"}, {"A", "A"},                  {" A ", "A"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(trimSpaces(Case.text), Case.trimmed) << Case.text;
}

}  // namespace
