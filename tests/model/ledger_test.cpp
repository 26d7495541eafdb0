/*
 * Checks the experience ledger: which dates and amounts it takes, how its totals are reckoned, and
 * how the Experience box keeps step with what is left. addEntry, spendEntry and deleteLine change
 * the Ledger they are given but only read the box; they return a LedgerOutcome with a refusal,
 * empty on success, and the text the box should have next. A caller that makes several changes in
 * a row has to put that text back into its box, or the next call will judge an old one.
 */
#include "model/ledger.h"
#include "model/numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

LedgerLine entry(const char* Date, int32_t Amount, const char* Text) { return {true, Date, Amount, Text}; }
// The leading false marks a line that is not an entry. It has no date and an amount of 0, and its
// bytes stand in the text.
LedgerLine kept(const char* Bytes) { return {false, "", 0, Bytes}; }

// The Experience box as the sheet holds it, saved as Saved.
TextField box(const std::string& Text, const std::string& Saved = std::string()) {
  // With Saved left out, a box that holds text counts as changed, which matters only where a test
  // asks the box itself.
  TextField Box("Experience", nullptr, 1278);
  Box.text = Text;
  Box.savedText = Saved;
  return Box;
}

Ledger ledgerOf(const std::vector<LedgerLine>& Lines) {
  Ledger Book;
  for (const LedgerLine& Line : Lines) Book.append(Line);
  return Book;
}

TEST(Ledger, DatesAreRealDatesWrittenYearMonthDayFrom1900On) {
  // The leap days mark the rule's edges: 2024 and 2000 have a 29 February, while 1900, a century
  // not divisible by 400, is refused below.
  for (const char* Good : {"2026-01-02", "1900-01-01", "2024-02-29", "2000-02-29", "9999-12-31", "2026-04-30"})
    EXPECT_TRUE(isLedgerDate(Good)) << Good;
  // Besides impossible days, these check the form: ten characters, a digit in every place but the
  // two hyphens, no blank around them and no sign, so +026 is no year.
  for (const char* Bad : {"1899-12-31", "0000-01-01", "2023-02-29", "1900-02-29", "2026-13-01", "2026-00-10",
                          "2026-04-31", "2026-01-00", "2026-1-02", "26-01-02", "2026/01/02", " 2026-01-02",
                          "2026-01-02 ", "", "abcd-ef-gh", "2026-01-0x", "2026-01-021", "+026-01-02"})
    EXPECT_FALSE(isLedgerDate(Bad)) << Bad;
}

TEST(Ledger, AnAddTakesAWholeNumberFromMinus999To999OtherThan0) {
  const std::string AmountRefusal = "Write the amount as a whole number from -999 to 999, not 0.";
  const struct {
    const char* typed;
    int32_t amount;  // 0: refused
    const char* refusal;
  } Cases[] = {
      {"30", 30, ""},
      {"+30", 30, ""},
      {" 12 ", 12, ""},
      {"999", 999, ""},
      {"+999", 999, ""},
      {"-5", -5, ""},
      {"-999", -999, ""},
      {"007", 7, ""},
      {"1000", 0, AmountRefusal.c_str()},
      {"-1000", 0, AmountRefusal.c_str()},
      {"0", 0, AmountRefusal.c_str()},
      {"+0", 0, AmountRefusal.c_str()},
      {"-0", 0, AmountRefusal.c_str()},
      {"", 0, AmountRefusal.c_str()},
      {"  ", 0, AmountRefusal.c_str()},
      {"thirty", 0, AmountRefusal.c_str()},
      {"3.5", 0, AmountRefusal.c_str()},
      {"+-3", 0, AmountRefusal.c_str()},
      {"++3", 0, AmountRefusal.c_str()},
      {"- 3", 0, AmountRefusal.c_str()},
      {"1e3", 0, AmountRefusal.c_str()},
      {"99999999999", 0, AmountRefusal.c_str()},
  };
  // One sign and blanks around the number are allowed, and leading zeros are dropped, so 007 is 7.
  // The last case is too large for an int32_t and must be refused, not wrapped.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(std::string("typed \"") + Case.typed + "\"");
    // Enough left for the spends among them.
    Ledger Book = ledgerOf({entry("2026-01-01", 999, "Saved up")});
    // With 999 left, -999 just fits and leaves 0, so -1000 is refused for its size and not for
    // want of experience.
    const LedgerOutcome Done = addEntry(Book, "2026-01-02", Case.typed, "Session", box(""));
    EXPECT_EQ(Done.refusal, Case.refusal);
    if (Case.amount == 0) {
      EXPECT_EQ(Book.lines().size(), 1u);
    } else {
      ASSERT_EQ(Book.lines().size(), 2u);
      EXPECT_EQ(Book.lines()[1], entry("2026-01-02", Case.amount, "Session"));
    }
  }
}

TEST(Ledger, TotalsCountGainsAndSpendsAndKeptLinesAsNothing) {
  // Gains are 10 + 30 = 40 and spends 18 + 8 = 26, which leaves 14. The +5 in the line kept by
  // hand is not read.
  const Ledger Book = ledgerOf({entry("2026-01-02", 10, "Carried over"), entry("2026-01-02", 30, "Session 1"),
                                kept("2026-01-03 +5 by hand"), entry("2026-01-02", -18, "Death 0 to 2"),
                                entry("2026-01-02", -8, "Spirit 0 to 1")});
  EXPECT_EQ(Book.totals().earned, 40);
  EXPECT_EQ(Book.totals().spent, 26);
  EXPECT_EQ(Book.totals().left(), 14);
  EXPECT_EQ(totalsLine(Book.totals()), "Earned 40, spent 26, left 14");
  // The kept line repeats the 40 before it, so there is one figure for each line and the two lists
  // can be walked by the same index.
  EXPECT_EQ(Book.leftAfterEach(), (std::vector<int64_t>{10, 40, 40, 22, 14}));
  EXPECT_EQ(totalsLine(Ledger().totals()), "Earned 0, spent 0, left 0");
}

TEST(Ledger, ListLinesShowDateAmountTextAndWhatIsLeftInColumns) {
  EXPECT_EQ(ledgerListLine(entry("2026-01-02", 30, "Session 1"), 40),
            "2026-01-02     +30  Session 1                     left 40");
  EXPECT_EQ(ledgerListLine(entry("2026-01-02", -18, "Death 0 to 2"), 22),
            "2026-01-02     -18  Death 0 to 2                  left 22");
  // A number of six characters still fits the amount's column with two blanks before it. A text
  // too long for its column pushes the rest to the right and keeps two blanks ahead of what is
  // left.
  EXPECT_EQ(ledgerListLine(entry("2026-01-02", -99999, "A text longer than its column is not cut"), -5),
            "2026-01-02  -99999  A text longer than its column is not cut  left -5");
  // What is left is passed in but not shown for a line that is no entry.
  EXPECT_EQ(ledgerListLine(kept("2026-01-03 +5\tby hand"), 40), "2026-01-03 +5\tby hand");
  EXPECT_EQ(signedNumber(0), "+0");
}

TEST(Ledger, TheBoxFollowsWhatIsLeftAndTheFirstEntryCarriesItsNumberOver) {
  const struct {
    const char* why;
    std::vector<LedgerLine> before;
    const char* box;
    std::vector<LedgerLine> after;  // the Add of +30 "Session 1" comes last
    const char* boxAfter;
  } Cases[] = {
      {"a whole number carried over", {}, "10",
       {entry("2026-01-02", 10, "Carried over"), entry("2026-01-02", 30, "Session 1")}, "40"},
      {"the most a file's line holds", {}, "99999",
       {entry("2026-01-02", 99999, "Carried over"), entry("2026-01-02", 30, "Session 1")}, "100029"},
      {"an empty box follows", {}, "", {entry("2026-01-02", 30, "Session 1")}, "30"},
      {"0 is what was left", {}, "0", {entry("2026-01-02", 30, "Session 1")}, "30"},
      {"a typed text stays", {}, "lots", {entry("2026-01-02", 30, "Session 1")}, "lots"},
      {"a leading zero is typed", {}, "010", {entry("2026-01-02", 30, "Session 1")}, "010"},
      {"a negative number is typed", {}, "-5", {entry("2026-01-02", 30, "Session 1")}, "-5"},
      {"more than a line holds", {}, "100000", {entry("2026-01-02", 30, "Session 1")}, "100000"},
      {"blanks around it", {}, " 10", {entry("2026-01-02", 30, "Session 1")}, " 10"},
      {"a ledger with lines carries nothing", {entry("2026-01-01", 20, "Start")}, "20",
       {entry("2026-01-01", 20, "Start"), entry("2026-01-02", 30, "Session 1")}, "50"},
      {"a kept line is a line", {kept("by hand")}, "20", {kept("by hand"), entry("2026-01-02", 30, "Session 1")},
       "20"},
      {"a box other than what was left stays", {entry("2026-01-01", 20, "Start")}, "7",
       {entry("2026-01-01", 20, "Start"), entry("2026-01-02", 30, "Session 1")}, "7"},
  };
  // The box follows if it is empty or equals what was left, and 0 equals an empty ledger. In a
  // ledger without lines, a plain whole number up to 99999 is first entered as carried over, so 10
  // becomes a line and the box shows 10 + 30 = 40. Other text is the player's own and stays. After
  // a kept line nothing is carried over, so 20 is compared with 0 left and stays too.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.why);
    Ledger Book = ledgerOf(Case.before);
    const LedgerOutcome Done = addEntry(Book, "2026-01-02", "30", "Session 1", box(Case.box));
    EXPECT_EQ(Done.refusal, "");
    EXPECT_EQ(Book.lines(), Case.after);
    EXPECT_EQ(Done.box, Case.boxAfter);
  }
}

TEST(Ledger, ASpendIsRefusedWhenItCostsMoreThanIsLeftCountingTheCarriedOver) {
  Ledger Book;
  // The box's 10 counts as left although no line holds it yet. As 12 is more, the refusal has to
  // come before the carried-over entry is written.
  LedgerOutcome Done = spendEntry(Book, "2026-01-02", 12, "Death 0 to 1", box("10"));
  EXPECT_EQ(Done.refusal, "Needs 12, 10 left.");
  EXPECT_EQ(Done.box, "10");
  EXPECT_TRUE(Book.lines().empty()) << "not even the carried-over entry";

  // Spending exactly what is left is allowed. The carried-over line goes in first, then the spend,
  // and 10 - 10 leaves 0.
  Done = spendEntry(Book, "2026-01-02", 10, "Death 0 to 1", box("10"));
  EXPECT_EQ(Done.refusal, "");
  EXPECT_EQ(Book.lines(), (std::vector<LedgerLine>{entry("2026-01-02", 10, "Carried over"),
                                                    entry("2026-01-02", -10, "Death 0 to 1")}));
  EXPECT_EQ(Done.box, "0");

  // A negative amount through addEntry meets the same check as a spend, so it is no way around it.
  Done = addEntry(Book, "2026-01-02", "-1", "A dot bought at the table", box("0"));
  EXPECT_EQ(Done.refusal, "Needs 1, 0 left.");
  EXPECT_EQ(Book.lines().size(), 2u);
}

TEST(Ledger, AGainIsEnteredEvenWhereAFileLeftLessThanNothing) {
  Ledger Book = ledgerOf({entry("2026-01-01", -20, "Overspent")});
  // Only spends are checked against what is left. The box holds the -20 that was left and so
  // follows to -15, whereas a negative number beside an empty ledger counts as typed.
  EXPECT_EQ(addEntry(Book, "2026-01-02", "5", "Session", box("-20")).box, "-15");
  EXPECT_EQ(spendEntry(Book, "2026-01-02", 1, "Brawl 0 to 1", box("-15")).refusal, "Needs 1, -15 left.");
}

TEST(Ledger, AnAddOrSpendWithoutARealDateIsRefused) {
  for (const char* Date : {"", "2026-02-30", "02.01.2026"}) {
    Ledger Book;
    EXPECT_EQ(addEntry(Book, Date, "30", "", box("")).refusal, "Write the date as YYYY-MM-DD.") << Date;
    // The box holds a number that would be carried over, so the empty ledger afterwards shows that
    // the date is checked before anything is entered.
    EXPECT_EQ(spendEntry(Book, Date, 3, "Specialty: Runes", box("10")).refusal, "Write the date as YYYY-MM-DD.");
    EXPECT_TRUE(Book.lines().empty());
  }
}

TEST(Ledger, TabsAndLineBreaksInATextBecomeBlanks) {
  Ledger Book;
  addEntry(Book, "2026-01-02", "3", "a\tb\r\nc\nd\re", box(""));
  // Each character is replaced on its own, so the carriage return and line feed after b leave two
  // blanks.
  EXPECT_EQ(Book.lines().at(0).text, "a b  c d e");
}

TEST(Ledger, NoSpendAboveWhatAFilesLineHoldsIsEntered) {
  // Two entries leave 199998, enough for either spend, so the first refusal can only come from the
  // size of a single line.
  Ledger Book = ledgerOf({entry("2026-01-01", 99999, "x"), entry("2026-01-01", 99999, "y")});
  EXPECT_EQ(spendEntry(Book, "2026-01-02", 100000, "Rote: Endless", box("")).refusal,
            "No spend above 99999 is entered.");
  EXPECT_EQ(spendEntry(Book, "2026-01-02", 99999, "Rote: Long", box("")).refusal, "");
}

TEST(Ledger, DeleteRemovesALineAndTheBoxFollowsBackToWhatTheFileHolds) {
  // The sheet as saved: Experience 10, no ledger.
  TextField Box = box("10", "10");
  Ledger Book;
  Book.markSaved();
  Box.text = addEntry(Book, "2026-01-02", "30", "Session 1", Box).box;
  EXPECT_EQ(Box.text, "40");
  EXPECT_TRUE(Book.isChanged());

  // The ledger has two lines by now, the carried-over 10 and the session's 30, so index 2 is the
  // first past the end.
  EXPECT_EQ(deleteLine(Book, 2, Box).refusal, "Select the line to delete.");
  // Without the 30, 10 are left and the box follows from 40 to 10. Deleting the carried-over line
  // as well leaves 0, yet the box must show the saved 10 and not 0, or the sheet would count as
  // changed.
  LedgerOutcome Done = deleteLine(Book, 1, Box);
  EXPECT_EQ(Done.refusal, "");
  EXPECT_EQ(Book.lines(), std::vector<LedgerLine>{entry("2026-01-02", 10, "Carried over")});
  // The assignment inside the check is needed: the next deleteLine is given this Box and has to
  // find the 10 in it.
  EXPECT_EQ(Box.text = Done.box, "10");
  // The ledger is back as the file holds it, and the box with it.
  Box.text = deleteLine(Book, 0, Box).box;
  EXPECT_FALSE(Book.isChanged());
  EXPECT_EQ(Box.text, "10");
  EXPECT_FALSE(Box.isChanged());
}

TEST(Ledger, ALedgerChangedAndChangedBackIsUnchangedAndAFileOnceThereIsWrittenAgain) {
  Ledger Book;
  EXPECT_FALSE(Book.writesFile());
  addEntry(Book, "2026-01-02", "5", "", box(""));
  EXPECT_TRUE(Book.isChanged());
  EXPECT_TRUE(Book.writesFile());
  // No file was saved before, so an emptied ledger has nothing to write.
  deleteLine(Book, 0, box("5"));
  EXPECT_FALSE(Book.isChanged());
  EXPECT_FALSE(Book.writesFile()) << "a character without a ledger keeps its two files";

  addEntry(Book, "2026-01-02", "5", "", box(""));
  // From here on the saved ledger has one line. Deleting it leaves the same empty list as above,
  // but now that differs from what was saved and has to be written.
  Book.markSaved();
  EXPECT_FALSE(Book.isChanged());
  deleteLine(Book, 0, box("5"));
  EXPECT_TRUE(Book.isChanged());
  EXPECT_TRUE(Book.writesFile()) << "the file that was saved must be emptied";

  // Forgets the saved line along with the current ones, otherwise the ledger would still count as
  // changed.
  Book.clear();
  EXPECT_FALSE(Book.writesFile());
  EXPECT_FALSE(Book.isChanged());
}

}  // namespace

TEST(Ledger, NoChangeIsMadeWhileTheLedgersFileIsUnread) {
  Ledger Book = ledgerOf({entry("2026-01-02", 10, "Session 1")});
  // Set after the entry is in place, so the deletion below has a line it could remove and is
  // refused for the unread file alone.
  Book.fileUnread = true;
  const TextField Box = box("");
  // The three calls in the braces run in order before the first outcome is checked, so the
  // comparison of the lines at the end covers them together.
  for (const LedgerOutcome& Done : {addEntry(Book, "2026-01-03", "5", "Session 2", Box),
                                    spendEntry(Book, "2026-01-03", 5, "Strength 1 to 2", Box),
                                    deleteLine(Book, 0, Box)})
    EXPECT_EQ(Done.refusal, "The ledger file could not be read; it is left as it is.");
  EXPECT_EQ(Book.lines(), std::vector<LedgerLine>{entry("2026-01-02", 10, "Session 1")});
}
