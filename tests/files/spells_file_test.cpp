/*
 * Tests the reading and writing of spells files, whose lines hold a name, a potency from 1 to 10
 * and "you" or "other", parted by tabs. A line of another form is kept whole in the name with
 * isSpell false, so that a save gives its bytes back. The tests go from single lines to whole
 * files held in string streams, and end with the text that lists the kept lines.
 */
#include "files/spells_file.h"

#include "files/line_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

std::string written(const KeptSpells& Spells) {
  std::ostringstream Stream;
  writeSpells(Stream, Spells);
  return Stream.str();
}

// The lines of the bytes read as a spells file, and the numbers of those kept.
std::vector<size_t> readFrom(const std::string& Bytes, KeptSpells& Spells) {
  // What Spells held before is replaced, not added to, and the line numbers count from 1.
  std::istringstream Stream(Bytes);
  return readSpells(Stream, Spells);
}

// Blanks at a name's ends and bytes beyond ASCII belong to the name, and have to come back
// unchanged when the line is put together from its parts.
TEST(SpellsFile, SpellsReadAsTheyAreWritten) {
  const struct {
    const char* line;
    const char* name;
    int32_t potency;
    bool onYou;
  } Cases[] = {
      {"Shield\t2\tyou", "Shield", 2, true},
      {"Mage Sight\t1\tother", "Mage Sight", 1, false},
      {"Fateful Gift\t10\tyou", "Fateful Gift", 10, true},
      {"x\t5\tother", "x", 5, false},
      {"  Unseen Aegis  \t3\tyou", "  Unseen Aegis  ", 3, true},
      {"Boucli\xe9r du Lion\t4\tother", "Boucli\xe9r du Lion", 4, false},
      {"Ward: on the door, 3 yards\t7\tother", "Ward: on the door, 3 yards", 7, false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.line);
    const KeptSpell Read = readSpellLine(Case.line);
    EXPECT_TRUE(Read.isSpell);
    EXPECT_EQ(Read.name, Case.name);
    EXPECT_EQ(Read.potency, Case.potency);
    EXPECT_EQ(Read.onYou, Case.onYou);
    EXPECT_EQ(spellFileLine(Read), Case.line);
  }
}

// A potency is taken only in the form it is written in: "01" or "+3" read as a number would be
// saved as "1" or "3", and the file's bytes would change. 0 and 11 lie just outside the range, and
// a CR makes the line no spell even inside the name.
TEST(SpellsFile, LinesThatAreNoSpellsAreKeptByteForByte) {
  const char* const Cases[] = {
      "",
      "Shield",
      "Shield 2 you",
      "Shield\t2",
      "Shield\t2\t",
      "\t2\tyou",
      "   \t2\tyou",
      "Shield\t0\tyou",
      "Shield\t11\tyou",
      "Shield\t01\tyou",
      "Shield\t+3\tyou",
      "Shield\t-3\tyou",
      "Shield\t-0\tyou",
      "Shield\t 3\tyou",
      "Shield\t3 \tyou",
      "Shield\t3.0\tyou",
      "Shield\t\tyou",
      "Shield\tthree\tyou",
      "Shield\t99999999999\tyou",
      "Shield\t2\tYou",
      "Shield\t2\tme",
      "Shield\t2\ton you",
      "Shield\t2\tanother",
      "Shield\t2\t you",
      "Shield\t2\tyou ",
      "Shield\t2\tyou\tagain",
      "Shield\t2\tother\t",
      "Shield\t2\tyou\r",
      "Shield\t2\tyou\rMage Sight\t1\tother",
      "Shi\reld\t2\tyou",
      "\r\t2\tyou",
      "\t\t",
  };
  for (const char* Line : Cases) {
    SCOPED_TRACE(Line);
    const KeptSpell Read = readSpellLine(Line);
    EXPECT_FALSE(Read.isSpell);
    EXPECT_EQ(Read.name, Line);
    EXPECT_EQ(spellFileLine(Read), Line);
    // Potency and onYou do not show in a kept line's bytes, so this checks that they too come out
    // the same each time.
    EXPECT_EQ(Read, readSpellLine(Line)) << "every kept line of the same bytes is the same";
  }
}

TEST(SpellsFile, WritesEachLineInTheListsOrderWithCrLfAsTheGoldenBytes) {
  KeptSpells Spells;
  Spells.append({true, "Shield", 2, true});
  Spells.append({true, "Mage Sight", 1, true});
  // Only the name of a kept line is written; the potency and the last false are fillers.
  Spells.append({false, "Ward on the door, see the notes", LeastPotency, false});
  Spells.append({true, "Unseen Aegis", 10, false});
  EXPECT_EQ(written(Spells),
            "Shield\t2\tyou\r\n"
            "Mage Sight\t1\tyou\r\n"
            "Ward on the door, see the notes\r\n"
            "Unseen Aegis\t10\tother\r\n");
  EXPECT_EQ(written(KeptSpells()), "");
}

TEST(SpellsFile, ReadsCrLfAndLfLinesAndALastLineWithoutItsEnd) {
  KeptSpells Spells;
  Spells.append({true, "before the load", 1, true});
  const std::vector<size_t> Kept =
      readFrom("Shield\t2\tyou\r\nMage Sight\t1\tother\nnot a spell\r\nWard\t3\tyou", Spells);
  // The fourth line has no line end and is still read as a spell. The save below gives CR LF to it
  // and to the second line, which ended in LF alone.
  EXPECT_EQ(Kept, std::vector<size_t>{3});
  EXPECT_EQ(Spells.lines(), (std::vector<KeptSpell>{{true, "Shield", 2, true},
                                                    {true, "Mage Sight", 1, false},
                                                    {false, "not a spell", LeastPotency, false},
                                                    {true, "Ward", 3, true}}));
  EXPECT_FALSE(Spells.isChanged());
  EXPECT_TRUE(Spells.hasFile);
  EXPECT_EQ(written(Spells), "Shield\t2\tyou\r\nMage Sight\t1\tother\r\nnot a spell\r\nWard\t3\tyou\r\n");
}

TEST(SpellsFile, AFileOfCrLfLinesIsWrittenBackByteForByteDamagedLinesAndAll) {
  const std::string Bytes =
      "Shield\t2\tyou\r\n"
      "\r\n"
      "Mage Sight\t01\tyou\r\n"
      "Unseen Aegis\t3\tother\r\n"
      "Ward\t3\tyou\r\r\n"
      "Fateful Gift\t11\tother\r\n"
      "Aegis\t4\tyou\tfor the scene\r\n";
  KeptSpells Spells;
  EXPECT_EQ(readFrom(Bytes, Spells), (std::vector<size_t>{2, 3, 5, 6, 7}));
  EXPECT_EQ(spellsKept(Spells), 2u) << "kept lines are no spells";
  EXPECT_EQ(Spells.lines()[4].name, "Ward\t3\tyou\r");
  EXPECT_EQ(written(Spells), Bytes);
}

TEST(SpellsFile, AnEmptyFileIsNoSpellsAndAFile) {
  KeptSpells Spells;
  EXPECT_TRUE(readFrom("", Spells).empty());
  EXPECT_TRUE(Spells.lines().empty());
  EXPECT_TRUE(Spells.hasFile);
  // Having been read from a file is enough for a file to be written, even with no lines.
  EXPECT_TRUE(Spells.writesFile());
  EXPECT_FALSE(Spells.isChanged());
}

TEST(SpellsFile, TheBoxNamesTheKeptLinesAsTheLedgersBoxDoes) {
  EXPECT_STREQ(SpellsReadError, "Spells Read Error");
  EXPECT_EQ(keptLinesText({2}, SpellEntries), "Lines kept as they are, not read as spells: 2.");
  EXPECT_EQ(keptLinesText({2, 5}, SpellEntries), "Lines kept as they are, not read as spells: 2, 5.");
  // At most ten numbers are named; with an eleventh, the single byte \x85 takes the place of the
  // rest and of the full stop.
  EXPECT_EQ(keptLinesText({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, SpellEntries),
            "Lines kept as they are, not read as spells: 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, \x85");
}

}  // namespace
