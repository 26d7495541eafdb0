/*
 * Maps the two casting choices to text values in one section of the player's settings and back,
 * through the platform's readSetting and writeSetting.
 */
#include "files/player_settings.h"

#include "platform/system.h"

#include <string>

namespace {

constexpr const char* Section = "Cast";
constexpr const char* TableKey = "Table";
constexpr const char* RoteSkillKey = "RoteSkill";

}  // namespace

void readPlayerSettings(CastChoices& Choices) {
  Choices.table =
      rollTableNamed(platform::readSetting(Section, TableKey)).value_or(RollTable::OpenRpg);
  // Only an exact "1" ticks the box, so the "0" written below and any other value leave it
  // unticked.
  Choices.roteSkill = platform::readSetting(Section, RoteSkillKey) == "1";
}

bool writePlayerSettings(const CastChoices& Choices) {
  // Both are written whatever became of the first.
  const bool TableWritten = platform::writeSetting(Section, TableKey, rollTableName(Choices.table));
  const bool RoteSkillWritten =
      platform::writeSetting(Section, RoteSkillKey, Choices.roteSkill ? "1" : "0");
  return TableWritten && RoteSkillWritten;
}
