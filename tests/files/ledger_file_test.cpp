/*
 * Holds the ledger file to its line format in both directions. A line is an entry only if its
 * date, signed amount and text are in the one form the writer uses; a line that is not is carried
 * along as text, so that a load followed by a save does not lose it. The tests go from single
 * lines to whole files through string streams, then to the bytes writeCharacter gives for a
 * character whose ledger and spells keep changing. The warning text that lists the kept lines
 * comes last.
 */
#include "files/ledger_file.h"

#include "files/character_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A string stream translates no line ends, so the tests see the very CR LF bytes that writeLedger
// puts.
std::string written(const Ledger& Book) {
  std::ostringstream Stream;
  writeLedger(Stream, Book);
  return Stream.str();
}

// The lines of the bytes read as a ledger file, and the numbers of those kept.
std::vector<size_t> readFrom(const std::string& Bytes, Ledger& Book) {
  std::istringstream Stream(Bytes);
  return readLedger(Stream, Book);
}

TEST(LedgerFile, EntriesReadAsTheyAreWritten) {
  const struct {
    const char* line;
    const char* date;
    int32_t amount;
    const char* text;
  } Cases[] = {
      {"2026-01-02\t+30\tSession 1", "2026-01-02", 30, "Session 1"},
      {"2026-01-02\t-18\tDeath 0 to 2", "2026-01-02", -18, "Death 0 to 2"},
      {"1900-01-01\t+99999\tthe most", "1900-01-01", 99999, "the most"},
      {"2024-02-29\t-99999\tthe least", "2024-02-29", -99999, "the least"},
      {"2026-01-02\t+0\t", "2026-01-02", 0, ""},
      {"2026-01-02\t+5\ta TAB\tin the text", "2026-01-02", 5, "a TAB\tin the text"},
      {"2026-01-02\t+5\t  blanks kept  ", "2026-01-02", 5, "  blanks kept  "},
      {"2026-01-02\t+5\ta CR\rinside", "2026-01-02", 5, "a CR\rinside"},
      {"2026-01-02\t+5\t\xe9t\xe9", "2026-01-02", 5, "\xe9t\xe9"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.line);
    // The first two TABs divide the line; what follows the second is text to the end, further
    // TABs, a CR and outer blanks included.
    const LedgerLine Read = readLedgerLine(Case.line);
    EXPECT_TRUE(Read.isEntry);
    EXPECT_EQ(Read.date, Case.date);
    EXPECT_EQ(Read.amount, Case.amount);
    EXPECT_EQ(Read.text, Case.text);
    // Writing the parsed entry must give the same line again. That works only because an amount
    // has a single spelling: a sign, no leading zeros, and +0 for zero.
    EXPECT_EQ(ledgerFileLine(Read), Case.line);
  }
}

TEST(LedgerFile, LinesThatAreNoEntriesAreKeptByteForByte) {
  const char* const Cases[] = {
      "",
      "Session 1: 30 xp",
      "2026-01-02",
      "2026-01-02\t+30",
      "2026-01-02 +30 Session 1",
      "2026-1-02\t+30\tx",
      "2026-02-30\t+30\tx",
      "1899-12-31\t+30\tx",
      "2026-01-02 \t+30\tx",
      "\t+30\tx",
      "2026-01-02\t30\tx",
      "2026-01-02\t+030\tx",
      "2026-01-02\t-0\tx",
      "2026-01-02\t+100000\tx",
      "2026-01-02\t-100000\tx",
      "2026-01-02\t+99999999999\tx",
      "2026-01-02\t+3.5\tx",
      "2026-01-02\t+\tx",
      "2026-01-02\t\tx",
      "2026-01-02\t+ 3\tx",
      "2026-01-02\t+3 \tx",
      "2026-01-02\t++3\tx",
      "2026-01-02\t+-3\tx",
      "2026-01-02\t--3\tx",
      "2026-01-02\t--2147483648\tx",
      "2026-01-02\t\xe2\x88\x92\x33\tx",  // U+2212, the minus sign, before the 3
      "\t\t",
  };
  // The cases sit just beyond the limits: 1899-12-31 is a day before the earliest date, 100000 is
  // one more than the largest amount, and 2026-02-30 has the right shape but is no day.
  for (const char* Line : Cases) {
    SCOPED_TRACE(Line);
    const LedgerLine Read = readLedgerLine(Line);
    EXPECT_FALSE(Read.isEntry);
    // Amount 0 keeps such a line out of the sums, and its whole content in text is what lets it be
    // written back.
    EXPECT_EQ(Read.amount, 0);
    EXPECT_EQ(Read.text, Line);
    EXPECT_EQ(ledgerFileLine(Read), Line);
  }
}

TEST(LedgerFile, WritesEachLineWithCrLfAsTheGoldenBytes) {
  Ledger Book;
  Book.append({true, "2026-01-02", 10, "Carried over"});
  Book.append({true, "2026-01-02", 30, "Session 1"});
  Book.append({false, "", 0, "by hand: 5"});
  Book.append({true, "2026-01-02", -18, "Death 0 to 2"});
  EXPECT_EQ(written(Book),
            "2026-01-02\t+10\tCarried over\r\n"
            "2026-01-02\t+30\tSession 1\r\n"
            "by hand: 5\r\n"
            "2026-01-02\t-18\tDeath 0 to 2\r\n");
  // A ledger without lines gives no bytes at all, not even a line end.
  EXPECT_EQ(written(Ledger()), "");
}

// A character's ledger and spells are written again only for lines other
// than those last written; whatever changes the lines, or a character made
// where another was, must still get its own bytes.
TEST(LedgerFile, ACharactersLedgerAndSpellsBytesFollowEveryChangeOfTheirLines) {
  std::optional<OwnCharacter> Own;
  Own.emplace();
  // Each call asks for the bytes anew, so an answer remembered from before a change would show up
  // in the next comparison.
  const auto Bytes = [&] { return writeCharacter(Own->values()); };
  const LedgerLine First{true, "2026-01-02", 30, "Session 1"};
  const LedgerLine Second{true, "2026-01-09", -8, "Occult 2 to 3"};
  const std::string FirstLine = "2026-01-02\t+30\tSession 1\r\n";
  const std::string SecondLine = "2026-01-09\t-8\tOccult 2 to 3\r\n";

  // Lines no one else holds, changed where they are.
  Own->ledger.append(First);
  EXPECT_EQ(Bytes().ledger, FirstLine);
  Own->ledger.append(Second);
  EXPECT_EQ(Bytes().ledger, FirstLine + SecondLine);
  EXPECT_EQ(Bytes().ledger, FirstLine + SecondLine) << "unchanged lines, written again";
  Own->ledger.removeAt(0);
  EXPECT_EQ(Bytes().ledger, SecondLine);
  // The lines come in through a shared pointer instead of being edited in place, so noticing edits
  // alone would not catch this change.
  Own->ledger.replaceLines(std::make_shared<const Ledger::Lines>(Ledger::Lines{First}));
  EXPECT_EQ(Bytes().ledger, FirstLine);
  Own->ledger.clear();
  EXPECT_EQ(Bytes().ledger, "");

  Own->spells.append({true, "Ward", 2, true});
  const std::string Spells = Bytes().spells;
  EXPECT_NE(Spells, "");
  // Back to no spells: the bytes must be empty again and not those of the Ward line written just
  // before.
  Own->spells.removeAt(0);
  EXPECT_EQ(Bytes().spells, "");

  // Another character, likely made where the last one was.
  Own->ledger.append(Second);
  EXPECT_EQ(Bytes().ledger, SecondLine);
  // The optional keeps its value inside itself, so the new character gets the address of the old
  // one. Bytes remembered by address alone would still give the line of Second here.
  Own.reset();
  Own.emplace();
  Own->ledger.append(First);
  EXPECT_EQ(Bytes().ledger, FirstLine);
  EXPECT_EQ(Bytes().spells, "");
}

TEST(LedgerFile, ReadsCrLfAndLfLinesAndALastLineWithoutItsEnd) {
  Ledger Book;
  // Reading must replace this entry, not append to it.
  Book.append({true, "2000-01-01", 1, "before the load"});
  const std::vector<size_t> Kept =
      readFrom("2026-01-02\t+30\tSession 1\r\n2026-01-09\t-18\tDeath 0 to 2\nnot an entry\r\n"
               "2026-01-16\t+5\tlast",
               Book);
  // Kept lines are numbered from 1 as a text editor counts them, so the third line is 3 although
  // its index is 2.
  EXPECT_EQ(Kept, std::vector<size_t>{3});
  EXPECT_EQ(Book.lines(), (std::vector<LedgerLine>{{true, "2026-01-02", 30, "Session 1"},
                                                    {true, "2026-01-09", -18, "Death 0 to 2"},
                                                    {false, "", 0, "not an entry"},
                                                    {true, "2026-01-16", 5, "last"}}));
  // What was just read matches the file, so it is no change to save.
  EXPECT_FALSE(Book.isChanged());
  EXPECT_TRUE(Book.hasFile);
  // Every line end a writer puts is CR LF.
  EXPECT_EQ(written(Book),
            "2026-01-02\t+30\tSession 1\r\n2026-01-09\t-18\tDeath 0 to 2\r\nnot an entry\r\n"
            "2026-01-16\t+5\tlast\r\n");
}

TEST(LedgerFile, AFileOfCrLfLinesIsWrittenBackByteForByteDamagedLinesAndAll) {
  const std::string Bytes =
      "2026-01-02\t+30\tSession 1\r\n"
      "\r\n"
      "2026-01-02\t+030\tleading zero\r\n"
      "2026-01-09\t-8\tSpirit 0 to 1\r\n"
      "30 for the finale\r\r\n"
      "2026-01-09\t-3\tSpecialty: Runes\r\r\n";
  Ledger Book;
  // One CR goes with the LF as the line end. The fifth line keeps its second CR as part of the
  // kept text, and the sixth is still an entry, because an entry's text may hold a CR.
  EXPECT_EQ(readFrom(Bytes, Book), (std::vector<size_t>{2, 3, 5}));
  // 30 - 8 - 3 = 19; the +030 line adds nothing.
  EXPECT_EQ(Book.totals().left(), 19) << "kept lines count as 0";
  EXPECT_EQ(Book.lines()[5].text, "Specialty: Runes\r");
  EXPECT_EQ(written(Book), Bytes);
}

TEST(LedgerFile, AnEmptyFileIsAnEmptyLedgerThatHasAFile) {
  Ledger Book;
  EXPECT_TRUE(readFrom("", Book).empty());
  EXPECT_TRUE(Book.lines().empty());
  EXPECT_TRUE(Book.hasFile);
  // Having a file is remembered apart from having lines, so a ledger with no lines is still
  // written to its file.
  EXPECT_TRUE(Book.writesFile());
  EXPECT_FALSE(Book.isChanged());
}

TEST(LedgerFile, TheBoxNamesAtMostTenKeptLines) {
  EXPECT_EQ(keptLinesText({3, 7}, LedgerEntries), "Lines kept as they are, not read as entries: 3, 7.");
  EXPECT_EQ(keptLinesText({1}, LedgerEntries), "Lines kept as they are, not read as entries: 1.");
  EXPECT_EQ(keptLinesText({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, LedgerEntries),
            "Lines kept as they are, not read as entries: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10.");
  // An eleventh number turns into the byte 0x85, the ellipsis in Windows-1252, which also takes
  // the place of the closing full stop.
  EXPECT_EQ(keptLinesText({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, LedgerEntries),
            "Lines kept as they are, not read as entries: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, \x85");
}

}  // namespace
