/*
 * Builds a Paradox pool from a base set by Gnosis and a table of rules run over the cast, and
 * words it as one line. describeParadox takes its figures from paradoxPool, so the total and the
 * listed parts agree. Typed Mana is checked on its own, and a refusal comes back as text beside
 * the number. The scene's roll count is only defined here: the pool reads earlier rolls from the
 * cast.
 */
#include "model/paradox.h"

#include "model/derived_traits.h"
#include "model/numbers.h"
#include "model/text.h"

#include <algorithm>
#include <limits>

int32_t paradoxRollsInScene = 0;

namespace {

constexpr int32_t BaseByGnosis[] = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5};

struct ParadoxRule {
  const char* name;
  bool signShown;
  // The rule's dice for the cast; 0 where it does not apply.
  int64_t (*dice)(const ParadoxCast&);
};

// The order here is the order of the parts in the pool and its text.
const ParadoxRule Rules[] = {
    {"earlier", false, [](const ParadoxCast& C) -> int64_t { return C.earlierRolls; }},
    {"Sleepers", true, [](const ParadoxCast& C) -> int64_t { return C.sleepersWatch ? 2 : 0; }},
    {"rote", true, [](const ParadoxCast& C) -> int64_t { return C.asRote ? -1 : 0; }},
    {"tool", true, [](const ParadoxCast& C) -> int64_t { return C.magicalTool ? -1 : 0; }},
    {"Mana", true, [](const ParadoxCast& C) -> int64_t { return -int64_t{C.manaSpent}; }},
};

}  // namespace

ParadoxPool paradoxPool(const ParadoxCast& Cast) {
  ParadoxPool Pool;
  // Gnosis 0 takes index 0 and Gnosis 12 index 9, so the lookup stays inside the ten entries.
  Pool.base = BaseByGnosis[std::clamp<int32_t>(Cast.gnosis, 1, 10) - 1];
  Pool.dice = Pool.base;
  for (const ParadoxRule& Rule : Rules) {
    const int64_t Dice = Rule.dice(Cast);
    if (Dice == 0) continue;
    Pool.parts.push_back({Rule.name, Dice, Rule.signShown});
    Pool.dice += Dice;
  }
  return Pool;
}

std::string describeParadox(const ParadoxCast& Cast) {
  const ParadoxPool Pool = paradoxPool(Cast);
  // Gnosis is shown as given, not clamped: 12 reads "Gnosis 12 (5)".
  std::string Text = "Paradox " + std::to_string(Pool.dice) + ": Gnosis " +
                     std::to_string(Cast.gnosis) + " (" + std::to_string(Pool.base) + ")";
  for (const ParadoxPart& Part : Pool.parts)
    Text += std::string(", ") + Part.name + " " +
            (Part.signShown ? signedNumber(Part.dice) : std::to_string(Part.dice));
  return Text;
}

bool castsAsRote(const Rote& Spell) { return Spell.attribute != "Gnosis"; }

ManaToSpend readManaToSpend(const std::string& Text, int32_t SheetMana, int32_t Gnosis) {
  ManaToSpend Spend;
  const std::string Number = trimSpaces(Text);
  if (Number.empty()) return Spend;
  // A count has no sign; one past any sheet's Mana is held at the most.
  const std::optional<int64_t> Typed = readTypedNumber(Number, TypedSign::Refused);
  if (!Typed) {
    Spend.refusal = "Type the Mana to spend as a whole number.";
    return Spend;
  }
  // The limit is applied in 64 bits, before the cast could change the number.
  Spend.mana = static_cast<int32_t>(std::min<int64_t>(*Typed, std::numeric_limits<int32_t>::max()));
  // A file's Mana below 0 shows, and pays, as none.
  const int32_t OnSheet = std::max(SheetMana, 0);
  const int32_t PerTurn = manaPerTurn(Gnosis);
  // The sheet is tested first, so a number over both limits gets the sheet's message.
  if (Spend.mana > OnSheet)
    Spend.refusal = "Only " + std::to_string(OnSheet) + " Mana on the sheet.";
  else if (Spend.mana > PerTurn)
    Spend.refusal = "At most " + std::to_string(PerTurn) + " Mana a turn at Gnosis " +
                    std::to_string(Gnosis) + ".";
  return Spend;
}
