// What experience buys by the first edition's table: the traits the
// Experience window offers to raise, each kind's price and the reason the
// window gives for it, and which arcana a Path rules and finds inferior.
#pragma once

#include "model/sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TraitKind {
  Attribute,
  Skill,
  Merit,
  Arcanum,
  Gnosis,
  Wisdom,
  Willpower,
  Specialty,
  Rote,
};

// One trait the Experience window offers, as the sheet stands.
struct RaisableTrait {
  // As the list shows it: "Animal Ken", "Merit: Library", "Merit 7",
  // "Specialty", "Rote: Ward".
  std::string name;
  TraitKind kind = TraitKind::Attribute;
  // The rating's table key; for Wisdom, Specialty and a rote, empty.
  std::string tableKey;
  // Its rating now (a value below 0 counts as 0); a rote's dots.
  int32_t rating = 0;
  // The dots the sheet shows; 0 for a Specialty and a rote, which have no
  // rating to raise to.
  int32_t most = 0;
};

// In the window's order: the nine attributes, the 24 skills, the eight
// merits, the ten arcana, Gnosis, Wisdom (its highest ticked mark),
// Willpower (its maximum), Specialty, then each rote but the empty one.
std::vector<RaisableTrait> raisableTraits(const RatingTable& Ratings, const TextFieldTable& TextFields,
                                          const FlagTable& Flags, const RoteTable& Rotes);

// The Wisdom rating: the highest ticked mark of the track, whose rows run
// from Wisdom 1 up.
int32_t wisdomRating(const FlagTable& Flags);

// Whether the Path (read as priceOfRaise reads it) rules the Arcanum, named
// by its table key; no Arcanum is ruling for an unknown Path.
bool isRulingArcanum(const std::string& Arcanum, const std::string& Path);

// Whether the trait is raised to a rating picked from ratingsAbove: all
// but a Specialty and a rote.
bool takesRating(const RaisableTrait& Trait);

// The ratings the trait may be raised to, from one above its rating to its
// most; none for a Specialty, a rote or a rating at its top or past it.
std::vector<int32_t> ratingsAbove(const RaisableTrait& Trait);

struct RaisePrice {
  int64_t experience = 0;
  // "ruling Arcanum: new dots x 6"
  std::string why;
};

// The price of raising the trait to To (not read for a Specialty or a
// rote), each new dot at its own new rating where the table says so. Path
// is the sheet's Path text, read without case and without the blanks at its
// ends; any other Path prices every Arcanum as common.
RaisePrice priceOfRaise(const RaisableTrait& Trait, int32_t To, const std::string& Path);

// What the ledger's entry for the raise says: "Death 0 to 2",
// "Specialty: " and Specialty, or "Rote: Ward".
std::string raiseText(const RaisableTrait& Trait, int32_t To, const std::string& Specialty);

// Why the trait cannot be bought at all, or empty when it can: a rote of 0
// dots would make an entry of no amount ("A rote of 0 dots costs nothing
// to learn.").
std::string raiseRefusal(const RaisableTrait& Trait);

// The window's price line for the trait and the rating picked (none for a
// Specialty or a rote): "Death 0 to 2: 18 (ruling Arcanum: new dots x 6)",
// "Specialty: 3 (specialty: 3)", "Rote: Ward: 6 (rote: 2 a dot)";
// "Already at 5 dots." (the dots shown) for a rating with none above it,
// whatever its value; the refusal of a trait that cannot be bought; empty
// while a rating is still to be picked.
std::string priceLine(const RaisableTrait& Trait, std::optional<int32_t> To, const std::string& Path);

// The table keys of the Wisdom marks that a raise of Wisdom to To ticks:
// rows 1 to To of the track.
std::vector<std::string> wisdomMarksTo(int32_t To);

// The fields of the sheet a raise to To changes, as the player's clicks
// would make it: the trait's rating set to To, or for Wisdom the marks up
// to To not ticked yet; none for a Specialty or a rote, which the sheet
// does not rate.
struct SheetRaise {
  // The rating's table key; empty when no rating changes.
  std::string ratingKey;
  int32_t rating = 0;
  // The table keys of the marks to tick, in the track's order.
  std::vector<std::string> marks;
};
SheetRaise sheetRaise(const RaisableTrait& Trait, int32_t To, const FlagTable& Flags);
