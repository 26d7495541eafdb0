/*
 * Turns ratings into a RollPool in two steps: the add functions grow a PoolParts, its text and its
 * sum together, and rollOfParts then settles how many dice are rolled and against which target.
 * The floor of one die is applied only there, so every part must be added before it. A Paradox
 * roll is given its dice and skips the parts.
 */
#include "dice/roll_pool.h"

#include <string>

namespace {

// Whether the sheet marks the rote's skill as one of the caster's rote skills.
bool isMarkedRoteSkill(const std::string& Skill) {
  if (Skill == NoSkill) return false;
  // A skill without an entry in the flags counts as unmarked.
  const auto Mark = flags.find("Rote:" + Skill);
  return Mark != flags.end() && Mark->second.value;
}

}  // namespace

void addPart(PoolParts& Parts, const std::string& Label, int64_t Dice) {
  if (!Parts.text.empty()) Parts.text += '+';
  Parts.text += Label + "(" + std::to_string(Dice) + ")";
  Parts.dice += Dice;
}

void addRatingPart(PoolParts& Parts, const RatingTable& Ratings, const std::string& Key) {
  const auto Found = Ratings.find(Key);
  if (Found != Ratings.end()) return addPart(Parts, Key, Found->second.diceValue());
  // An unknown key shows in the text but leaves the sum alone: after Wits(3) the pool stays at 3.
  if (!Parts.text.empty()) Parts.text += '+';
  Parts.text += Key + "(ERR)";
}

void addTerms(PoolParts& Parts, const std::vector<PoolTerm>& Terms) {
  for (const PoolTerm& Term : Terms)
    if (Term.dice != 0) addPart(Parts, Term.label, Term.dice);
}

RollPool rollOfParts(const std::string& Before, const PoolParts& Parts, const CastChoices& Choices) {
  RollPool Result;
  Result.text = Before + Parts.text;
  // Ratings of 2, -3 and 0 sum to -1: as a chance die the pool keeps its default of one die and
  // needs a 10, otherwise it is raised to one die at the default target of 8.
  if (Choices.chanceDie && Parts.dice < 1) {
    Result.target = 10;
    // 9-again and 8-again do not apply to a chance die.
    Result.again = Choices.again == AgainRule::None ? AgainRule::None : AgainRule::Ten;
    return Result;
  }
  Result.dice = Parts.dice < 1 ? 1 : Parts.dice;
  Result.again = Choices.again;
  return Result;
}

RollPool workOutPool(const Rote& Cast, int32_t Modifier, const CastChoices& Choices, int32_t Wounds,
                     int32_t Tolerance) {
  PoolParts Parts;
  addRatingPart(Parts, ratings, Cast.attribute);
  if (Cast.skill != NoSkill) addRatingPart(Parts, ratings, Cast.skill);
  addRatingPart(Parts, ratings, Cast.arcanum);
  if (Choices.roteSkill && isMarkedRoteSkill(Cast.skill)) addPart(Parts, "RoteSkill", 1);
  addTerms(Parts, {{"Wounds", Wounds}, {"Tolerance", Tolerance}, {"Modifier", Modifier}});
  return rollOfParts(Cast.name + "(" + std::to_string(Cast.dots) + ") ", Parts, Choices);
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
