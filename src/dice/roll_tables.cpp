#include "dice/roll_tables.h"

#include <algorithm>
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

// The player's own text with each character the table would read as dice
// or as a command replaced.
std::string withReplaced(std::string Text, const std::string& From, const std::string& To) {
  for (char& Each : Text) {
    const size_t At = From.find(Each);
    if (At != std::string::npos) Each = To[At];
  }
  return Text;
}

}  // namespace

std::string formatOpenRpg(const RollPool& Pool) {
  const int Face = againFace(Pool.again);
  const std::string Open = Face ? ".open(" + std::to_string(Face) + ")" : "";
  return Pool.text + " [" + std::to_string(Pool.dice) + "d10" + Open + ".vs(" +
         std::to_string(Pool.target) + ")]";
}

std::string formatRoll20(const RollPool& Pool) {
  // "!" alone explodes on the highest face; the braces make the > a count
  // of successes rather than a sum.
  const int Face = againFace(Pool.again);
  const std::string Explode = Face == 10 ? "!" : Face ? "!>" + std::to_string(Face) : "";
  return withReplaced(Pool.text, "[]", "()") + " [[{" + std::to_string(Pool.dice) + "d10" +
         Explode + "}>" + std::to_string(Pool.target) + "]]";
}

std::string formatDiceMaiden(const RollPool& Pool) {
  // ie rolls again without limit; a comment starts at the first "!", and
  // ";" would split the message into several rolls.
  const int Face = againFace(Pool.again);
  const std::string Explode = Face ? " ie" + std::to_string(Face) : "";
  return std::to_string(Pool.dice) + "d10" + Explode + " t" + std::to_string(Pool.target) +
         " ! " + withReplaced(Pool.text, "!;", ".,");
}

const std::vector<RollForm>& rollForms() {
  static const std::vector<RollForm> Forms = {
      {RollTable::OpenRpg, "OpenRPG", formatOpenRpg, true, "On the clipboard"},
      {RollTable::Roll20, "Roll20", formatRoll20, false,
       "On the clipboard: paste it into Roll20's chat"},
      {RollTable::DiceMaiden, "Dice Maiden", formatDiceMaiden, false,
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

std::optional<RollTable> rollTableNamed(const std::string& Name) {
  for (const RollForm& Form : rollForms())
    if (Name == Form.name) return Form.table;
  return std::nullopt;
}
