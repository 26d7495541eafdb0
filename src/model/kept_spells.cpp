/*
 * Adds and removes the spells a character keeps, and works out the limit and the casting toll from
 * them. keepSpell and relinquishSpell change the list and answer a refusal text, or an empty
 * string once the change is made. The counts are taken from the lines at each call, so nothing has
 * to be kept in step with the list.
 */
#include "model/kept_spells.h"

#include "model/text.h"

#include <algorithm>
#include <tuple>

KeptSpells keptSpells;

// FiledLines::isChanged and the history's steps compare lines with this, so a change to a member
// left out here would go unnoticed by both.
bool KeptSpell::operator==(const KeptSpell& Other) const {
  return std::tie(isSpell, name, potency, onYou) == std::tie(Other.isSpell, Other.name, Other.potency, Other.onYou);
}

// Widened before the 3 is added, so that the largest Gnosis does not overflow.
int64_t spellsLimit(int32_t Gnosis) { return static_cast<int64_t>(std::max(Gnosis, 0)) + 3; }

size_t spellsKept(const KeptSpells& Spells) {
  const auto& Lines = Spells.lines();
  return static_cast<size_t>(
      std::count_if(Lines.begin(), Lines.end(), [](const KeptSpell& Spell) { return Spell.isSpell; }));
}

size_t spellsOnYou(const KeptSpells& Spells) {
  const auto& Lines = Spells.lines();
  return static_cast<size_t>(std::count_if(Lines.begin(), Lines.end(),
                                           [](const KeptSpell& Spell) { return Spell.isSpell && Spell.onYou; }));
}

int32_t castingToll(size_t OnYou, int32_t Stamina) {
  // Three spells on the mage with Stamina 2 leave 1 beyond, a toll of -1; with Stamina 4 the
  // difference is -1 and the toll 0.
  const int64_t Beyond = static_cast<int64_t>(OnYou) - Stamina;
  // No more spells are kept than a list holds, far below what a die count holds.
  return Beyond > 0 ? static_cast<int32_t>(-std::min<int64_t>(Beyond, INT32_MAX)) : 0;
}

int32_t sheetCastingToll(const RatingTable& Ratings, const KeptSpells& Spells) {
  return castingToll(spellsOnYou(Spells), Ratings.at("Stamina").value);
}

std::string spellsCountLine(const KeptSpells& Spells, int32_t Gnosis, int32_t Stamina) {
  const size_t OnYou = spellsOnYou(Spells);
  const int32_t Toll = castingToll(OnYou, Stamina);
  std::string Line = "Kept " + std::to_string(spellsKept(Spells)) + " of " + std::to_string(spellsLimit(Gnosis)) +
                     " (Gnosis " + std::to_string(std::max(Gnosis, 0)) + " + 3). On you: " + std::to_string(OnYou) +
                     " of Stamina " + std::to_string(Stamina);
  return Line + (Toll < 0 ? ", " + std::to_string(Toll) + " to every casting." : std::string("."));
}

std::string spellListLine(const KeptSpell& Spell) {
  if (!Spell.isSpell) return Spell.name;
  return Spell.name + ", Potency " + std::to_string(Spell.potency) + (Spell.onYou ? ", on you" : ", on another");
}

std::string keepSpell(KeptSpells& Spells, const std::string& Name, int32_t Potency, bool OnYou, int32_t Gnosis) {
  if (Spells.fileUnread) return SpellsFileUnread;
  // Breaks become blanks before the trim, so a name of tabs alone ends up empty and is refused
  // below.
  const std::string Named = trimSpaces(blankedBreaks(Name));
  if (Named.empty()) return "Type the spell's name.";
  const int64_t Limit = spellsLimit(Gnosis);
  // At Gnosis 3 the limit is 6: a sixth spell goes in while 5 are kept, a seventh is refused. The
  // test is not for equality because the list can already be above the limit, as when Gnosis has
  // dropped.
  if (static_cast<int64_t>(spellsKept(Spells)) >= Limit)
    return "Gnosis " + std::to_string(std::max(Gnosis, 0)) + " lets you keep " + std::to_string(Limit) +
           " spells: relinquish one first.";
  Spells.append({true, Named, std::clamp(Potency, LeastPotency, MostPotency), OnYou});
  return std::string();
}

std::string relinquishSpell(KeptSpells& Spells, size_t Index) {
  if (Spells.fileUnread) return SpellsFileUnread;
  // Index counts all lines, those that are no spell included, so it is not held against
  // spellsKept.
  if (Index >= Spells.lines().size()) return "Select the spell to relinquish.";
  Spells.removeAt(Index);
  return std::string();
}
