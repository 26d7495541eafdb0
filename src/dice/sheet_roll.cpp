/*
 * Works out the roll asked for and returns it as a SheetRoll. Each amount goes to two places, a
 * PoolParts for the sum and the table's text and a PoolLine for the readable line, so both must be
 * fed alike. Initiative takes a path of its own; other rolls add traits, then bonuses, then signed
 * terms, and leave the floor of one die to rollOfParts. The sheet's tables are only read here:
 * what a roll costs is reported in the SheetRoll's flags.
 */
#include "dice/sheet_roll.h"

#include "dice/roll_pool.h"
#include "dice/roll_tables.h"
#include "model/experience_prices.h"
#include "model/numbers.h"
#include "model/sheet_rows.h"
#include "model/text.h"
#include "model/wounds.h"

#include <algorithm>
#include <limits>

namespace {

// Wisdom is the track of marks, not a rating; its picker entry is keyed so.
constexpr const char* WisdomKey = "Wisdom";

void addArea(std::vector<RollTrait>& Traits, SheetArea Area) {
  for (const RatingRow& Row : rowsOf(ratingRows(), Area)) Traits.push_back({Row.label, Row.tableKey});
}

// The picker's label of a table key.
std::string labelOf(const std::string& Key) {
  const auto& Traits = rollTraits();
  const auto Found = std::find_if(Traits.begin(), Traits.end(),
                                  [&Key](const RollTrait& Each) { return Each.tableKey == Key; });
  return Found != Traits.end() ? Found->label : Key;
}

// The pool line's parts, ", " apart, after their heading.
struct PoolLine {
  std::string text;
  void add(const std::string& Label, const std::string& Value) {
    text += (text.empty() ? "" : ", ") + Label + " " + Value;
  }
};

// Starts from a fresh SheetRoll, so a refusal has no text and both spending flags are false,
// whatever had been worked out before it.
SheetRoll refused(const char* Why) {
  SheetRoll Roll;
  Roll.refusal = Roll.poolLine = Why;
  return Roll;
}

// The blank comes only with a name, so a name of spaces alone leaves no gap before the pool.
std::string nameBefore(const std::string& Name) {
  const std::string Trimmed = trimSpaces(Name);
  return Trimmed.empty() ? Trimmed : Trimmed + " ";
}

// Initiative Mod as a whole number; an empty or unreadable box, or one out
// of a rating's bounds, is Dexterity + Composure.
SheetRoll initiativeRoll(const RollAsked& Asked, const RatingTable& Ratings, const TextFieldTable& TextFields) {
  PoolParts Parts;
  PoolLine Line;
  const std::optional<int64_t> Typed = readTypedNumber(TextFields.at("Initiative_Mod").text, TypedSign::Allowed);
  // A typed 0 is a number and is kept; it does not fall back to the two ratings.
  if (Typed && *Typed >= std::numeric_limits<int32_t>::min() && *Typed <= std::numeric_limits<int32_t>::max()) {
    Parts.dice = *Typed;
    Line.add("Initiative Mod", std::to_string(*Typed));
  } else {
    for (const char* Key : {"Dexterity", "Composure"}) {
      const int32_t Dots = Ratings.at(Key).diceValue();
      Parts.dice += Dots;
      Line.add(Key, std::to_string(Dots));
    }
  }
  // Set before the terms, so that a modifier follows it as "Initiative+Modifier(1)". The ratings
  // show in the pool line only.
  Parts.text = "Initiative";
  addTerms(Parts, {{"Modifier", Asked.modifier}});
  if (Asked.modifier != 0) Line.add("Modifier", signedNumber(Asked.modifier));
  RollPool Pool;
  Pool.text = nameBefore(Asked.name) + Parts.text;
  // Dexterity 3, Composure 2 and a modifier of 1 give 6, written "1d10+6". The sum skips
  // rollOfParts and so has no floor: a negative one is kept.
  Pool.added = Parts.dice;
  SheetRoll Roll;
  Roll.poolLine = "Initiative 1d10" + signedNumber(Parts.dice) + ": " + Line.text;
  Roll.text = rollForm(Asked.choices.table).format(Pool);
  return Roll;
}

}  // namespace

const std::vector<std::string>& commonRollNames() {
  static const std::vector<std::string> Names = {"(choose traits)", "Perception", "Initiative",
                                                 "Stay conscious", "Improvised spell"};
  return Names;
}

const std::vector<RollTrait>& rollTraits() {
  static const std::vector<RollTrait> Traits = [] {
    std::vector<RollTrait> All;
    for (SheetArea Area : {SheetArea::Attribute, SheetArea::MentalSkill, SheetArea::PhysicalSkill,
                           SheetArea::SocialSkill, SheetArea::Arcanum})
      addArea(All, Area);
    All.push_back({"Gnosis", "Gnosis"});
    All.push_back({"Wisdom", WisdomKey});
    // The roll reads the maximum; the current Willpower matters only when a point is to be spent.
    All.push_back({"Willpower", "WillpowerMax"});
    return All;
  }();
  return Traits;
}

const std::vector<RollTrait>& arcanumTraits() {
  static const std::vector<RollTrait> Traits = [] {
    std::vector<RollTrait> Arcana;
    addArea(Arcana, SheetArea::Arcanum);
    return Arcana;
  }();
  return Traits;
}

std::array<std::string, 3> commonRollPicks(CommonRoll Roll) {
  switch (Roll) {
    case CommonRoll::Perception:
      return {"Wits", "Composure", ""};
    case CommonRoll::StayConscious:
      return {"Stamina", "", ""};
    case CommonRoll::ImprovisedSpell:
      return {"Gnosis", "", ""};
    case CommonRoll::ChooseTraits:
    case CommonRoll::Initiative:
      break;
  }
  // Three empty keys, which leave every picker at "(none)".
  return {};
}

SheetRoll workOutSheetRoll(const RollAsked& Asked, const RatingTable& Ratings,
                           const TextFieldTable& TextFields, const FlagTable& Flags) {
  if (Asked.common == CommonRoll::Initiative) return initiativeRoll(Asked, Ratings, TextFields);
  PoolParts Parts;
  PoolLine Line;
  for (const std::string& Key : Asked.traits) {
    if (Key.empty()) continue;
    // The line shows what the sum gained, so an unskilled penalty appears as it counts, and a key
    // the ratings lack appears as 0. A trait picked twice is added twice.
    const int64_t Before = Parts.dice;
    if (Key == WisdomKey)
      addPart(Parts, Key, wisdomRating(Flags));
    else
      addRatingPart(Parts, Ratings, Key);
    Line.add(labelOf(Key), std::to_string(Parts.dice - Before));
  }
  // Tests the text, not the dice, because a chosen trait may add 0 or fewer. It must come before
  // the bonuses, which would fill the text without any trait.
  if (Parts.text.empty()) return refused("Choose a trait to roll.");
  SheetRoll Roll;
  if (Asked.specialty) {
    addPart(Parts, "Specialty", 1);
    Line.add("Specialty", "+1");
  }
  if (Asked.willpower) {
    if (Ratings.at("WillpowerCurrent").value < 1) return refused("No Willpower left to spend.");
    addPart(Parts, "Willpower", 3);
    Line.add("Willpower", "+3");
    // Only noted here; a later refusal for Mana returns another SheetRoll and drops it.
    Roll.spendsWillpower = true;
  }
  // Staying conscious is the one roll the wounds do not lower.
  const int32_t Wounds =
      Asked.wounds && Asked.common != CommonRoll::StayConscious ? sheetWoundPenalty(Ratings) : 0;
  // Collected in one list so that the table's text and the pool line show the same terms in the
  // same order, both leaving out those at 0.
  std::vector<PoolTerm> Terms = {{"Wounds", Wounds}};
  // Only a spell pays the toll of the spells kept and the price of its factors.
  if (Asked.common == CommonRoll::ImprovisedSpell) {
    Terms.push_back({"Tolerance", Asked.tolerance});
    // Asked.factors and spellFactors() are matched by position, so they must keep the same order.
    for (size_t Each = 0; Each < SpellFactorCount; ++Each) {
      const SpellFactor& Factor = spellFactors()[Each];
      Terms.push_back({Factor.name, factorDice(Factor, Asked.factors[Each])});
    }
  }
  Terms.push_back({"Modifier", Asked.modifier});
  addTerms(Parts, Terms);
  for (const PoolTerm& Term : Terms)
    if (Term.dice != 0) Line.add(Term.label, signedNumber(Term.dice));
  // Shows the sum before the floor: "Pool -1" still rolls one die.
  Roll.poolLine = "Pool " + std::to_string(Parts.dice) + ": " + Line.text;
  // Only the second pick decides the Mana cost; an arcanum in another picker adds its dice but
  // costs nothing.
  const std::string& Arcanum = Asked.traits[1];
  const auto& Arcana = arcanumTraits();
  const bool IsArcanum = std::any_of(Arcana.begin(), Arcana.end(),
                                     [&Arcanum](const RollTrait& Each) { return Each.tableKey == Arcanum; });
  // The point is due when that pick is an arcanum and not a ruling one for the sheet's Path. With
  // another trait there, or none, the spell is free of it.
  if (Asked.common == CommonRoll::ImprovisedSpell && IsArcanum &&
      !isRulingArcanum(Arcanum, TextFields.at("Path").text)) {
    if (Ratings.at("Mana").value < 1) return refused("No Mana left for this spell.");
    Roll.poolLine += ", costs 1 Mana";
    Roll.spendsMana = true;
  }
  Roll.text = rollForm(Asked.choices.table).format(rollOfParts(nameBefore(Asked.name), Parts, Asked.choices));
  return Roll;
}
