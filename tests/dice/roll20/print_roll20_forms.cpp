// Prints the Roll20 form of a set of casts, Paradox rolls and rolls from
// the sheet, one
// "name<TAB>form" a line, for
// roll20_parser.test.mjs to roll with a real parser of Roll20's dice.
#include "dice/roll_expression.h"
#include "dice/sheet_roll.h"
#include "model/cast_choices.h"
#include "model/sheet.h"
#include "support/test_rotes.h"

#include <cstdint>
#include <iostream>
#include <string>

namespace {

void print(const char* Name, const Rote& Cast, AgainRule Again, bool ChanceDie) {
  CastChoices Choices;
  Choices.again = Again;
  Choices.chanceDie = ChanceDie;
  Choices.table = RollTable::Roll20;
  std::cout << Name << '\t' << buildCast(Cast, 0, Choices) << '\n';
}

void printCast(const char* Name, const Rote& Cast, int32_t Wounds, int32_t Tolerance = 0) {
  CastChoices Choices;
  Choices.table = RollTable::Roll20;
  std::cout << Name << '\t' << buildCast(Cast, 0, Choices, Wounds, Tolerance) << '\n';
}

void printSheetRoll(const char* Name, RollAsked Asked) {
  Asked.choices.table = RollTable::Roll20;
  std::cout << Name << '\t' << workOutSheetRoll(Asked, ratings, textFields, flags).text << '\n';
}

void printParadox(const char* Name, const Rote& Spell, int64_t Dice) {
  std::cout << Name << '\t' << buildParadoxCast(Spell, Dice, RollTable::Roll20) << '\n';
}

}  // namespace

int main() {
  buildSheetFields(ratings, textFields, flags);
  for (const auto& [Key, Value] :
       {std::pair{"Intelligence", 3}, {"Occult", 1}, {"Forces", 2}, {"Gnosis", 3}})
    ratings.at(Key).value = Value;

  // Six dice; Science untrained is -3, so Weak is below one die; the
  // player's brackets must not open or close a roll of their own.
  const Rote Ward = roteAsGiven(2, "Ward", "Intelligence", "Occult", "Forces");
  const Rote Weak = roteAsGiven(1, "Weak", "Wits", "Science", "Mind");
  const Rote Begone = roteAsGiven(1, "Begone! [x]; now", "Gnosis", NoSkill, "Prime");
  const Rote Hex = roteAsGiven(1, "Hex [[1d10]] ]]", "Gnosis", NoSkill, "Prime");
  // Nor may it be a chat or script command, or call anything; the notes
  // stay out of the roll.
  const Rote Whisper = roteAsGiven(1, " /w gm Hush", "Gnosis", NoSkill, "Prime");
  const Rote Script = roteAsGiven(1, "!Begone", "Gnosis", NoSkill, "Prime");
  Rote Calls = roteAsGiven(1, "?{Bonus|0} @{Mage|Gnosis} %{Mage|Ward} &{template:default} #Hex",
                           "Gnosis", NoSkill, "Prime");
  Calls.notes = "[[9d10]] /w gm";

  print("pool-ten", Ward, AgainRule::Ten, false);
  print("pool-nine", Ward, AgainRule::Nine, false);
  print("pool-eight", Ward, AgainRule::Eight, false);
  print("pool-none", Ward, AgainRule::None, false);
  print("raised-ten", Weak, AgainRule::Ten, false);
  print("raised-nine", Weak, AgainRule::Nine, false);
  print("raised-eight", Weak, AgainRule::Eight, false);
  print("raised-none", Weak, AgainRule::None, false);
  print("chance-ten", Weak, AgainRule::Ten, true);
  print("chance-nine", Weak, AgainRule::Nine, true);
  print("chance-eight", Weak, AgainRule::Eight, true);
  print("chance-none", Weak, AgainRule::None, true);
  print("text-brackets", Begone, AgainRule::Ten, false);
  print("text-inline-roll", Hex, AgainRule::Nine, false);
  print("text-chat-command", Whisper, AgainRule::Ten, false);
  print("text-script-command", Script, AgainRule::Nine, false);
  print("text-calls", Calls, AgainRule::Eight, false);
  // Paradox of three dice, and of 0 and -2, which roll a chance die; the
  // name's calls and command stay harmless after "Paradox(n)".
  printParadox("paradox-pool", Ward, 3);
  printParadox("paradox-chance", Ward, 0);
  printParadox("paradox-below", Ward, -2);
  printParadox("paradox-text", Calls, 2);
  printParadox("paradox-command", Script, 1);
  // A wounded cast: six dice less two.
  printCast("cast-wounded", Ward, -2);
  // Less one more for a spell kept beyond Stamina.
  printCast("cast-burdened", Ward, -2, -1);

  // Rolls from the sheet, Health 1 of 7: Wits 3 + Composure 2 + Willpower 3
  // - 2 for wounds; Science untrained at -3 with the chance die; Initiative
  // from its box and from Dexterity 2 + Composure 2; a name that would
  // open a roll of its own or call something.
  for (const auto& [Key, Value] : {std::pair{"Wits", 3}, {"Composure", 2}, {"Dexterity", 2},
                                   {"WillpowerCurrent", 1}, {"HealMax", 7}, {"HealthCurrent", 1}})
    ratings.at(Key).value = Value;
  RollAsked Spot;
  Spot.common = CommonRoll::Perception;
  Spot.traits = commonRollPicks(CommonRoll::Perception);
  Spot.willpower = Spot.wounds = true;
  printSheetRoll("sheet-pool", Spot);
  Spot.name = "!Spot [[9d10]] @{Mage|Wits} #tail";
  Spot.choices.again = AgainRule::Eight;
  printSheetRoll("sheet-name", Spot);
  RollAsked Unskilled;
  Unskilled.traits = {"Science", "", ""};
  Unskilled.choices.chanceDie = true;
  printSheetRoll("sheet-chance", Unskilled);
  RollAsked Initiative;
  Initiative.common = CommonRoll::Initiative;
  printSheetRoll("initiative-traits", Initiative);
  textFields.at("Initiative_Mod").text = "6";
  printSheetRoll("initiative-mod", Initiative);
  Initiative.modifier = -9;
  Initiative.name = "/w gm [[x]]";
  printSheetRoll("initiative-below", Initiative);
  // An improvised Forces spell at Potency 3 on 2 subjects, one spell kept
  // beyond Stamina and a Modifier of +6: 3 + 2 - 4 - 2 - 1 + 6 dice; at
  // Potency 4 with no Modifier, a chance die. An Obrimos pays no Mana for it.
  textFields.at("Path").text = "Obrimos";
  RollAsked Spell;
  Spell.common = CommonRoll::ImprovisedSpell;
  Spell.traits = commonRollPicks(CommonRoll::ImprovisedSpell);
  Spell.traits[1] = "Forces";
  Spell.factors = {2, 0, 1, 0};
  Spell.tolerance = -1;
  Spell.modifier = 6;
  Spell.name = "Bolt [[1d10]] #x";
  printSheetRoll("spell-factors", Spell);
  Spell.factors = {3, 0, 0, 0};
  Spell.modifier = 0;
  Spell.choices.chanceDie = true;
  printSheetRoll("spell-chance", Spell);
  return std::cout.good() ? 0 : 1;
}
