/*
 * Checks the sheet's text format in both directions, against a golden file and against cut or
 * altered variants of it. The tests set up tables that live outside the fixture (textFields,
 * ratings, flags, rotes), turn them into bytes with writtenSheet, or parse bytes into them with
 * loadSheetFrom. Key mismatches found while loading arrive as message boxes in stub::messages.
 * Since texts, ratings, flags and rotes follow one another in the file, damage at one point is
 * judged by what was read before it and what is reported after it.
 */
#include "files/sheet_file.h"

#include "files/sheet_fixture.h"
#include "support/window_stub.h"
#include "support/sheet_streams.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The golden file up to the first rote.
std::string adaWithoutRotes() {
  const std::string Bytes = readFile(goldenPath("ada.char"));
  // The result ends with the line break of the last flag line, so tests can append rote lines
  // directly. Without a "Rote: " in the file, find gives npos and substr returns everything.
  return Bytes.substr(0, Bytes.find("Rote: "));
}

// Builds the messages expected once input has run out: one for each rating from FirstRating to the
// end in table order, then one for each flag. Nothing follows "But read: " because no word was
// left to read.
std::vector<std::string> mismatchesFrom(const char* FirstRating) {
  std::vector<std::string> Texts;
  for (auto Entry = ratings.find(FirstRating); Entry != ratings.end(); ++Entry)
    Texts.push_back("Input expected: " + Entry->second.key + " But read: ");
  for (const auto& [TableKey, Flag] : flags) Texts.push_back("Input expected: " + Flag.key + " But read: ");
  return Texts;
}

using SheetFile = SheetTest;

TEST_F(SheetFile, WritesTheGoldenFileChangingNothingThenMarkSavedMarksEverything) {
  fillAda();
  EXPECT_EQ(writtenSheet(), readFile(goldenPath("ada.char")));
  // Writing alone must leave the change marks standing; they go only with markSaved.
  EXPECT_TRUE(textFields.at("Name").isChanged());
  EXPECT_TRUE(rotes.isChanged());
  markSaved();
  expectAda();
}

TEST_F(SheetFile, ReadsTheGoldenFileIntoTheSameSheet) {
  loadSheetFrom(readFile(goldenPath("ada.char")));
  expectAda();
  EXPECT_TRUE(stub::messages.empty());
}

// Lines follow the order of the table keys, not of the words written. "HealMax" sorts before
// "HealthCurrent" because 'M' is less than 't', while the written "HealthMax" would sort after it.
TEST_F(SheetFile, HealthMaxLineStandsWhereHealMaxSortsBeforeHealthCurrent) {
  ratings.at("Gnosis").value = 1;
  ratings.at("HealMax").value = 7;
  ratings.at("HealthCurrent").value = 6;
  ratings.at("Intelligence").value = 2;
  EXPECT_NE(writtenSheet().find("\r\nGnosis 1\r\nHealthMax 7\r\nHealthCurrent 6\r\nIntelligence 2\r\n"),
            std::string::npos);
}

TEST_F(SheetFile, SheetWithoutRotesEndsAfterTheLastFlagLine) {
  const std::string Bytes = writtenSheet();
  const std::string Ending = "\r\nWisdom8 false\r\nWisdom9 false\r\n";
  ASSERT_GE(Bytes.size(), Ending.size());
  EXPECT_EQ(Bytes.substr(Bytes.size() - Ending.size()), Ending);
  EXPECT_EQ(Bytes.rfind("Rote: "), std::string::npos);

  // Put in before the load to show that loading empties the rotes even when the file has none.
  rotes.insert(Rote(1, "Left over", "Wits", "Brawl", "Life", ""));
  loadSheetFrom(Bytes);
  EXPECT_TRUE(rotes.empty());
  EXPECT_TRUE(stub::messages.empty());
}

// A dots value of 99 keeps a rote out of the file whatever its other fields hold, yet markSaved
// still clears its change mark.
TEST_F(SheetFile, RoteOfNinetyNineDotsIsLeftOutButCountsAsSaved) {
  fillAda();
  rotes.insert(Rote(99, "Blank", "Wits", "Stealth", "Mind", "never written"));
  EXPECT_EQ(writtenSheet(), readFile(goldenPath("ada.char")));
  markSaved();
  EXPECT_FALSE(rotes.isChanged());
}

TEST_F(SheetFile, TruncatedAfterTheTextsReportsEveryRatingAndFlagWithNothingRead) {
  const std::string Bytes = readFile(goldenPath("ada.char"));
  loadSheetFrom(Bytes.substr(0, Bytes.find("Academics ")));
  EXPECT_EQ(messageTexts(), mismatchesFrom("Academics"));
  for (const auto& Message : stub::messages) {
    EXPECT_EQ(Message.caption, "File Read Error");
    EXPECT_EQ(Message.owner, nullptr);
    EXPECT_EQ(Message.buttons, platform::ButtonsOk);
  }
  EXPECT_EQ(textFields.at("Name").text, "Ada Quill");
  EXPECT_TRUE(rotes.empty());
}

TEST_F(SheetFile, BadRatingFailsTheRestOfTheFile) {
  // No digits, 2^32 (one more than 32 unsigned bits can hold), and a sign without digits.
  const char* const Bad[] = {"Gnosis two", "Gnosis 4294967296", "Gnosis -"};
  for (const char* Line : Bad) {
    SCOPED_TRACE(Line);
    // Each pass needs fresh messages and values, since the load before it has altered both.
    resetStubs();
    rotes.clear();
    ratings.at("Gnosis").value = 5;
    ratings.at("HealMax").value = 3;
    loadSheetFrom(adaCharWith("Gnosis 2", Line));

    EXPECT_EQ(ratings.at("Forces").value, 2);  // read before it
    EXPECT_EQ(ratings.at("Gnosis").value, 5);
    // The key matched, so Gnosis gets no message, and it counts as unchanged although its number
    // failed. HealMax, next in order, is the first one reported and stays changed.
    EXPECT_FALSE(ratings.at("Gnosis").isChanged());
    EXPECT_EQ(ratings.at("HealMax").value, 3);
    EXPECT_TRUE(ratings.at("HealMax").isChanged());
    EXPECT_EQ(messageTexts(), mismatchesFrom("HealMax"));
    EXPECT_TRUE(rotes.empty());
  }
}

TEST_F(SheetFile, MismatchedFieldKeepsItsValuesFromBeforeTheLoadAndReadingGoesOn) {
  textFields.at("Cabal").text = "Old cabal";
  textFields.at("Cabal").savedText = "Older cabal";
  loadSheetFrom(adaCharWith("Cabal The Lantern Circle", "cabal The Lantern Circle"));

  EXPECT_EQ(textFields.at("Cabal").text, "Old cabal");
  EXPECT_EQ(textFields.at("Cabal").savedText, "Older cabal");
  const std::vector<std::string> Texts = messageTexts();
  ASSERT_GE(Texts.size(), 3u);
  // Keys are compared with case. Each mismatch uses up one word, so "The" and "Lantern" are then
  // held against the next two keys.
  EXPECT_EQ(Texts[0], "Input expected: Cabal But read: cabal");
  // The rest of the line is taken for the keys that follow.
  EXPECT_EQ(Texts[1], "Input expected: Chronicle But read: The");
  EXPECT_EQ(Texts[2], "Input expected: Concept But read: Lantern");
  EXPECT_EQ(textFields.at("ArmorType").text, "Leather coat");
}

TEST_F(SheetFile, StrayWordBeforeTheRotesGivesTheEmptyRoteThatIsNeverWritten) {
  loadSheetFrom(adaWithoutRotes() + "stray\r\n");
  ASSERT_EQ(rotes.size(), 1u);
  const Rote& Empty = rotes.begin()->second;
  EXPECT_EQ(Empty.name, "");
  EXPECT_EQ(Empty.dots, 99);
  EXPECT_TRUE(Empty.saved);
  EXPECT_TRUE(stub::messages.empty());
  // The empty rote has 99 dots, so writing leaves it out and the bytes match the input without the
  // stray word.
  EXPECT_EQ(writtenSheet(), adaWithoutRotes());
}

TEST_F(SheetFile, StrayWordsBetweenRotesRepeatTheRoteReadLast) {
  const std::string Bytes = adaWithoutRotes() +
                            "Rote: Ward\r\n1 Gnosis *None* Prime warding\r\n"
                            "three stray words\r\n"
                            "Rote: Zeal\r\n2 Wits Brawl Life \r\n"
                            "stray\r\n";
  loadSheetFrom(Bytes);
  // Ward and Zeal each come up again for the stray words after them, but a repeated name adds no
  // entry, so two remain.
  ASSERT_EQ(rotes.size(), 2u);
  EXPECT_EQ(rotes.atPosition(0)->name, "Ward");
  EXPECT_EQ(rotes.atPosition(0)->notes, "warding");
  EXPECT_EQ(rotes.atPosition(1)->name, "Zeal");
  EXPECT_FALSE(rotes.isChanged());
}

TEST_F(SheetFile, FirstOfTwoRotesOfOneNameWins) {
  loadSheetFrom(adaWithoutRotes() +
                "Rote: Ward\r\n1 Gnosis *None* Prime first\r\n"
                "Rote: Ward\r\n4 Wits Brawl Life second\r\n");
  ASSERT_EQ(rotes.size(), 1u);
  EXPECT_EQ(rotes.begin()->second.dots, 1);
  EXPECT_EQ(rotes.begin()->second.notes, "first");
}

TEST_F(SheetFile, RoteCutShortIsNotKept) {
  // Half breaks off after its second field, "Wits"; the complete rote before it must survive.
  loadSheetFrom(adaWithoutRotes() + "Rote: Ward\r\n1 Gnosis *None* Prime first\r\n" +
                "Rote: Half\r\n2 Wits");
  ASSERT_EQ(rotes.size(), 1u);
  EXPECT_EQ(rotes.begin()->second.name, "Ward");
}

TEST_F(SheetFile, FileWithLoneLineFeedsReadsTheSame) {
  std::string Bytes = readFile(goldenPath("ada.char"));
  std::string Unix;
  for (char Byte : Bytes)
    if (Byte != '\r') Unix += Byte;
  loadSheetFrom(Unix);
  expectAda();
  EXPECT_TRUE(stub::messages.empty());
}

}  // namespace
