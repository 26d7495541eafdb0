#include "dice/roll_tables.h"

#include "model/numbers.h"
#include "platform/window.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

// The face from which a die is rolled again; 0 for none.
int againFace(AgainRule Again) {
  switch (Again) {
    case AgainRule::Ten: return 10;
    case AgainRule::Nine: return 9;
    case AgainRule::Eight: return 8;
    case AgainRule::None: break;
  }
  return 0;
}

// A character the table would read as dice or as a command, and the
// harmless text that stands in for it.
struct Replacement {
  char from;
  const char* to;
};

// The player's own text with each such character replaced. In a double-byte
// code page the second byte of a character can be "[" or "!", so the walk
// steps over whole characters; a lead byte cut off at the end stays.
std::string withReplaced(const std::string& Text, std::initializer_list<Replacement> Replacements) {
  std::string Result;
  Result.reserve(Text.size());
  for (size_t At = 0; At < Text.size(); ++At) {
    const char Each = Text[At];
    if (platform::isLeadByte(Each) && At + 1 < Text.size()) {
      Result.append(Text, At++, 2);
      continue;
    }
    const auto Found = std::find_if(Replacements.begin(), Replacements.end(),
                                    [Each](const Replacement& R) { return R.from == Each; });
    if (Found == Replacements.end())
      Result += Each;
    else
      Result += Found->to;
  }
  return Result;
}

// One die plus Added, summed, as all three tables write it: "1d10+6".
std::string addedDice(int64_t Added) { return "1d10" + signedNumber(Added); }

}  // namespace

std::string formatOpenRpg(const RollPool& Pool) {
  if (Pool.added) return Pool.text + " [" + addedDice(*Pool.added) + "]";
  const int Face = againFace(Pool.again);
  const std::string Open = Face ? ".open(" + std::to_string(Face) + ")" : "";
  return Pool.text + " [" + std::to_string(Pool.dice) + "d10" + Open + ".vs(" +
         std::to_string(Pool.target) + ")]";
}

std::string formatRoll20(const RollPool& Pool) {
  // Roll20 rolls whatever is in [[ ]], and anywhere in a message it fills
  // in @{ }, %{ }, ?{ } and &{ } and runs a #macro.
  std::string Text = withReplaced(
      Pool.text, {{'[', "("}, {']', ")"}, {'{', "("}, {'}', ")"}, {'#', "No."}});
  // A message that starts with "/" is a chat command (a whisper, an emote),
  // one that starts with "!" a script's command, shown to nobody.
  const size_t First = Text.find_first_not_of(' ');
  if (First != std::string::npos && (Text[First] == '/' || Text[First] == '!')) Text[First] = '.';
  if (Pool.added) return Text + " [[" + addedDice(*Pool.added) + "]]";
  // "!" alone explodes on the highest face; the braces make the > a count
  // of successes rather than a sum.
  const int Face = againFace(Pool.again);
  const std::string Explode = Face == 10 ? "!" : Face ? "!>" + std::to_string(Face) : "";
  return Text + " [[{" + std::to_string(Pool.dice) + "d10" + Explode + "}>" +
         std::to_string(Pool.target) + "]]";
}

std::string formatDiceMaiden(const RollPool& Pool) {
  // A comment starts at the first "!", and ";" would split the message
  // into several rolls.
  const std::string Text = withReplaced(Pool.text, {{'!', "."}, {';', ","}});
  if (Pool.added) return addedDice(*Pool.added) + " ! " + Text;
  // ie rolls again without limit.
  const int Face = againFace(Pool.again);
  const std::string Explode = Face ? " ie" + std::to_string(Face) : "";
  return std::to_string(Pool.dice) + "d10" + Explode + " t" + std::to_string(Pool.target) +
         " ! " + Text;
}

const std::vector<RollForm>& rollForms() {
  static const std::vector<RollForm> Forms = {
      {RollTable::OpenRpg, rollTableName(RollTable::OpenRpg), formatOpenRpg, true,
       "On the clipboard"},
      {RollTable::Roll20, rollTableName(RollTable::Roll20), formatRoll20, false,
       "On the clipboard: paste it into Roll20's chat"},
      {RollTable::DiceMaiden, rollTableName(RollTable::DiceMaiden), formatDiceMaiden, false,
       "On the clipboard: type /roll in Discord and paste it"},
  };
  return Forms;
}

const RollForm& rollForm(RollTable Table) {
  const auto& Forms = rollForms();
  const auto Found = std::find_if(Forms.begin(), Forms.end(),
                                  [Table](const RollForm& Form) { return Form.table == Table; });
  return Found != Forms.end() ? *Found : Forms.front();
}
