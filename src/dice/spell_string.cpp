#include "dice/spell_string.h"

#include "model/sheet.h"

#include <string>

namespace {

// The pool is summed wide: ratings read from a file can be any 32-bit value,
// and three of them plus a modifier must not overflow.
using Pool = int64_t;

// Appends "+Label(n)" or, for the first part, "Label(n)", where n is the
// rating's dice or "ERR" for a key that names no rating.
void appendRatingPart(std::string& Text, Pool& Dice, const std::string& Key,
                      const char* Joint) {
  Text += Joint;
  Text += Key;
  Text += '(';
  const auto Found = ratings.find(Key);
  if (Found == ratings.end()) {
    Text += "ERR";
  } else {
    const int32_t Value = Found->second.diceValue();
    Dice += Value;
    Text += std::to_string(Value);
  }
  Text += ')';
}

// The bracket's roll-again part: open(n) rolls again the dice showing n or more.
std::string openPart(AgainRule Again) {
  switch (Again) {
    case AgainRule::Ten: return ".open(10)";
    case AgainRule::Nine: return ".open(9)";
    case AgainRule::Eight: return ".open(8)";
    case AgainRule::None: break;
  }
  return "";
}

}  // namespace

std::string buildSpellString(const Rote& Cast, int32_t Modifier, AgainRule Again,
                             bool ChanceDie) {
  std::string Text = Cast.name + "(" + std::to_string(Cast.dots) + ") ";
  Pool Dice = 0;
  appendRatingPart(Text, Dice, Cast.attribute, "");
  if (Cast.skill != NoSkill) appendRatingPart(Text, Dice, Cast.skill, "+");
  appendRatingPart(Text, Dice, Cast.arcanum, "+");
  if (Modifier != 0) {
    Text += "+Modifier(" + std::to_string(Modifier) + ")";
    Dice += Modifier;
  }
  if (ChanceDie && Dice < 1) {
    // 9-again and 8-again do not apply to a chance die.
    const AgainRule ChanceAgain = Again == AgainRule::None ? AgainRule::None : AgainRule::Ten;
    return Text + " [1d10" + openPart(ChanceAgain) + ".vs(10)]";
  }
  if (Dice < 1) Dice = 1;
  return Text + " [" + std::to_string(Dice) + "d10" + openPart(Again) + ".vs(8)]";
}
