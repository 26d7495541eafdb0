/*
 * Checks a rote record and the table that keeps rotes by name. A record normalises the attribute
 * and skill it is built from and lays itself out as one line of text in columns. The table walks
 * in byte order of the names, holds one rote for a name, and tells whether it differs from what
 * was last saved. That last answer depends on the order of calls: removing a saved rote counts as
 * a change until the same rote is inserted again, the table is marked saved or it is cleared.
 */
#include "model/rote.h"
#include "support/window_stub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NormaliseCase {
  const char* attribute;
  const char* skill;
  const char* storedAttribute;
  const char* storedSkill;
};

// The attribute "Gnosis", with or without its leading blank, replaces the skill by "*None*", even
// an empty one. The match heeds case, so "gnosis" keeps its skill. Likewise "Animal Ken" loses its
// inner blank while "animal ken" stays as given.
TEST(Rote, NormalisesTheDialogsChoices) {
  const NormaliseCase Cases[] = {
      {" Gnosis", "Academics", "Gnosis", "*None*"},
      {"Gnosis", "Academics", "Gnosis", "*None*"},
      {" Gnosis", "Animal Ken", "Gnosis", "*None*"},
      {" Gnosis", "", "Gnosis", "*None*"},
      {"gnosis", "Academics", "gnosis", "Academics"},
      {"Wits", "Animal Ken", "Wits", "AnimalKen"},
      {"Wits", "animal ken", "Wits", "animal ken"},
      {"Presence", "Empathy", "Presence", "Empathy"},
  };
  for (const NormaliseCase& Case : Cases) {
    const Rote R(2, " Ward ", Case.attribute, Case.skill, "Forces", " note ");
    EXPECT_EQ(R.attribute, Case.storedAttribute) << Case.attribute << "/" << Case.skill;
    EXPECT_EQ(R.skill, Case.storedSkill) << Case.attribute << "/" << Case.skill;
    // Name and notes keep their blanks, unlike the attribute.
    EXPECT_EQ(R.name, " Ward ");
    EXPECT_EQ(R.notes, " note ");
    EXPECT_EQ(R.arcanum, "Forces");
    EXPECT_EQ(R.dots, 2);
    // A rote built from choices starts unsaved, and the table's change test relies on it.
    EXPECT_FALSE(R.saved);
  }
}

TEST(Rote, DefaultIsTheEmptySavedRote) {
  const Rote R;
  EXPECT_EQ(R.dots, 99);
  EXPECT_TRUE(R.name.empty() && R.attribute.empty() && R.skill.empty() &&
              R.arcanum.empty() && R.notes.empty());
  EXPECT_TRUE(R.saved);
}

// A line is the dots, two blanks, the name in 20 bytes, two blanks, the traits in 16 and two
// blanks, then the notes. Attribute and skill are cut to four letters, and a skill of "*None*"
// drops out with its plus. The dots are not padded, so 99 or -1 moves the later columns one byte
// to the right.
TEST(Rote, ListLinesLineUpInColumns) {
  struct Case {
    Rote rote;
    std::string line;
  };
  const Case Cases[] = {
      {Rote(2, "Quiet Lamp", " Gnosis", "", "Prime", "warding"),
       "2  Quiet Lamp            Gnos+Prime        warding"},
      {Rote(3, "Sevenfold Listening Glass", "Intelligence", "Academics", "Forces", ""),
       "3  Sevenfold Listening   Inte+Acad+Forces  "},
      {Rote(1, "Hound Speech", "Presence", "Animal Ken", "Spirit", "beasts only"),
       "1  Hound Speech          Pres+Anim+Spirit  beasts only"},
      {Rote(), "99" + std::string(2 + 20 + 2, ' ') + "++" + std::string(14 + 2, ' ')},
      {Rote(-1, "Ward", "Wits", "Animal Ken", "Spirit", ""),
       "-1  Ward                  Wits+Anim+Spirit  "},
  };
  for (const Case& C : Cases) EXPECT_EQ(C.rote.listLine(), C.line);
  // Guards the expected texts themselves against a lost blank: 1 + 2 + 20 + 2 + 16 + 2 is 43, and
  // "warding" adds 7.
  EXPECT_EQ(Cases[0].line.size(), 50u);
  EXPECT_EQ(Cases[1].line.size(), 43u);
}

// In code page 932 a name is cut before a two-byte character that would
// pass the 20th byte, and padded to 20 bytes as ever.
TEST(Rote, ListLinesCutNamesAtACharactersBoundary) {
  // This switch outlives the test. The checks below are EXPECT, which does not leave the test on a
  // failure, so the reset at the end is still reached.
  stub::codePage932 = true;
  struct Case {
    const char* why;
    std::string name;
    std::string piece;
  };
  const std::string Kana = "\x83\x41";  // one two-byte character
  // In the first row 19 + 2 bytes would end at 21, so the character is dropped whole and one blank
  // fills the piece; in the third 18 + 2 is exactly 20. The second byte of Kana is also the letter
  // A in ASCII, so a cut has to be judged from the lead byte.
  const Case Cases[] = {
      {"a character across the 20th byte", std::string(19, 'a') + Kana, std::string(19, 'a') + " "},
      {"ten characters fill the piece", Kana + Kana + Kana + Kana + Kana + Kana + Kana + Kana + Kana + Kana + "x",
       Kana + Kana + Kana + Kana + Kana + Kana + Kana + Kana + Kana + Kana},
      {"a character ending at the 20th byte", std::string(18, 'a') + Kana + "b", std::string(18, 'a') + Kana},
      {"a one-byte katakana is one character", std::string(19, 'a') + "\xB1\xB2", std::string(19, 'a') + "\xB1"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.why);
    const std::string Line = Rote(1, C.name, "Wits", "Occult", "Mind", "").listLine();
    // One digit and two blanks put the name at byte 3, and its 20 bytes end before byte 23.
    EXPECT_EQ(Line.substr(3, 20), C.piece);
    EXPECT_EQ(Line.substr(23, 2), "  ");
  }
  stub::resetWindow();
}

std::vector<std::string> namesOf(const RoteTable& Table) {
  std::vector<std::string> Names;
  for (const auto& Entry : Table) Names.push_back(Entry.second.name);
  return Names;
}

TEST(RoteTable, WalksInByteOrderOfTheNames) {
  RoteTable Table;
  for (const char* Name : {"alder", "Zeal", "Ward of Ash", "Ward"})
    Table.insert(Rote(1, Name, "Wits", "Occult", "Mind", ""));
  // ASCII capitals come before small letters, so "Zeal" precedes "alder", and a name precedes a
  // longer one that begins with it.
  EXPECT_EQ(namesOf(Table), (std::vector<std::string>{"Ward", "Ward of Ash", "Zeal", "alder"}));
  ASSERT_NE(Table.atPosition(2), nullptr);
  EXPECT_EQ(Table.atPosition(2)->name, "Zeal");
  // Positions count from 0, so 4 is one past the last of the four and gives null.
  EXPECT_EQ(Table.atPosition(4), nullptr);
}

TEST(RoteTable, KeepsTheFirstRoteOfAName) {
  RoteTable Table;
  EXPECT_TRUE(Table.insert(Rote(2, "Ward", "Wits", "Occult", "Mind", "first")));
  // The refused rote differs in every field but the name, so a partial overwrite would show in the
  // checks below. Names match byte for byte: another case or a trailing blank makes another name.
  EXPECT_FALSE(Table.insert(Rote(5, "Ward", "Strength", "Brawl", "Life", "second")));
  EXPECT_TRUE(Table.insert(Rote(3, "ward", "Wits", "Occult", "Mind", "")));
  ASSERT_EQ(Table.size(), 2u);
  EXPECT_TRUE(Table.contains("Ward") && Table.contains("ward"));
  EXPECT_FALSE(Table.contains("WARD") || Table.contains("Ward "));
  const Rote& Kept = *Table.atPosition(0);
  EXPECT_EQ(Kept.dots, 2);
  EXPECT_EQ(Kept.attribute, "Wits");
  EXPECT_EQ(Kept.notes, "first");
}

TEST(RoteTable, RemovesAtAPositionAndClears) {
  RoteTable Table;
  for (const char* Name : {"Ward", "Ash", "Zeal"}) Table.insert(Rote(1, Name, "Wits", "Occult", "Mind", ""));
  // Position 0 is "Ash", the first by name, not "Ward", the first inserted.
  Table.removeAt(0);
  EXPECT_EQ(namesOf(Table), (std::vector<std::string>{"Ward", "Zeal"}));
  Table.removeAt(2);  // past the end
  EXPECT_EQ(Table.size(), 2u);
  Table.clear();
  EXPECT_TRUE(Table.empty());
}

TEST(RoteTable, ChangeTestCountsUnsavedRotesAndRemovedSavedOnes) {
  RoteTable Table;
  EXPECT_FALSE(Table.isChanged());

  Table.insert(Rote(1, "Ward", "Wits", "Occult", "Mind", ""));
  EXPECT_TRUE(Table.isChanged());
  Table.removeAt(0);  // added and deleted again: nothing to save
  EXPECT_FALSE(Table.isChanged());

  Rote Saved(1, "Ward", "Wits", "Occult", "Mind", "");
  Saved.saved = true;  // as read from the file
  Table.insert(Saved);
  EXPECT_FALSE(Table.isChanged());
  Table.removeAt(0);  // the file still holds it
  EXPECT_TRUE(Table.isChanged());
  // This rote's saved flag is false, yet nothing counts as changed: it is compared by content with
  // the removed one that the file still holds.
  Table.insert(Rote(1, "Ward", "Wits", "Occult", "Mind", ""));
  EXPECT_FALSE(Table.isChanged()) << "made again as the file holds it";
  Table.removeAt(0);
  Table.insert(Rote(2, "Ward", "Wits", "Occult", "Mind", ""));
  EXPECT_TRUE(Table.isChanged()) << "made again otherwise";
  Table.removeAt(0);
  // The table is empty here while the file's "Ward" counts as removed. Marking it saved accepts
  // the empty table as the new saved state.
  Table.markSaved();
  EXPECT_FALSE(Table.isChanged());

  Table.insert(Saved);
  Table.removeAt(0);
  Table.clear();  // a load starts the table afresh
  EXPECT_FALSE(Table.isChanged());
}

}  // namespace
