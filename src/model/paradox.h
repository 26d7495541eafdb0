// The Paradox pool of a vulgar spell by the first edition's rules: a base
// from Gnosis, then the dice the scene and the casting add or take away,
// and the Mana a mage may spend to take dice away.
#pragma once

#include "model/rote.h"

#include <cstdint>
#include <string>
#include <vector>

// The Paradox rolls this character has made in the scene. Never saved: the
// Rotes window begins a scene each time it opens.
extern int32_t paradoxRollsInScene;

// What the pool is worked out from.
struct ParadoxCast {
  // The sheet's Gnosis.
  int32_t gnosis = 0;
  // Paradox rolls this character has made in the scene already.
  int32_t earlierRolls = 0;
  bool sleepersWatch = false;
  bool asRote = false;
  bool magicalTool = false;
  int32_t manaSpent = 0;
};

// One part of the pool after the base, named as the Rotes window shows it.
struct ParadoxPart {
  const char* name;
  int64_t dice;
  // "earlier 1" tells how many rolls; the others show their sign: "Sleepers +2".
  bool signShown;
};

struct ParadoxPool {
  int32_t base = 1;
  // The parts that apply, in the rules' order.
  std::vector<ParadoxPart> parts;
  // The base and the parts; 0 or less rolls as a chance die.
  int64_t dice = 1;
};

// The base is 1, 1, 2, 2, 3, 3, 4, 4, 5, 5 dice at Gnosis 1 to 10; Gnosis
// below 1 counts as 1 and above 10 as 10.
ParadoxPool paradoxPool(const ParadoxCast& Cast);

// "Paradox 3: Gnosis 5 (3), earlier 1, Sleepers +2, rote -1, tool -1, Mana -1",
// with only the parts that apply after the base.
std::string describeParadox(const ParadoxCast& Cast);

// Whether the rote is cast as a rote: a Gnosis rote is an improvised spell.
bool castsAsRote(const Rote& Spell);

// The Mana the player typed to spend: blanks around a whole number are
// allowed, and no number at all (empty or blanks) is 0. A number too large for the sheet is held at the
// most a rating holds.
struct ManaToSpend {
  // The number typed, even one the sheet cannot pay; 0 for other text.
  int32_t mana = 0;
  // Why it cannot be spent, or empty when it can: at most the sheet's Mana
  // and the mana per turn of its Gnosis.
  std::string refusal;
};
ManaToSpend readManaToSpend(const std::string& Text, int32_t SheetMana, int32_t Gnosis);
