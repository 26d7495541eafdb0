/*
 * Checks the rules for the spells a mage keeps: how many Gnosis allows, what those on the mage
 * beyond Stamina cost, and which names, potencies and selections are accepted. The helpers build
 * lists with append, which lets a test hold lines that are no spells or more spells than the
 * limit. keepSpell and relinquishSpell then act on such a list and answer with a refusal text,
 * empty when they succeeded. A refusal must leave the lines as they were, so tests look at both
 * the text and the list.
 */
#include "model/kept_spells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

KeptSpell spell(const char* Name, int32_t Potency, bool OnYou) { return {true, Name, Potency, OnYou}; }
// The leading false marks a line that is not a spell. Its text is held as it stands in place of a
// name, and the other two values only fill the members.
KeptSpell kept(const char* Bytes) { return {false, Bytes, LeastPotency, false}; }

// Goes past keepSpell, so neither the limit nor the checks on a name apply to what is put in.
KeptSpells spellsOf(const std::vector<KeptSpell>& Lines) {
  KeptSpells Spells;
  for (const KeptSpell& Line : Lines) Spells.append(Line);
  return Spells;
}

// Count spells, the first OnYou of them on the mage.
KeptSpells spellsNumbering(size_t Count, size_t OnYou = 0) {
  KeptSpells Spells;
  // The lowest indices are the ones on the mage: with Count 4 and OnYou 3, Spell 1 to Spell 3 are,
  // and Spell 4 is on another.
  for (size_t Index = 0; Index < Count; ++Index)
    Spells.append({true, "Spell " + std::to_string(Index + 1), 1, Index < OnYou});
  return Spells;
}

TEST(KeptSpells, GnosisPlusThreeAreKeptAndKeepPastThemIsRefused) {
  const struct {
    int32_t gnosis;
    size_t limit;
    const char* counted;  // the Gnosis the texts name
  } Cases[] = {
      {-1, 3, "0"}, {0, 3, "0"},  {1, 4, "1"},  {2, 5, "2"},  {3, 6, "3"},   {4, 7, "4"},
      {5, 8, "5"},  {6, 9, "6"},  {7, 10, "7"}, {8, 11, "8"}, {9, 12, "9"},  {10, 13, "10"},
  };
  // A Gnosis below 0 counts as 0, in the limit and in the texts alike. Counts stop at 11, so for
  // Gnosis 9 and 10, with limits 12 and 13, only the accepting side is tried.
  for (const auto& Case : Cases) {
    EXPECT_EQ(spellsLimit(Case.gnosis), static_cast<int64_t>(Case.limit)) << Case.gnosis;
    const std::string Limit = std::to_string(Case.limit);
    for (size_t Count = 0; Count <= 11; ++Count) {
      SCOPED_TRACE("Gnosis " + std::to_string(Case.gnosis) + ", " + std::to_string(Count) + " spells");
      KeptSpells Spells = spellsNumbering(Count);
      // Has to be read before keepSpell, which adds a line when there is room and would change the
      // count.
      EXPECT_EQ(spellsCountLine(Spells, Case.gnosis, 2), "Kept " + std::to_string(Count) + " of " + Limit +
                                                             " (Gnosis " + Case.counted +
                                                             " + 3). On you: 0 of Stamina 2.");
      const std::string Refusal = keepSpell(Spells, "Shield", 2, true, Case.gnosis);
      // At Gnosis 2 the limit is 5: with 4 spells the new one becomes the fifth, with 5 it is
      // refused and the list keeps its length.
      if (Count < Case.limit) {
        EXPECT_EQ(Refusal, "");
        ASSERT_EQ(Spells.lines().size(), Count + 1);
        EXPECT_EQ(Spells.lines().back(), spell("Shield", 2, true));
      } else {
        EXPECT_EQ(Refusal,
                  std::string("Gnosis ") + Case.counted + " lets you keep " + Limit + " spells: relinquish one first.");
        EXPECT_EQ(Spells.lines().size(), Count);
      }
    }
  }
}

TEST(KeptSpells, EverySpellOnTheMageBeyondStaminaCostsADieFromEachCasting) {
  // The toll of 0 to 7 spells on the mage.
  const struct {
    int32_t stamina;
    int32_t tolls[8];
  } Cases[] = {
      {1, {0, 0, -1, -2, -3, -4, -5, -6}}, {2, {0, 0, 0, -1, -2, -3, -4, -5}}, {3, {0, 0, 0, 0, -1, -2, -3, -4}},
      {4, {0, 0, 0, 0, 0, -1, -2, -3}},    {5, {0, 0, 0, 0, 0, 0, -1, -2}},
  };
  for (const auto& Case : Cases)
    for (size_t OnYou = 0; OnYou < 8; ++OnYou) {
      SCOPED_TRACE("Stamina " + std::to_string(Case.stamina) + ", " + std::to_string(OnYou) + " on you");
      // The toll is Stamina less the spells on the mage, and never above 0: Stamina 3 with 5
      // spells gives -2, with 3 or fewer 0.
      const int32_t Toll = Case.tolls[OnYou];
      EXPECT_EQ(castingToll(OnYou, Case.stamina), Toll);
      // Two more on another take nothing.
      const KeptSpells Spells = spellsNumbering(OnYou + 2, OnYou);
      EXPECT_EQ(spellsOnYou(Spells), OnYou);
      const std::string OnYouPart = "On you: " + std::to_string(OnYou) + " of Stamina " + std::to_string(Case.stamina);
      // Gnosis 10 leaves room for 13, well above the 9 spells used at most. The sentence ends in a
      // full stop when there is no toll and names the toll otherwise.
      EXPECT_EQ(spellsCountLine(Spells, 10, Case.stamina),
                "Kept " + std::to_string(OnYou + 2) + " of 13 (Gnosis 10 + 3). " + OnYouPart +
                    (Toll < 0 ? ", " + std::to_string(Toll) + " to every casting." : std::string(".")));
    }
}

TEST(KeptSpells, TheCountLineAsTheWindowShowsIt) {
  EXPECT_EQ(spellsCountLine(spellsOf({spell("Shield", 2, true), spell("Mage Sight", 1, true),
                                      spell("Unseen Aegis", 3, true), spell("Ward", 1, false)}),
                            3, 2),
            "Kept 4 of 6 (Gnosis 3 + 3). On you: 3 of Stamina 2, -1 to every casting.");
  // The same two spells are over Stamina 1 here and exactly at Stamina 2 in the next check, where
  // no toll is named.
  EXPECT_EQ(spellsCountLine(spellsOf({spell("Shield", 2, true), spell("Mage Sight", 1, true)}), 2, 1),
            "Kept 2 of 5 (Gnosis 2 + 3). On you: 2 of Stamina 1, -1 to every casting.");
  EXPECT_EQ(spellsCountLine(spellsOf({spell("Shield", 2, true), spell("Mage Sight", 1, true)}), 3, 2),
            "Kept 2 of 6 (Gnosis 3 + 3). On you: 2 of Stamina 2.");
  EXPECT_EQ(spellsCountLine(KeptSpells(), 0, 0), "Kept 0 of 3 (Gnosis 0 + 3). On you: 0 of Stamina 0.");
}

TEST(KeptSpells, ALineThatIsNoSpellIsNeitherKeptNorOnTheMageNorInTheWayOfKeep) {
  // Two of the five lines are spells. The last one looks like a spell with a field too many, and
  // it must not be counted for its resemblance.
  KeptSpells Spells = spellsOf({kept("Shield 2 you"), spell("Shield", 2, true), kept(""), spell("Ward", 1, true),
                                kept("Mage Sight\t1\tyou\tagain")});
  EXPECT_EQ(spellsKept(Spells), 2u);
  EXPECT_EQ(spellsOnYou(Spells), 2u);
  EXPECT_EQ(castingToll(spellsOnYou(Spells), 1), -1);
  EXPECT_EQ(spellsCountLine(Spells, 0, 1), "Kept 2 of 3 (Gnosis 0 + 3). On you: 2 of Stamina 1, -1 to every casting.");
  // Gnosis 0 allows 3 spells and 2 are kept, so this one fits although the list already has five
  // lines. The same call again finds 3 and is refused, which leaves six lines.
  EXPECT_EQ(keepSpell(Spells, "Aegis", 1, false, 0), "");
  EXPECT_EQ(keepSpell(Spells, "Aegis", 1, false, 0), "Gnosis 0 lets you keep 3 spells: relinquish one first.");
  EXPECT_EQ(Spells.lines().size(), 6u);
}

TEST(KeptSpells, TheTollReadsTheSheetsStamina) {
  RatingTable Ratings;
  TextFieldTable TextFields;
  FlagTable Flags;
  buildSheetFields(Ratings, TextFields, Flags);
  // Three of the four are on the mage, so the toll is 3 less than Stamina: -3, -1 and 0 for
  // Stamina 0, 2 and 3.
  const KeptSpells Spells = spellsNumbering(4, 3);
  EXPECT_EQ(sheetCastingToll(Ratings, Spells), -3) << "Stamina 0";
  Ratings.at("Stamina").value = 2;
  EXPECT_EQ(sheetCastingToll(Ratings, Spells), -1);
  Ratings.at("Stamina").value = 3;
  EXPECT_EQ(sheetCastingToll(Ratings, Spells), 0);
  // Strength 5 would cover the three spells and give 0, so reading the wrong rating shows up at
  // once.
  Ratings.at("Strength").value = 5;
  Ratings.at("Stamina").value = 1;
  EXPECT_EQ(sheetCastingToll(Ratings, Spells), -2) << "Stamina, not another attribute";
}

TEST(KeptSpells, KeepBlanksALineBreakOrTabInTheNameAndRefusesANameOfBlanks) {
  const struct {
    const char* typed;
    const char* kept;
  } Named[] = {
      {"Shield", "Shield"},
      {"  Mage Sight  ", "Mage Sight"},
      {"Shield\tof\rthe\nLantern", "Shield of the Lantern"},
      {"Two\r\nLines\t", "Two  Lines"},
      {"Boucli\xe9r", "Boucli\xe9r"},
  };
  // Each tab or line break becomes one blank, so a carriage return with a line feed leaves two
  // inside a name, and blanks at the ends are trimmed afterwards. The byte written as \xe9 passes
  // through unchanged; the escape ends there only because the r after it is no hex digit.
  for (const auto& Case : Named) {
    SCOPED_TRACE(Case.typed);
    KeptSpells Spells;
    EXPECT_EQ(keepSpell(Spells, Case.typed, 3, false, 2), "");
    EXPECT_EQ(Spells.lines(), std::vector<KeptSpell>{spell(Case.kept, 3, false)});
  }
  for (const char* Blank : {"", " ", "\t", "\r\n", " \t\r\n "}) {
    SCOPED_TRACE(Blank);
    KeptSpells Spells;
    EXPECT_EQ(keepSpell(Spells, Blank, 3, false, 2), "Type the spell's name.");
    EXPECT_TRUE(Spells.lines().empty());
  }
  // A name typed at the limit is told of the limit only once it is a name.
  KeptSpells Full = spellsNumbering(3);
  EXPECT_EQ(keepSpell(Full, "", 1, false, 0), "Type the spell's name.");
}

TEST(KeptSpells, KeepTakesAPotencyFromOneToTen) {
  const struct {
    int32_t asked;
    int32_t kept;
  } Cases[] = {{1, 1}, {10, 10}, {5, 5}, {0, 1}, {-3, 1}, {11, 10}, {INT32_MAX, 10}, {INT32_MIN, 1}};
  // Potencies out of range are brought to the nearer end, 1 or 10, and are not refused; the two
  // extreme integers check that this holds without overflow.
  for (const auto& Case : Cases) {
    KeptSpells Spells;
    EXPECT_EQ(keepSpell(Spells, "Shield", Case.asked, true, 2), "");
    EXPECT_EQ(Spells.lines(), std::vector<KeptSpell>{spell("Shield", Case.kept, true)}) << Case.asked;
  }
}

TEST(KeptSpells, RelinquishRemovesTheSelectedLineAndRefusesWhenNoneIs) {
  KeptSpells Spells = spellsOf({spell("Shield", 2, true), kept("by hand"), spell("Ward", 1, false)});
  // The list has three lines, so 3 is the first index past its end. The -1 below turns into the
  // largest size_t and must be refused in the same way.
  EXPECT_EQ(relinquishSpell(Spells, 3), "Select the spell to relinquish.");
  EXPECT_EQ(relinquishSpell(Spells, static_cast<size_t>(-1)), "Select the spell to relinquish.");
  EXPECT_EQ(Spells.lines().size(), 3u);
  // Index 1 is the line that is no spell: it can be removed like the others, and Ward moves up
  // into its place.
  EXPECT_EQ(relinquishSpell(Spells, 1), "");
  EXPECT_EQ(Spells.lines(), (std::vector<KeptSpell>{spell("Shield", 2, true), spell("Ward", 1, false)}));
  EXPECT_EQ(relinquishSpell(Spells, 0), "");
  EXPECT_EQ(Spells.lines(), std::vector<KeptSpell>{spell("Ward", 1, false)});
}

TEST(KeptSpells, NothingIsKeptOrRelinquishedWhileTheFileIsUnread) {
  KeptSpells Spells;
  Spells.fileUnread = true;
  EXPECT_EQ(keepSpell(Spells, "Shield", 2, true, 5), SpellsFileUnread);
  EXPECT_TRUE(Spells.lines().empty());
  // The list is empty, so index 0 selects nothing either; the text returned shows that the unread
  // file is checked first.
  EXPECT_EQ(relinquishSpell(Spells, 0), SpellsFileUnread);
  EXPECT_STREQ(SpellsFileUnread, "The spells file could not be read; it is left as it is.");
}

TEST(KeptSpells, KeepAndRelinquishCountAsChangesUntilTheLinesAreAsSaved) {
  KeptSpells Spells;
  EXPECT_FALSE(Spells.writesFile());
  EXPECT_EQ(keepSpell(Spells, "Shield", 2, true, 2), "");
  // Compared with the saved lines, not noted as having been touched: taking the spell out again
  // makes the list unchanged, and with no file saved before there is nothing to write.
  EXPECT_TRUE(Spells.isChanged());
  EXPECT_TRUE(Spells.writesFile());
  EXPECT_EQ(relinquishSpell(Spells, 0), "");
  EXPECT_FALSE(Spells.isChanged()) << "back as no file holds them";
  EXPECT_FALSE(Spells.writesFile());
}

TEST(KeptSpells, TheListShowsNamePotencyAndWhomAndAKeptLineAsItIs) {
  EXPECT_EQ(spellListLine(spell("Shield", 2, true)), "Shield, Potency 2, on you");
  EXPECT_EQ(spellListLine(spell("Mage Sight", 10, false)), "Mage Sight, Potency 10, on another");
  // The 02 and the tabs must come out as they went in, without being read as a potency or put into
  // the list's own wording.
  EXPECT_EQ(spellListLine(kept("Shield\t02\tyou")), "Shield\t02\tyou");
}

}  // namespace
