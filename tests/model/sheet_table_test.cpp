/*
 * Pins down the sheet's field tables: the keys they hold, the order they are walked in, the
 * control ids their fields own and what binding them draws. The tests work on their own tables,
 * filled by buildSheetFields, except the one that looks at the program-wide rotes and notes field.
 * Order is checked by turning a table into its key list and finding a key's place in it. For
 * drawing, the tables' ids first make the controls of a stub dialog, and the fields are then bound
 * to it. Expected counts and ids are written out here, so adding or renumbering a field means
 * changing them too.
 */
#include "model/sheet.h"
#include "support/window_stub.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// One test's own tables. They are members, so they exist and are empty before the constructor body
// fills them, and a test may change their values without touching the program-wide sheet.
struct FreshSheet {
  RatingTable ratings;
  TextFieldTable textFields;
  FlagTable flags;
  FreshSheet() { buildSheetFields(ratings, textFields, flags); }
};

// Keeps the keys in the order the table is walked; sorting them here would make the order test
// meaningless.
template <typename Table>
std::vector<std::string> keysOf(const Table& T) {
  std::vector<std::string> Keys;
  for (const auto& Entry : T) Keys.push_back(Entry.first);
  return Keys;
}

// Gives the key's index in walking order, or the table's size if the key is absent. Callers then
// assert the range or use at(), so a missing key fails the test rather than reading past the end.
template <typename Table>
size_t positionOf(const Table& T, const std::string& Key) {
  size_t Position = 0;
  for (const auto& Entry : T) {
    if (Entry.first == Key) return Position;
    ++Position;
  }
  return Position;
}

TEST(SheetTable, HoldsEveryFieldUnboundEmptyAndUnchanged) {
  FreshSheet S;
  // The three sizes add up to 132, the number of records that stand before the rotes in a
  // character file.
  EXPECT_EQ(S.textFields.size(), 41u);
  EXPECT_EQ(S.ratings.size(), 57u);
  EXPECT_EQ(S.flags.size(), 34u);
  for (const auto& [Key, Field] : S.textFields) {
    EXPECT_EQ(Field.key, Key);
    EXPECT_EQ(Field.control, nullptr);
    EXPECT_TRUE(Field.text.empty() && !Field.isChanged()) << Key;
  }
  for (const auto& [Key, Rating] : S.ratings) {
    EXPECT_TRUE(Rating.controls.empty()) << Key;
    EXPECT_TRUE(Rating.value == 0 && !Rating.isChanged()) << Key;
  }
  for (const auto& [Key, Flag] : S.flags) {
    EXPECT_EQ(Flag.control, nullptr);
    EXPECT_TRUE(!Flag.value && !Flag.isChanged()) << Key;
  }
}

// The dots the sheet shows, as docs/file-format.md gives them: 5 for every
// attribute, skill, arcanum and merit.
TEST(SheetTable, EachRatingHasTheDotsOfThePaperSheet) {
  FreshSheet S;
  const std::map<std::string, int32_t> Longer = {
      {"HealthCurrent", 15}, {"HealMax", 15}, {"WillpowerCurrent", 10},
      {"WillpowerMax", 10},  {"Mana", 20},    {"Gnosis", 10},
  };
  for (const auto& [Key, Rating] : S.ratings) {
    const auto Found = Longer.find(Key);
    // A rating absent from Longer must have 5 dots, so a new rating of another length has to be
    // listed there.
    EXPECT_EQ(Rating.size, Found == Longer.end() ? 5 : Found->second) << Key;
  }
}

// Reads the globals rather than a FreshSheet, so it also fails if code run earlier in the same
// process leaves a rote or a note text behind.
TEST(SheetTable, TheProgramWideSheetStartsEmpty) {
  EXPECT_TRUE(rotes.empty());
  EXPECT_EQ(notesField.key, "Notes");
  EXPECT_EQ(notesField.controlId, 1454);
  EXPECT_EQ(notesField.control, nullptr);
  EXPECT_EQ(notesField.getText(), "");
}

TEST(SheetTable, WalksInByteOrderOfTheTableKeys) {
  FreshSheet S;
  const auto Ratings = keysOf(S.ratings);
  EXPECT_EQ(Ratings.front(), "Academics");
  EXPECT_EQ(Ratings.back(), "Wits");
  const size_t Gnosis = positionOf(S.ratings, "Gnosis");
  // If Gnosis were missing its position would be 57, and 60 < 57 stops the test here, before the
  // iterators below step past the end.
  ASSERT_LT(Gnosis + 3, Ratings.size());
  // Capitals sort before small letters: HealMax and HealthCurrent first differ at M and t, and M
  // is the lower byte.
  EXPECT_EQ((std::vector<std::string>(Ratings.begin() + Gnosis, Ratings.begin() + Gnosis + 4)),
            (std::vector<std::string>{"Gnosis", "HealMax", "HealthCurrent", "Intelligence"}));

  const auto Texts = keysOf(S.textFields);
  EXPECT_EQ(Texts.front(), "ArmorPoints");
  const size_t Wisdom = positionOf(S.textFields, "WisdomText1");
  // Digits are compared as bytes, not as numbers. A key comes before a longer one that starts with
  // it, and 1 is below 2, so the rows run 1, 10, 2.
  EXPECT_EQ(Texts.at(Wisdom + 1), "WisdomText10");
  EXPECT_EQ(Texts.at(Wisdom + 2), "WisdomText2");

  const auto Flags = keysOf(S.flags);
  EXPECT_EQ(Flags.at(positionOf(S.flags, "Rote:Intimidation") + 1), "Rote:Investigation");
  EXPECT_EQ(Flags.at(positionOf(S.flags, "Rote:Investigation") + 1), "Rote:Larceny");
  EXPECT_EQ(Flags.at(positionOf(S.flags, "Rote:Weaponry") + 1), "Wisdom1");
  EXPECT_EQ(Flags.at(positionOf(S.flags, "Wisdom1") + 1), "Wisdom10");
  EXPECT_EQ(Flags.at(positionOf(S.flags, "Wisdom10") + 1), "Wisdom2");
}

TEST(SheetTable, TwoFieldsCarryAnOwnKeyOtherThanTheirTableKey) {
  FreshSheet S;
  // Maps the table key to the field's own key wherever they differ. Comparing the whole map means
  // that a third difference fails the test, and so does the loss of either known one.
  std::map<std::string, std::string> Differing;
  for (const auto& [Key, Field] : S.textFields)
    if (Field.key != Key) Differing[Key] = Field.key;
  for (const auto& [Key, Rating] : S.ratings)
    if (Rating.key != Key) Differing[Key] = Rating.key;
  for (const auto& [Key, Flag] : S.flags)
    if (Flag.key != Key) Differing[Key] = Flag.key;
  EXPECT_EQ(Differing, (std::map<std::string, std::string>{
                           {"HealMax", "HealthMax"},
                           {"Rote:Investigation", "Rote:InvestigationRote"}}));
}

TEST(SheetTable, LooksUpByExactTableKeyOnly) {
  FreshSheet S;
  // The two differing own keys are no way into the tables, and neither is a key with a space added
  // or its capital dropped.
  EXPECT_EQ(S.ratings.count("HealthMax"), 0u);
  EXPECT_EQ(S.flags.count("Rote:InvestigationRote"), 0u);
  EXPECT_EQ(S.ratings.count("Animal Ken"), 0u);
  EXPECT_EQ(S.ratings.count("strength"), 0u);
  EXPECT_EQ(S.ratings.at("HealMax").firstId, 1344);
  EXPECT_EQ(S.flags.at("Rote:Investigation").controlId, 1062);
  EXPECT_EQ(S.ratings.at("AnimalKen").firstId, 1158);
  EXPECT_EQ(S.textFields.at("Name").controlId, 1045);
}

// The expected run of dot ids, with both ends included: 1000 to 1004 is five dots.
struct RatingCase {
  const char* key;
  int32_t firstId;
  int32_t lastId;
  int32_t penalty;
};

TEST(SheetTable, RatingsHaveTheirRunsAndPenalties) {
  FreshSheet S;
  const RatingCase Cases[] = {
      {"Intelligence", 1000, 1004, 0}, {"Composure", 1040, 1044, 0},
      {"Academics", 1052, 1056, -3},   {"Computer", 1083, 1087, -3},
      {"Science", 1113, 1117, -3},     {"Athletics", 1118, 1122, -1},
      {"Weaponry", 1153, 1157, -1},    {"AnimalKen", 1158, 1162, -1},
      {"Subterfuge", 1193, 1197, -1},  {"Merits1", 1200, 1204, 0},
      {"Merits5", 1248, 1252, 0},      {"Merits8", 1266, 1270, 0},
      {"Death", 1279, 1283, 0},        {"Time", 1324, 1328, 0},
      {"HealthCurrent", 1329, 1343, 0}, {"HealMax", 1344, 1358, 0},
      {"WillpowerCurrent", 1359, 1368, 0}, {"WillpowerMax", 1369, 1378, 0},
      {"Mana", 1379, 1398, 0},         {"Gnosis", 1399, 1408, 0},
  };
  for (const RatingCase& Case : Cases) {
    const DotRating& Rating = S.ratings.at(Case.key);
    EXPECT_EQ(Rating.firstId, Case.firstId) << Case.key;
    EXPECT_EQ(Rating.lastId, Case.lastId) << Case.key;
    EXPECT_EQ(Rating.unskilledPenalty, Case.penalty) << Case.key;
  }
  // The cases above cover only some ratings. These counts go over the whole table, so a penalty of
  // -3 or -1 gained or lost by an unlisted rating shows up as well.
  int32_t Mental = 0, PhysicalOrSocial = 0;
  for (const auto& Entry : S.ratings) {
    Mental += Entry.second.unskilledPenalty == -3;
    PhysicalOrSocial += Entry.second.unskilledPenalty == -1;
  }
  EXPECT_EQ(Mental, 8);
  EXPECT_EQ(PhysicalOrSocial, 16);
}

TEST(SheetTable, WisdomRowsPairTheirMarkAndText) {
  FreshSheet S;
  for (int32_t Row = 1; Row <= 10; ++Row) {
    // Row 1 has mark 1411 and text 1421, row 10 has mark 1420 and text 1430, so the two runs meet
    // without overlapping.
    EXPECT_EQ(S.flags.at("Wisdom" + std::to_string(Row)).controlId, 1410 + Row);
    EXPECT_EQ(S.textFields.at("WisdomText" + std::to_string(Row)).controlId, 1420 + Row);
  }
}

TEST(SheetTable, EveryControlIdentifierBelongsToExactlyOneField) {
  FreshSheet S;
  // A multiset keeps repeated ids, so its size counts claims on ids while the set made from it
  // counts distinct ids.
  std::multiset<int32_t> Ids;
  for (const auto& Entry : S.textFields) Ids.insert(Entry.second.controlId);
  for (const auto& Entry : S.flags) Ids.insert(Entry.second.controlId);
  for (const auto& Entry : S.ratings)
    for (int32_t Id = Entry.second.firstId; Id <= Entry.second.lastId; ++Id) Ids.insert(Id);
  // 41 texts, 34 flags and 335 dots: 51 ratings of 5 dots give 255, and the six longer ones give
  // 15 + 15 + 10 + 10 + 20 + 10 = 80. The same total without repeats proves that no id is shared.
  EXPECT_EQ(Ids.size(), 410u);
  EXPECT_EQ(std::set<int32_t>(Ids.begin(), Ids.end()).size(), 410u);
  // 1454 is the Notes button here and the notes control elsewhere; no
  // table field takes it.
  EXPECT_EQ(Ids.count(1454), 0u);
  EXPECT_EQ(Ids.count(1410), 0u);
}

TEST(SheetTable, BindingInTableOrderDrawsTheWholeSheet) {
  FreshSheet S;
  // Set before binding, since binding is what draws the value; the other ratings stay at 0 and
  // fill no dot.
  S.ratings.at("Strength").value = 3;
  stub::Dialog Dialog;
  for (const auto& Entry : S.textFields) Dialog.add(Entry.second.controlId);
  for (const auto& Entry : S.flags) Dialog.add(Entry.second.controlId);
  for (const auto& Entry : S.ratings) Dialog.addRun(Entry.second.firstId, Entry.second.lastId);
  for (auto& Entry : S.textFields) Entry.second.bindControls(Dialog.window());
  for (auto& Entry : S.ratings) Entry.second.bindControls(Dialog.window());
  for (auto& Entry : S.flags) Entry.second.bindControls(Dialog.window());
  // Each text and mark was drawn once, and each dot once if the rating
  // fills it: a dot just made shows empty already.
  for (const auto& Entry : S.textFields) EXPECT_EQ(Dialog.at(Entry.second.controlId).sent.size(), 1u) << Entry.first;
  for (const auto& Entry : S.flags) EXPECT_EQ(Dialog.at(Entry.second.controlId).sent.size(), 1u) << Entry.first;
  size_t Filled = 0;
  for (const auto& [Key, Rating] : S.ratings)
    for (int32_t Id = Rating.firstId; Id <= Rating.lastId; ++Id) {
      // The offset from the first id counts from 0, so a value of 3 fills offsets 0, 1 and 2.
      const bool Fills = Id - Rating.firstId < Rating.value;
      Filled += Fills;
      EXPECT_EQ(Dialog.at(Id).sent.size(), Fills ? 1u : 0u) << Key << " " << Id;
    }
  EXPECT_EQ(Filled, 3u);
  // 41 + 34 + 3 = 78 messages in all, which leaves no room for one beyond those counted control by
  // control.
  EXPECT_EQ(Dialog.sentCount(), S.textFields.size() + S.flags.size() + Filled);
}

TEST(SheetTable, BuildingAgainKeepsEntriesPresent) {
  FreshSheet S;
  S.ratings.at("Strength").value = 3;
  // A second build must add only what is missing. If it replaced entries, the 3 set above would
  // fall back to 0.
  buildSheetFields(S.ratings, S.textFields, S.flags);
  EXPECT_EQ(S.ratings.size(), 57u);
  EXPECT_EQ(S.ratings.at("Strength").value, 3);
}

}  // namespace
