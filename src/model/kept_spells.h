// The spells a mage keeps going: how many Gnosis lets her control, and the
// toll that the spells on her beyond her Stamina take from each casting.
#pragma once

#include "model/filed_lines.h"
#include "model/sheet.h"

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int32_t LeastPotency = 1;
constexpr int32_t MostPotency = 10;

// One line of the spells file: a spell kept, or a line that is none, kept
// as its bytes and counted as no spell.
struct KeptSpell {
  bool isSpell = true;
  // For a kept line, all of its bytes.
  std::string name;
  int32_t potency = LeastPotency;
  // On the mage herself, rather than on another.
  bool onYou = false;

  bool operator==(const KeptSpell& Other) const;
  bool operator!=(const KeptSpell& Other) const { return !(*this == Other); }
};

using KeptSpells = FiledLines<KeptSpell>;

// The spells of the program-wide character.
extern KeptSpells keptSpells;

// How many spells a mage of this Gnosis keeps under control: Gnosis + 3,
// a Gnosis below 0 counting as 0.
int64_t spellsLimit(int32_t Gnosis);
// The spells kept and those of them on the mage; kept lines are neither.
size_t spellsKept(const KeptSpells& Spells);
size_t spellsOnYou(const KeptSpells& Spells);
// The dice each casting loses: one for every spell on the mage beyond her
// Stamina, so 0 or less.
int32_t castingToll(size_t OnYou, int32_t Stamina);
// The same of the sheet's Stamina and the character's spells.
int32_t sheetCastingToll(const RatingTable& Ratings, const KeptSpells& Spells);

// "Kept 4 of 6 (Gnosis 3 + 3). On you: 3 of Stamina 2, -1 to every casting.",
// or with no toll "... On you: 2 of Stamina 2."
std::string spellsCountLine(const KeptSpells& Spells, int32_t Gnosis, int32_t Stamina);

// The line of the window's list: "Shield, Potency 2, on you" ("on another");
// a kept line as it is.
std::string spellListLine(const KeptSpell& Spell);

// Keep: adds the spell at the end, its name with each TAB, CR or LF a blank.
// Answers why nothing was added, or empty: "Type the spell's name." for a
// name of blanks alone, "Gnosis 3 lets you keep 6 spells: relinquish one
// first." when the limit is reached, and while the spells file is unread,
// SpellsFileUnread.
std::string keepSpell(KeptSpells& Spells, const std::string& Name, int32_t Potency, bool OnYou,
                      int32_t Gnosis);
// Relinquish: removes the line at Index; an index past the end (none
// selected) is refused with "Select the spell to relinquish.".
std::string relinquishSpell(KeptSpells& Spells, size_t Index);

// What a Load says of a spells file that is there but does not open, and
// what Keep and Relinquish are refused with until a Load reads it.
constexpr const char* SpellsFileUnread = "The spells file could not be read; it is left as it is.";
