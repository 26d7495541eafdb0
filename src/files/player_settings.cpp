/*
 * Keeps the casting choices as short texts, each under its own key in one section of the player's
 * settings. Reading turns a text it does not know into a default, and both directions of the again
 * rule go through one table, so that what is written can be read back.
 */
#include "files/player_settings.h"

#include "platform/system.h"

#include <string>

namespace {

constexpr const char* Section = "Cast";
constexpr const char* TableKey = "Table";
constexpr const char* RoteSkillKey = "RoteSkill";
constexpr const char* AgainKey = "Again";
constexpr const char* ChanceDieKey = "ChanceDie";

struct AgainName {
  AgainRule rule;
  const char* name;
};

// againName falls back to the first row and againNamed to Ten, so the row of Ten has to stay first
// for the two to agree.
constexpr AgainName AgainNames[] = {
    {AgainRule::Ten, "10"}, {AgainRule::Nine, "9"}, {AgainRule::Eight, "8"}, {AgainRule::None, "None"}};

AgainRule againNamed(const std::string& Name) {
  for (const AgainName& Each : AgainNames)
    if (Name == Each.name) return Each.rule;
  return AgainRule::Ten;
}

const char* againName(AgainRule Rule) {
  for (const AgainName& Each : AgainNames)
    if (Rule == Each.rule) return Each.name;
  return AgainNames[0].name;
}

}  // namespace

void readPlayerSettings(CastChoices& Choices) {
  Choices.table =
      rollTableNamed(platform::readSetting(Section, TableKey)).value_or(RollTable::OpenRpg);
  Choices.roteSkill = platform::readSetting(Section, RoteSkillKey) == "1";
  Choices.again = againNamed(platform::readSetting(Section, AgainKey));
  Choices.chanceDie = platform::readSetting(Section, ChanceDieKey) == "1";
}

bool writePlayerSettings(const CastChoices& Choices) {
  // Each is written whatever became of those before.
  bool Written = platform::writeSetting(Section, TableKey, rollTableName(Choices.table));
  // Unlike &&, this evaluates its right side even when Written is already false, and a later
  // success cannot make it true again.
  Written &= platform::writeSetting(Section, RoteSkillKey, Choices.roteSkill ? "1" : "0");
  Written &= platform::writeSetting(Section, AgainKey, againName(Choices.again));
  Written &= platform::writeSetting(Section, ChanceDieKey, Choices.chanceDie ? "1" : "0");
  return Written;
}
