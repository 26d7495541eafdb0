/*
 * Tests what raising a trait costs in experience, which raises are offered, and what a raise
 * changes on the sheet. Each case fills a sheet of its own, has raisableTraits work out the list
 * of traits from it, and picks one by the name shown to the player. That trait then goes to the
 * function under test: the price and its line of text, the ratings still to be had, the text of
 * the entry, or the keys of the fields to change. Many cases hold values no player could click but
 * a file can give, such as ratings below zero or at the limit of int32_t.
 */
#include "model/experience_prices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// A sheet of its own, with no controls.
struct Sheet {
  // Members rather than the program-wide tables, so a value set in one case cannot reach the next.
  // The rotes need no building: their table starts empty, while the other three get their fields
  // from the constructor.
  RatingTable ratings;
  TextFieldTable textFields;
  FlagTable flags;
  RoteTable rotes;
  Sheet() { buildSheetFields(ratings, textFields, flags); }

  // Worked out afresh on each call, so a case has to change the tables before it asks for a trait:
  // both the names and the ratings come from what the tables hold at that moment.
  std::vector<RaisableTrait> traits() const { return raisableTraits(ratings, textFields, flags, rotes); }
  // The trait the window lists under Name; a test failure when none.
  RaisableTrait trait(const std::string& Name) const {
    // Kept in a local list because Found points into it; the trait is returned as a copy, which
    // outlives the list.
    const std::vector<RaisableTrait> All = traits();
    const auto Found = std::find_if(All.begin(), All.end(), [&Name](const RaisableTrait& Each) {
      return Each.name == Name;
    });
    if (Found != All.end()) return *Found;
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
    // empty trait.
    ADD_FAILURE() << "no trait " << Name;
    return RaisableTrait();
  }
};

std::vector<std::string> namesOf(const std::vector<RaisableTrait>& Traits) {
  std::vector<std::string> Names;
  Names.reserve(Traits.size());
  for (const RaisableTrait& Each : Traits) Names.push_back(Each.name);
  return Names;
}

// For most traits each new dot costs its own rating times a factor, and the dots are added up:
// Strength from 2 to 4 is (3 + 4) x 5 = 35. Willpower costs a flat 8 a dot, so 5 to 7 is 16. An
// Arcanum's factor hangs on the Path: 6 when ruling, 8 when inferior, otherwise 7. The Path is
// matched as a whole name, without regard to case or to blanks at its ends, so "  mOROS  " is
// known and "Moros Path" is not.
TEST(ExperiencePrices, EachKindOfRaiseAtItsPrice) {
  using Setup = std::function<void(Sheet&)>;
  const Setup Blank = [](Sheet&) {};
  const struct {
    const char* why;
    Setup setup;
    const char* trait;
    // Empty when no rating is picked. A Specialty or a rote needs none and still has a price; a
    // trait with dots left to buy gives an empty line, and one at its top says so.
    std::optional<int32_t> to;
    // Given straight to the pricing functions; the sheet's own Path field stays empty in these
    // cases.
    const char* path;
    // 0 marks a case in which only the line of text is checked.
    int64_t price;
    const char* line;
  } Cases[] = {
      {"one attribute dot", Blank, "Strength", 1, "", 5, "Strength 0 to 1: 5 (attribute: new dots x 5)"},
      {"each dot at its new rating", Blank, "Strength", 3, "", 30, "Strength 0 to 3: 30 (attribute: new dots x 5)"},
      {"from the rating it has", [](Sheet& S) { S.ratings.at("Strength").value = 2; }, "Strength", 4, "", 35,
       "Strength 2 to 4: 35 (attribute: new dots x 5)"},
      {"a skill by its label", [](Sheet& S) { S.ratings.at("AnimalKen").value = 2; }, "Animal Ken", 4, "", 21,
       "Animal Ken 2 to 4: 21 (skill: new dots x 3)"},
      {"a named merit", [](Sheet& S) { S.textFields.at("Merits1").text = " Library "; }, "Merit: Library", 2, "",
       6, "Merit: Library 0 to 2: 6 (merit: new dots x 2)"},
      {"a merit without a name", [](Sheet& S) { S.ratings.at("Merits3").value = 1; }, "Merit 3", 2, "", 4,
       "Merit 3 1 to 2: 4 (merit: new dots x 2)"},
      {"Acanthus ruling Fate", Blank, "Fate", 1, "Acanthus", 6, "Fate 0 to 1: 6 (ruling Arcanum: new dots x 6)"},
      {"Acanthus ruling Time", Blank, "Time", 2, "Acanthus", 18, "Time 0 to 2: 18 (ruling Arcanum: new dots x 6)"},
      {"Acanthus inferior Forces", Blank, "Forces", 2, "Acanthus", 24,
       "Forces 0 to 2: 24 (inferior Arcanum: new dots x 8)"},
      {"Acanthus common Death", Blank, "Death", 1, "Acanthus", 7, "Death 0 to 1: 7 (common Arcanum: new dots x 7)"},
      {"Mastigos ruling Mind", Blank, "Mind", 1, "Mastigos", 6, "Mind 0 to 1: 6 (ruling Arcanum: new dots x 6)"},
      {"Mastigos ruling Space", Blank, "Space", 1, "Mastigos", 6, "Space 0 to 1: 6 (ruling Arcanum: new dots x 6)"},
      {"Mastigos inferior Matter", Blank, "Matter", 1, "Mastigos", 8,
       "Matter 0 to 1: 8 (inferior Arcanum: new dots x 8)"},
      {"Moros ruling Death", Blank, "Death", 2, "Moros", 18, "Death 0 to 2: 18 (ruling Arcanum: new dots x 6)"},
      {"Moros ruling Matter", Blank, "Matter", 1, "Moros", 6, "Matter 0 to 1: 6 (ruling Arcanum: new dots x 6)"},
      {"Moros inferior Spirit", Blank, "Spirit", 1, "Moros", 8, "Spirit 0 to 1: 8 (inferior Arcanum: new dots x 8)"},
      {"Moros common Life", Blank, "Life", 1, "Moros", 7, "Life 0 to 1: 7 (common Arcanum: new dots x 7)"},
      {"Obrimos ruling Forces", [](Sheet& S) { S.ratings.at("Forces").value = 2; }, "Forces", 3, "Obrimos", 18,
       "Forces 2 to 3: 18 (ruling Arcanum: new dots x 6)"},
      {"Obrimos ruling Prime", Blank, "Prime", 1, "Obrimos", 6, "Prime 0 to 1: 6 (ruling Arcanum: new dots x 6)"},
      {"Obrimos inferior Death", Blank, "Death", 1, "Obrimos", 8, "Death 0 to 1: 8 (inferior Arcanum: new dots x 8)"},
      {"Thyrsus ruling Life", Blank, "Life", 1, "Thyrsus", 6, "Life 0 to 1: 6 (ruling Arcanum: new dots x 6)"},
      {"Thyrsus ruling Spirit", Blank, "Spirit", 1, "Thyrsus", 6, "Spirit 0 to 1: 6 (ruling Arcanum: new dots x 6)"},
      {"Thyrsus inferior Mind", Blank, "Mind", 1, "Thyrsus", 8, "Mind 0 to 1: 8 (inferior Arcanum: new dots x 8)"},
      {"a Path without case and blanks at its ends", Blank, "Death", 1, "  mOROS  ", 6,
       "Death 0 to 1: 6 (ruling Arcanum: new dots x 6)"},
      {"a Path not known", Blank, "Death", 2, "Moros Path", 21,
       "Death 0 to 2: 21 (Path not known, common Arcanum: new dots x 7)"},
      {"no Path", Blank, "Spirit", 1, "", 7, "Spirit 0 to 1: 7 (Path not known, common Arcanum: new dots x 7)"},
      {"Gnosis", [](Sheet& S) { S.ratings.at("Gnosis").value = 1; }, "Gnosis", 3, "", 40,
       "Gnosis 1 to 3: 40 (Gnosis: new dots x 8)"},
      {"Gnosis to its tenth dot", [](Sheet& S) { S.ratings.at("Gnosis").value = 9; }, "Gnosis", 10, "", 80,
       "Gnosis 9 to 10: 80 (Gnosis: new dots x 8)"},
      {"Wisdom from its highest mark", [](Sheet& S) { S.flags.at("Wisdom7").value = true; }, "Wisdom", 8, "", 24,
       "Wisdom 7 to 8: 24 (Wisdom: new dots x 3)"},
      {"Willpower from its maximum", [](Sheet& S) { S.ratings.at("WillpowerMax").value = 5; }, "Willpower", 7, "",
       16, "Willpower 5 to 7: 16 (Willpower: 8 a dot)"},
      {"a Specialty", Blank, "Specialty", std::nullopt, "", 3, "Specialty: 3 (specialty: 3)"},
      {"a rote by its dots", [](Sheet& S) { S.rotes.insert(Rote(3, "Ward", "Wits", "Occult", "Prime", "")); },
       "Rote: Ward", std::nullopt, "", 6, "Rote: Ward: 6 (rote: 2 a dot)"},
      {"a rote of 0 dots, which costs nothing",
       [](Sheet& S) { S.rotes.insert(Rote(0, "Ward", "Wits", "Occult", "Prime", "")); }, "Rote: Ward", std::nullopt,
       "", 0, "A rote of 0 dots costs nothing to learn."},
      {"a rote a file gave below 0 dots", [](Sheet& S) { S.rotes.insert(Rote(-2, "Ward", "Wits", "Occult", "Prime", "")); },
       "Rote: Ward", std::nullopt, "", 0, "A rote of 0 dots costs nothing to learn."},
      {"a rating at its top", [](Sheet& S) { S.ratings.at("Strength").value = 5; }, "Strength", std::nullopt, "",
       0, "Already at 5 dots."},
      {"a rating a file gave beyond the dots", [](Sheet& S) { S.ratings.at("Occult").value = 7; }, "Occult",
       std::nullopt, "", 0, "Already at 5 dots."},
      {"the highest rating a file can give",
       [](Sheet& S) { S.ratings.at("Occult").value = std::numeric_limits<int32_t>::max(); }, "Occult",
       std::nullopt, "", 0, "Already at 5 dots."},
      {"Willpower at the highest rating a file can give",
       [](Sheet& S) { S.ratings.at("WillpowerMax").value = std::numeric_limits<int32_t>::max(); }, "Willpower",
       std::nullopt, "", 0, "Already at 10 dots."},
      {"a rote of the most dots a file can give",
       [](Sheet& S) {
         // 2147483647 dots at 2 each make 4294967294, which does not fit in int32_t, so the
         // doubling has to be done in 64 bits.
         S.rotes.insert(Rote(std::numeric_limits<int32_t>::max(), "Ward", "Wits", "Occult", "Prime", ""));
       },
       "Rote: Ward", std::nullopt, "", 4294967294, "Rote: Ward: 4294967294 (rote: 2 a dot)"},
      {"a rating still to be picked", Blank, "Strength", std::nullopt, "", 0, ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.why);
    Sheet S;
    Case.setup(S);
    const RaisableTrait Trait = S.trait(Case.trait);
    EXPECT_EQ(priceLine(Trait, Case.to, Case.path), Case.line);
    if (Case.price > 0) {
      // A Specialty and a rote have no rating to go to, so 0 is passed for them, and the price
      // must come from the trait alone: 3 for the Specialty, 6 for the rote of 3 dots.
      EXPECT_EQ(priceOfRaise(Trait, Case.to.value_or(0), Case.path).experience, Case.price);
    }
  }
}

// The whole list is compared, so a trait that is missing, added or moved fails the test.
// Attributes come first, then skills, merits, Arcana, the single traits and the rotes.
TEST(ExperiencePrices, TheTraitsInTheWindowsOrder) {
  Sheet S;
  // A merit with a name keeps the place of its number: this one stands between Merit 1 and Merit
  // 3.
  S.textFields.at("Merits2").text = "High Speech";
  // Put in before "Hound Speech" but expected after it, since the rotes are listed by name and not
  // in the order they were added.
  S.rotes.insert(Rote(2, "Ward", "Wits", "Occult", "Prime", ""));
  S.rotes.insert(Rote(1, "Hound Speech", "Wits", "Animal Ken", "Spirit", ""));
  // The empty rote stands for a stray word of a file, not a spell.
  S.rotes.insert(Rote());
  const std::vector<std::string> Names = namesOf(S.traits());
  const std::vector<std::string> Expected = {
      "Intelligence", "Wits", "Resolve", "Strength", "Dexterity", "Stamina", "Presence", "Manipulation",
      "Composure", "Academics", "Computer", "Crafts", "Investigation", "Medicine", "Occult", "Politics",
      "Science", "Athletics", "Brawl", "Drive", "Firearms", "Larceny", "Stealth", "Survival", "Weaponry",
      "Animal Ken", "Empathy", "Expression", "Intimidation", "Persuasion", "Socialize", "Streetwise",
      "Subterfuge", "Merit 1", "Merit: High Speech", "Merit 3", "Merit 4", "Merit 5", "Merit 6", "Merit 7",
      "Merit 8", "Death", "Fate", "Forces", "Life", "Matter", "Mind", "Prime", "Space", "Spirit", "Time",
      "Gnosis", "Wisdom", "Willpower", "Specialty", "Rote: Hound Speech", "Rote: Ward"};
  EXPECT_EQ(Names, Expected);
}

// The list starts one above the rating held, with a rating below 0 taken as 0, and ends at 5 or,
// for Gnosis, Wisdom and Willpower, at 10. A rating at or beyond its top offers nothing. That has
// to hold for the largest int32_t too, where adding one to find the first rating would overflow.
TEST(ExperiencePrices, TheRatingsOfferedRunFromOneAboveToTheDotsShown) {
  const struct {
    const char* why;
    std::function<void(Sheet&)> setup;
    const char* trait;
    std::vector<int32_t> offered;
  } Cases[] = {
      {"a blank attribute", [](Sheet&) {}, "Wits", {1, 2, 3, 4, 5}},
      {"a skill at 3", [](Sheet& S) { S.ratings.at("Occult").value = 3; }, "Occult", {4, 5}},
      {"a rating below 0 from a file counts as 0", [](Sheet& S) { S.ratings.at("Occult").value = -2; }, "Occult",
       {1, 2, 3, 4, 5}},
      {"Gnosis to 10", [](Sheet& S) { S.ratings.at("Gnosis").value = 8; }, "Gnosis", {9, 10}},
      {"Wisdom by its highest mark, not the count of them",
       [](Sheet& S) {
         // Two marks with a gap between them tell the two readings apart: the highest mark makes
         // Wisdom 7 and offers 8 to 10, while a count would make it 2 and offer 3 onwards.
         S.flags.at("Wisdom3").value = true;
         S.flags.at("Wisdom7").value = true;
       },
       "Wisdom", {8, 9, 10}},
      {"Willpower by its maximum, not its current",
       [](Sheet& S) {
         // The two fields differ on purpose: going by the current 2 would offer 3 to 10 instead of
         // 7 to 10.
         S.ratings.at("WillpowerMax").value = 6;
         S.ratings.at("WillpowerCurrent").value = 2;
       },
       "Willpower", {7, 8, 9, 10}},
      {"a rating at its top", [](Sheet& S) { S.ratings.at("Merits1").value = 5; }, "Merit 1", {}},
      {"a rating a file gave beyond the dots", [](Sheet& S) { S.ratings.at("Merits1").value = 7; }, "Merit 1", {}},
      {"the highest rating a file can give",
       [](Sheet& S) { S.ratings.at("Gnosis").value = std::numeric_limits<int32_t>::max(); }, "Gnosis", {}},
      {"a rote of the most dots a file can give",
       [](Sheet& S) {
         // The dots of a rote are its price and not a rating to raise, so even this many offer no
         // list.
         S.rotes.insert(Rote(std::numeric_limits<int32_t>::max(), "Ward", "Wits", "Occult", "Prime", ""));
       },
       "Rote: Ward", {}},
      {"a Specialty", [](Sheet&) {}, "Specialty", {}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.why);
    Sheet S;
    Case.setup(S);
    EXPECT_EQ(ratingsAbove(S.trait(Case.trait)), Case.offered);
  }
}

// The last argument is used for a Specialty alone, where it says which one was bought; the other
// two calls pass "ignored" to show that it stays out of their text. The rating matters only to a
// trait that has one, so the rote and the Specialty are given 0.
TEST(ExperiencePrices, EntryTextsNameTheRaise) {
  Sheet S;
  S.rotes.insert(Rote(3, "Ward", "Wits", "Occult", "Prime", ""));
  EXPECT_EQ(raiseText(S.trait("Death"), 2, "ignored"), "Death 0 to 2");
  EXPECT_EQ(raiseText(S.trait("Specialty"), 0, "Occult (Runes)"), "Specialty: Occult (Runes)");
  EXPECT_EQ(raiseText(S.trait("Rote: Ward"), 0, "ignored"), "Rote: Ward");
}

// The marks run from 1 to the rating, both included, in rising order and with no leading zero, so
// the tenth is "Wisdom10".
TEST(ExperiencePrices, AWisdomRaiseTicksTheMarksUpToItsNewRating) {
  EXPECT_EQ(wisdomMarksTo(3), (std::vector<std::string>{"Wisdom1", "Wisdom2", "Wisdom3"}));
  EXPECT_EQ(wisdomMarksTo(10).back(), "Wisdom10");
  EXPECT_EQ(wisdomMarksTo(10).size(), 10u);
}

// A raise names the table's key and not the name shown, so "Merit: Library" changes "Merits1" and
// Willpower changes "WillpowerMax". Wisdom has no rating field: its key is empty and the marks to
// tick are listed instead. A Specialty and a rote give an empty key and no marks.
TEST(ExperiencePrices, ARaiseChangesTheTraitsRatingOrTheWisdomMarksNotTickedYet) {
  const struct {
    const char* why;
    std::function<void(Sheet&)> setup;
    const char* trait;
    int32_t to;
    // In order: the key of the rating to change, its new value, which is the rating reached and
    // not the dots added, and the Wisdom marks to tick.
    SheetRaise changes;
  } Cases[] = {
      {"an attribute", [](Sheet&) {}, "Strength", 3, {"Strength", 3, {}}},
      {"a merit by its name", [](Sheet& S) { S.textFields.at("Merits1").text = "Library"; }, "Merit: Library", 2,
       {"Merits1", 2, {}}},
      {"Willpower, its maximum", [](Sheet&) {}, "Willpower", 4, {"WillpowerMax", 4, {}}},
      {"Wisdom from none", [](Sheet&) {}, "Wisdom", 2, {"", 0, {"Wisdom1", "Wisdom2"}}},
      {"Wisdom past marks ticked", [](Sheet& S) { S.flags.at("Wisdom1").value = S.flags.at("Wisdom2").value = true; },
       "Wisdom", 4, {"", 0, {"Wisdom3", "Wisdom4"}}},
      {"a Specialty", [](Sheet&) {}, "Specialty", 0, {"", 0, {}}},
      {"a rote", [](Sheet& S) { S.rotes.insert(Rote(3, "Ward", "Wits", "Occult", "Prime", "")); }, "Rote: Ward", 0,
       {"", 0, {}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.why);
    Sheet S;
    Case.setup(S);
    // The flags are passed so that marks already ticked can be left out: with Wisdom1 and Wisdom2
    // set, a raise to 4 lists only Wisdom3 and Wisdom4.
    const SheetRaise Raise = sheetRaise(S.trait(Case.trait), Case.to, S.flags);
    EXPECT_EQ(Raise.ratingKey, Case.changes.ratingKey);
    EXPECT_EQ(Raise.rating, Case.changes.rating);
    EXPECT_EQ(Raise.marks, Case.changes.marks);
  }
}

}  // namespace
