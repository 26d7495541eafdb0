/*
 * Lists what experience can buy on a sheet, prices a raise and names the fields it changes.
 * raisableTraits copies names and ratings out of the tables, and the other functions work from
 * such a copy, so the list has to be made anew once the sheet changes. For a price, the trait's
 * kind, and for an Arcanum the Path too, picks a row of Prices, whose count tells how the factor
 * is applied. Nothing here writes to the sheet: sheetRaise only answers what to set.
 */
#include "model/experience_prices.h"

#include "model/sheet_rows.h"
#include "model/text.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace {

// How a price grows with what is bought.
enum class Count {
  // Each new dot at its own new rating times the factor.
  EachNewRating,
  // The factor for each dot.
  EachDot,
  // The factor once.
  Once,
};

// Finer than TraitKind, since an Arcanum has three prices depending on the Path. Each value needs
// a row in Prices.
enum class Priced {
  Attribute,
  Skill,
  Merit,
  RulingArcanum,
  CommonArcanum,
  InferiorArcanum,
  Gnosis,
  Wisdom,
  Willpower,
  Specialty,
  Rote,
};

// The why text spells out the factor again, so the two have to be changed together.
struct PriceRule {
  Priced priced;
  int32_t factor;
  Count count;
  const char* why;
};

const PriceRule Prices[] = {
    {Priced::Attribute, 5, Count::EachNewRating, "attribute: new dots x 5"},
    {Priced::Skill, 3, Count::EachNewRating, "skill: new dots x 3"},
    {Priced::Merit, 2, Count::EachNewRating, "merit: new dots x 2"},
    {Priced::RulingArcanum, 6, Count::EachNewRating, "ruling Arcanum: new dots x 6"},
    {Priced::CommonArcanum, 7, Count::EachNewRating, "common Arcanum: new dots x 7"},
    {Priced::InferiorArcanum, 8, Count::EachNewRating, "inferior Arcanum: new dots x 8"},
    {Priced::Gnosis, 8, Count::EachNewRating, "Gnosis: new dots x 8"},
    {Priced::Wisdom, 3, Count::EachNewRating, "Wisdom: new dots x 3"},
    // Willpower is bought back after a dot was sacrificed.
    {Priced::Willpower, 8, Count::EachDot, "Willpower: 8 a dot"},
    {Priced::Specialty, 3, Count::Once, "specialty: 3"},
    {Priced::Rote, 2, Count::EachDot, "rote: 2 a dot"},
};

// The path is in lower case because pathOf lowers the text it looks up; the arcana are compared
// exactly, with their table keys.
struct PathArcana {
  const char* path;
  const char* ruling[2];
  const char* inferior;
};

const PathArcana Paths[] = {
    {"acanthus", {"Fate", "Time"}, "Forces"},
    {"mastigos", {"Mind", "Space"}, "Matter"},
    {"moros", {"Death", "Matter"}, "Spirit"},
    {"obrimos", {"Forces", "Prime"}, "Death"},
    {"thyrsus", {"Life", "Spirit"}, "Mind"},
};

const PathArcana* pathOf(const std::string& Path) {
  std::string Name = trimSpaces(Path);
  // std::tolower is undefined for a negative char other than EOF, hence the cast to unsigned char
  // for bytes past ASCII.
  for (char& Byte : Name) Byte = static_cast<char>(std::tolower(static_cast<unsigned char>(Byte)));
  const auto Found = std::find_if(std::begin(Paths), std::end(Paths),
                                  [&Name](const PathArcana& Each) { return Name == Each.path; });
  // Points into the static table, so the answer stays valid; null stands for a Path not listed.
  return Found == std::end(Paths) ? nullptr : &*Found;
}

Priced arcanumPrice(const std::string& Arcanum, const PathArcana& Path) {
  if (Arcanum == Path.ruling[0] || Arcanum == Path.ruling[1]) return Priced::RulingArcanum;
  return Arcanum == Path.inferior ? Priced::InferiorArcanum : Priced::CommonArcanum;
}

Priced pricedAs(TraitKind Kind) {
  switch (Kind) {
    case TraitKind::Attribute:
      return Priced::Attribute;
    case TraitKind::Skill:
      return Priced::Skill;
    case TraitKind::Merit:
      return Priced::Merit;
    case TraitKind::Arcanum:
      // Stands when the Path is not known; priceOfRaise replaces it when it is.
      return Priced::CommonArcanum;
    case TraitKind::Gnosis:
      return Priced::Gnosis;
    case TraitKind::Wisdom:
      return Priced::Wisdom;
    case TraitKind::Willpower:
      return Priced::Willpower;
    case TraitKind::Specialty:
      return Priced::Specialty;
    case TraitKind::Rote:
      break;
  }
  return Priced::Rote;
}

const PriceRule& ruleOf(Priced What) {
  // Dereferenced without a test for the end, which relies on Prices having a row for each Priced
  // value.
  return *std::find_if(std::begin(Prices), std::end(Prices),
                       [What](const PriceRule& Rule) { return Rule.priced == What; });
}

// The sum of each rating from From + 1 to To.
int64_t ratingsBetween(int64_t From, int64_t To) {
  // The difference of two triangular sums: from 2 to 4 it is (20 - 6) / 2 = 7, the ratings 3 and
  // 4. The product of two neighbours is even, so the halving loses nothing.
  return To <= From ? 0 : (To * (To + 1) - From * (From + 1)) / 2;
}

int64_t cost(const PriceRule& Rule, int64_t From, int64_t To) {
  switch (Rule.count) {
    case Count::EachNewRating:
      // A skill raised from 2 to 4 costs 3 x 7 = 21.
      return Rule.factor * ratingsBetween(From, To);
    case Count::EachDot:
      return Rule.factor * std::max<int64_t>(To - From, 0);
    case Count::Once:
      break;
  }
  return Rule.factor;
}

std::string raiseLabel(const RaisableTrait& Trait, int32_t To) {
  // A trait without a rating to raise to is labelled by its name alone, and To is ignored.
  if (!takesRating(Trait)) return Trait.name;
  return Trait.name + " " + std::to_string(Trait.rating) + " to " + std::to_string(To);
}

void addRating(std::vector<RaisableTrait>& Traits, const RatingTable& Ratings, const char* TableKey,
               TraitKind Kind, const std::string& Name) {
  const DotRating& Rating = Ratings.at(TableKey);
  // The size goes in as most, which is where ratingsAbove stops.
  Traits.push_back({Name, Kind, TableKey, std::max(Rating.value, 0), Rating.size});
}

void addArea(std::vector<RaisableTrait>& Traits, const RatingTable& Ratings, SheetArea Area, TraitKind Kind) {
  for (const RatingRow& Row : rowsOf(ratingRows(), Area))
    addRating(Traits, Ratings, Row.tableKey, Kind, Row.label);
}

}  // namespace

std::vector<RaisableTrait> raisableTraits(const RatingTable& Ratings, const TextFieldTable& TextFields,
                                          const FlagTable& Flags, const RoteTable& Rotes) {
  std::vector<RaisableTrait> Traits;
  addArea(Traits, Ratings, SheetArea::Attribute, TraitKind::Attribute);
  for (SheetArea Skills : {SheetArea::MentalSkill, SheetArea::PhysicalSkill, SheetArea::SocialSkill})
    addArea(Traits, Ratings, Skills, TraitKind::Skill);
  for (const RatingRow& Merit : rowsOf(ratingRows(), SheetArea::Merit)) {
    // One key serves both tables: the merit's name is the text under it and its dots are the
    // rating. A name of blanks alone falls back to the row's label.
    const std::string Name = trimSpaces(TextFields.at(Merit.tableKey).text);
    addRating(Traits, Ratings, Merit.tableKey, TraitKind::Merit,
              Name.empty() ? std::string(Merit.label) : "Merit: " + Name);
  }
  addArea(Traits, Ratings, SheetArea::Arcanum, TraitKind::Arcanum);
  addRating(Traits, Ratings, "Gnosis", TraitKind::Gnosis, "Gnosis");
  // Wisdom is a row of marks and not a rating, so the number of marks serves as its most.
  const auto Marks = static_cast<int32_t>(rowsOf(flagRows(), SheetArea::Wisdom).size());
  Traits.push_back({"Wisdom", TraitKind::Wisdom, std::string(), wisdomRating(Flags), Marks});
  addRating(Traits, Ratings, "WillpowerMax", TraitKind::Willpower, "Willpower");
  Traits.push_back({"Specialty", TraitKind::Specialty, std::string(), 0, 0});
  for (const auto& Entry : Rotes) {
    const Rote& Spell = Entry.second;
    // The empty rote stands for a stray word of the file, not a spell.
    if (Spell.dots == EmptyRoteDots) continue;
    Traits.push_back({"Rote: " + Spell.name, TraitKind::Rote, std::string(), std::max(Spell.dots, 0), 0});
  }
  return Traits;
}

int32_t wisdomRating(const FlagTable& Flags) {
  int32_t Highest = 0, Level = 0;
  for (const FlagRow& Mark : rowsOf(flagRows(), SheetArea::Wisdom)) {
    ++Level;
    // Level counts rows and a later tick replaces an earlier one: with marks 1, 2 and 7 ticked the
    // answer is 7, gaps or not.
    if (Flags.at(Mark.tableKey).value) Highest = Level;
  }
  return Highest;
}

bool isRulingArcanum(const std::string& Arcanum, const std::string& Path) {
  const PathArcana* Arcana = pathOf(Path);
  // The null test must come first, as arcanumPrice takes the Path by reference.
  return Arcana && arcanumPrice(Arcanum, *Arcana) == Priced::RulingArcanum;
}

bool takesRating(const RaisableTrait& Trait) {
  return Trait.kind != TraitKind::Specialty && Trait.kind != TraitKind::Rote;
}

std::vector<int32_t> ratingsAbove(const RaisableTrait& Trait) {
  std::vector<int32_t> Above;
  // A file's rating can be the highest 32-bit value, one past which there
  // is none: only a rating below the dots shown is counted up from.
  for (int32_t Rating = Trait.rating; Rating < Trait.most; ++Rating) Above.push_back(Rating + 1);
  return Above;
}

RaisePrice priceOfRaise(const RaisableTrait& Trait, int32_t To, const std::string& Path) {
  Priced What = pricedAs(Trait.kind);
  std::string Prefix;
  if (Trait.kind == TraitKind::Arcanum) {
    if (const PathArcana* Arcana = pathOf(Path))
      What = arcanumPrice(Trait.tableKey, *Arcana);
    else
      Prefix = "Path not known, ";
  }
  const PriceRule& Rule = ruleOf(What);
  // A rote costs its dots as if bought from none.
  const int64_t From = Trait.kind == TraitKind::Rote ? 0 : Trait.rating;
  // Swaps the range for a rote: one of 3 dots runs from 0 to 3 and costs 2 x 3 = 6, whatever To
  // is.
  const int64_t Upto = Trait.kind == TraitKind::Rote ? Trait.rating : To;
  return {cost(Rule, From, Upto), Prefix + Rule.why};
}

std::string raiseText(const RaisableTrait& Trait, int32_t To, const std::string& Specialty) {
  if (Trait.kind == TraitKind::Specialty) return "Specialty: " + Specialty;
  return raiseLabel(Trait, To);
}

std::string raiseRefusal(const RaisableTrait& Trait) {
  return Trait.kind == TraitKind::Rote && Trait.rating == 0 ? "A rote of 0 dots costs nothing to learn." : "";
}

std::string priceLine(const RaisableTrait& Trait, std::optional<int32_t> To, const std::string& Path) {
  if (std::string Refusal = raiseRefusal(Trait); !Refusal.empty()) return Refusal;
  if (takesRating(Trait) && !To) {
    // Empty while there are ratings to choose from; only a trait with none left goes on to say so.
    if (!ratingsAbove(Trait).empty()) return std::string();
    return "Already at " + std::to_string(Trait.most) + " dots.";
  }
  // Without a rating picked, only a Specialty or a rote gets this far, and neither price reads To,
  // so the 0 has no effect.
  const RaisePrice Price = priceOfRaise(Trait, To.value_or(0), Path);
  return raiseLabel(Trait, To.value_or(0)) + ": " + std::to_string(Price.experience) + " (" + Price.why + ")";
}

std::vector<std::string> wisdomMarksTo(int32_t To) {
  std::vector<std::string> Keys;
  for (const FlagRow& Mark : rowsOf(flagRows(), SheetArea::Wisdom))
    if (static_cast<int32_t>(Keys.size()) < To) Keys.push_back(Mark.tableKey);
  return Keys;
}

SheetRaise sheetRaise(const RaisableTrait& Trait, int32_t To, const FlagTable& Flags) {
  SheetRaise Raise;
  switch (Trait.kind) {
    case TraitKind::Specialty:
    case TraitKind::Rote:
      break;
    case TraitKind::Wisdom:
      for (const std::string& Mark : wisdomMarksTo(To))
        if (!Flags.at(Mark).value) Raise.marks.push_back(Mark);
      break;
    // Covers the kinds whose tableKey names a rating. A new kind without one needs its own case,
    // or it would answer a rating with an empty key.
    default:
      Raise.ratingKey = Trait.tableKey;
      Raise.rating = To;
  }
  return Raise;
}
