#include "dice/roll_pool.h"

#include "model/sheet.h"

#include <string>

namespace {

// Summed wide: ratings read from a file can be any 32-bit value, and three
// of them plus a modifier must not overflow.
using Dice = int64_t;

// Appends "+Label(n)" or, for the first part, "Label(n)", where n is the
// rating's dice or "ERR" for a key that names no rating.
void appendRatingPart(std::string& Text, Dice& Pool, const std::string& Key, const char* Joint) {
  Text += Joint;
  Text += Key;
  Text += '(';
  const auto Found = ratings.find(Key);
  if (Found == ratings.end()) {
    Text += "ERR";
  } else {
    const int32_t Value = Found->second.diceValue();
    Pool += Value;
    Text += std::to_string(Value);
  }
  Text += ')';
}

// Whether the sheet marks the rote's skill as one of the caster's rote skills.
bool isMarkedRoteSkill(const std::string& Skill) {
  if (Skill == NoSkill) return false;
  const auto Mark = flags.find("Rote:" + Skill);
  return Mark != flags.end() && Mark->second.value;
}

}  // namespace

RollPool workOutPool(const Rote& Cast, int32_t Modifier, const CastChoices& Choices) {
  RollPool Result;
  std::string& Text = Result.text;
  Text = Cast.name + "(" + std::to_string(Cast.dots) + ") ";
  Dice Pool = 0;
  appendRatingPart(Text, Pool, Cast.attribute, "");
  if (Cast.skill != NoSkill) appendRatingPart(Text, Pool, Cast.skill, "+");
  appendRatingPart(Text, Pool, Cast.arcanum, "+");
  if (Choices.roteSkill && isMarkedRoteSkill(Cast.skill)) {
    Text += "+RoteSkill(1)";
    Pool += 1;
  }
  if (Modifier != 0) {
    Text += "+Modifier(" + std::to_string(Modifier) + ")";
    Pool += Modifier;
  }
  if (Choices.chanceDie && Pool < 1) {
    Result.target = 10;
    // 9-again and 8-again do not apply to a chance die.
    Result.again = Choices.again == AgainRule::None ? AgainRule::None : AgainRule::Ten;
    return Result;
  }
  Result.dice = Pool < 1 ? 1 : Pool;
  Result.again = Choices.again;
  return Result;
}

RollPool paradoxRollPool(const Rote& Spell, int64_t Dice) {
  RollPool Result;
  Result.text = "Paradox(" + std::to_string(Dice) + ") " + Spell.name + "(" +
                std::to_string(Spell.dots) + ")";
  if (Dice < 1)
    Result.target = 10;
  else
    Result.dice = Dice;
  return Result;
}
