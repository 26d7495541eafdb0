#include "model/sheet.h"

#include "ui/control_ids.h"

#include <cstdint>

RatingTable ratings;
FlagTable flags;
TextFieldTable textFields;
NotesField notesField("Notes", nullptr, IDC_NOTES_TEXT);
RoteTable rotes;

namespace {

struct TextRow {
  const char* tableKey;
  int32_t id;
};

struct RatingRow {
  const char* tableKey;
  const char* key;
  int32_t firstId;
  int32_t lastId;
  int32_t unskilledPenalty;
};

struct FlagRow {
  const char* tableKey;
  const char* key;
  int32_t id;
};

constexpr int32_t Mental = -3;
constexpr int32_t Physical = -1;
constexpr int32_t Social = -1;

#define RUN(Name) Name##_FIRST, Name##_LAST

const TextRow TextRows[] = {
    {"Name", IDC_IDENTITY_NAME},
    {"Player", IDC_IDENTITY_PLAYER},
    {"Chronicle", IDC_IDENTITY_CHRONICLE},
    {"Concept", IDC_IDENTITY_CONCEPT},
    {"Virtue", IDC_IDENTITY_VIRTUE},
    {"Vice", IDC_IDENTITY_VICE},
    {"Path", IDC_IDENTITY_PATH},
    {"Order", IDC_IDENTITY_ORDER},
    {"Cabal", IDC_IDENTITY_CABAL},
    {"Merits1", IDC_MERIT1_NAME},
    {"Merits2", IDC_MERIT2_NAME},
    {"Merits3", IDC_MERIT3_NAME},
    {"Merits4", IDC_MERIT4_NAME},
    {"Merits5", IDC_MERIT5_NAME},
    {"Merits6", IDC_MERIT6_NAME},
    {"Merits7", IDC_MERIT7_NAME},
    {"Merits8", IDC_MERIT8_NAME},
    {"Flaws1", IDC_FLAW1},
    {"Flaws2", IDC_FLAW2},
    {"Flaws3", IDC_FLAW3},
    {"Size", IDC_TRAIT_SIZE},
    {"Defense", IDC_TRAIT_DEFENSE},
    {"Initiative_Mod", IDC_TRAIT_INITIATIVE_MOD},
    {"Speed", IDC_TRAIT_SPEED},
    {"Experience", IDC_TRAIT_EXPERIENCE},
    {"WisdomText1", IDC_WISDOM_TEXT_FIRST},
    {"WisdomText2", IDC_WISDOM_TEXT_FIRST + 1},
    {"WisdomText3", IDC_WISDOM_TEXT_FIRST + 2},
    {"WisdomText4", IDC_WISDOM_TEXT_FIRST + 3},
    {"WisdomText5", IDC_WISDOM_TEXT_FIRST + 4},
    {"WisdomText6", IDC_WISDOM_TEXT_FIRST + 5},
    {"WisdomText7", IDC_WISDOM_TEXT_FIRST + 6},
    {"WisdomText8", IDC_WISDOM_TEXT_FIRST + 7},
    {"WisdomText9", IDC_WISDOM_TEXT_FIRST + 8},
    {"WisdomText10", IDC_WISDOM_TEXT_LAST},
    {"ArmorType", IDC_ARMOR_TYPE},
    {"ArmorPoints", IDC_ARMOR_POINTS},
    {"ProtSpellName1", IDC_PROTSPELL_NAME1},
    {"ProtSpellName2", IDC_PROTSPELL_NAME2},
    {"ProtSpellPoints1", IDC_PROTSPELL_POINTS1},
    {"ProtSpellPoints2", IDC_PROTSPELL_POINTS2},
};

const RatingRow RatingRows[] = {
    {"Intelligence", "Intelligence", RUN(IDC_ATTR_INTELLIGENCE), 0},
    {"Wits", "Wits", RUN(IDC_ATTR_WITS), 0},
    {"Resolve", "Resolve", RUN(IDC_ATTR_RESOLVE), 0},
    {"Strength", "Strength", RUN(IDC_ATTR_STRENGTH), 0},
    {"Dexterity", "Dexterity", RUN(IDC_ATTR_DEXTERITY), 0},
    {"Stamina", "Stamina", RUN(IDC_ATTR_STAMINA), 0},
    {"Presence", "Presence", RUN(IDC_ATTR_PRESENCE), 0},
    {"Manipulation", "Manipulation", RUN(IDC_ATTR_MANIPULATION), 0},
    {"Composure", "Composure", RUN(IDC_ATTR_COMPOSURE), 0},
    {"Academics", "Academics", RUN(IDC_SKILL_ACADEMICS), Mental},
    {"Computer", "Computer", RUN(IDC_SKILL_COMPUTER), Mental},
    {"Crafts", "Crafts", RUN(IDC_SKILL_CRAFTS), Mental},
    {"Investigation", "Investigation", RUN(IDC_SKILL_INVESTIGATION), Mental},
    {"Medicine", "Medicine", RUN(IDC_SKILL_MEDICINE), Mental},
    {"Occult", "Occult", RUN(IDC_SKILL_OCCULT), Mental},
    {"Politics", "Politics", RUN(IDC_SKILL_POLITICS), Mental},
    {"Science", "Science", RUN(IDC_SKILL_SCIENCE), Mental},
    {"Athletics", "Athletics", RUN(IDC_SKILL_ATHLETICS), Physical},
    {"Brawl", "Brawl", RUN(IDC_SKILL_BRAWL), Physical},
    {"Drive", "Drive", RUN(IDC_SKILL_DRIVE), Physical},
    {"Firearms", "Firearms", RUN(IDC_SKILL_FIREARMS), Physical},
    {"Larceny", "Larceny", RUN(IDC_SKILL_LARCENY), Physical},
    {"Stealth", "Stealth", RUN(IDC_SKILL_STEALTH), Physical},
    {"Survival", "Survival", RUN(IDC_SKILL_SURVIVAL), Physical},
    {"Weaponry", "Weaponry", RUN(IDC_SKILL_WEAPONRY), Physical},
    {"AnimalKen", "AnimalKen", RUN(IDC_SKILL_ANIMALKEN), Social},
    {"Empathy", "Empathy", RUN(IDC_SKILL_EMPATHY), Social},
    {"Expression", "Expression", RUN(IDC_SKILL_EXPRESSION), Social},
    {"Intimidation", "Intimidation", RUN(IDC_SKILL_INTIMIDATION), Social},
    {"Persuasion", "Persuasion", RUN(IDC_SKILL_PERSUASION), Social},
    {"Socialize", "Socialize", RUN(IDC_SKILL_SOCIALIZE), Social},
    {"Streetwise", "Streetwise", RUN(IDC_SKILL_STREETWISE), Social},
    {"Subterfuge", "Subterfuge", RUN(IDC_SKILL_SUBTERFUGE), Social},
    {"Merits1", "Merits1", RUN(IDC_MERIT1), 0},
    {"Merits2", "Merits2", RUN(IDC_MERIT2), 0},
    {"Merits3", "Merits3", RUN(IDC_MERIT3), 0},
    {"Merits4", "Merits4", RUN(IDC_MERIT4), 0},
    {"Merits5", "Merits5", RUN(IDC_MERIT5), 0},
    {"Merits6", "Merits6", RUN(IDC_MERIT6), 0},
    {"Merits7", "Merits7", RUN(IDC_MERIT7), 0},
    {"Merits8", "Merits8", RUN(IDC_MERIT8), 0},
    {"Death", "Death", RUN(IDC_ARCANUM_DEATH), 0},
    {"Fate", "Fate", RUN(IDC_ARCANUM_FATE), 0},
    {"Forces", "Forces", RUN(IDC_ARCANUM_FORCES), 0},
    {"Life", "Life", RUN(IDC_ARCANUM_LIFE), 0},
    {"Matter", "Matter", RUN(IDC_ARCANUM_MATTER), 0},
    {"Mind", "Mind", RUN(IDC_ARCANUM_MIND), 0},
    {"Prime", "Prime", RUN(IDC_ARCANUM_PRIME), 0},
    {"Space", "Space", RUN(IDC_ARCANUM_SPACE), 0},
    {"Spirit", "Spirit", RUN(IDC_ARCANUM_SPIRIT), 0},
    {"Time", "Time", RUN(IDC_ARCANUM_TIME), 0},
    {"HealthCurrent", "HealthCurrent", RUN(IDC_HEALTH_CURRENT), 0},
    {"HealMax", "HealthMax", RUN(IDC_HEALTH_MAX), 0},
    {"WillpowerCurrent", "WillpowerCurrent", RUN(IDC_WILLPOWER_CURRENT), 0},
    {"WillpowerMax", "WillpowerMax", RUN(IDC_WILLPOWER_MAX), 0},
    {"Mana", "Mana", RUN(IDC_MANA), 0},
    {"Gnosis", "Gnosis", RUN(IDC_GNOSIS), 0},
};

const FlagRow FlagRows[] = {
    {"Rote:Academics", "Rote:Academics", IDC_SKILL_ACADEMICS_ROTE},
    {"Rote:Computer", "Rote:Computer", IDC_SKILL_COMPUTER_ROTE},
    {"Rote:Crafts", "Rote:Crafts", IDC_SKILL_CRAFTS_ROTE},
    {"Rote:Investigation", "Rote:InvestigationRote", IDC_SKILL_INVESTIGATION_ROTE},
    {"Rote:Medicine", "Rote:Medicine", IDC_SKILL_MEDICINE_ROTE},
    {"Rote:Occult", "Rote:Occult", IDC_SKILL_OCCULT_ROTE},
    {"Rote:Politics", "Rote:Politics", IDC_SKILL_POLITICS_ROTE},
    {"Rote:Science", "Rote:Science", IDC_SKILL_SCIENCE_ROTE},
    {"Rote:Athletics", "Rote:Athletics", IDC_SKILL_ATHLETICS_ROTE},
    {"Rote:Brawl", "Rote:Brawl", IDC_SKILL_BRAWL_ROTE},
    {"Rote:Drive", "Rote:Drive", IDC_SKILL_DRIVE_ROTE},
    {"Rote:Firearms", "Rote:Firearms", IDC_SKILL_FIREARMS_ROTE},
    {"Rote:Larceny", "Rote:Larceny", IDC_SKILL_LARCENY_ROTE},
    {"Rote:Stealth", "Rote:Stealth", IDC_SKILL_STEALTH_ROTE},
    {"Rote:Survival", "Rote:Survival", IDC_SKILL_SURVIVAL_ROTE},
    {"Rote:Weaponry", "Rote:Weaponry", IDC_SKILL_WEAPONRY_ROTE},
    {"Rote:AnimalKen", "Rote:AnimalKen", IDC_SKILL_ANIMALKEN_ROTE},
    {"Rote:Empathy", "Rote:Empathy", IDC_SKILL_EMPATHY_ROTE},
    {"Rote:Expression", "Rote:Expression", IDC_SKILL_EXPRESSION_ROTE},
    {"Rote:Intimidation", "Rote:Intimidation", IDC_SKILL_INTIMIDATION_ROTE},
    {"Rote:Persuasion", "Rote:Persuasion", IDC_SKILL_PERSUASION_ROTE},
    {"Rote:Socialize", "Rote:Socialize", IDC_SKILL_SOCIALIZE_ROTE},
    {"Rote:Streetwise", "Rote:Streetwise", IDC_SKILL_STREETWISE_ROTE},
    {"Rote:Subterfuge", "Rote:Subterfuge", IDC_SKILL_SUBTERFUGE_ROTE},
    {"Wisdom1", "Wisdom1", IDC_WISDOM_MARK_FIRST},
    {"Wisdom2", "Wisdom2", IDC_WISDOM_MARK_FIRST + 1},
    {"Wisdom3", "Wisdom3", IDC_WISDOM_MARK_FIRST + 2},
    {"Wisdom4", "Wisdom4", IDC_WISDOM_MARK_FIRST + 3},
    {"Wisdom5", "Wisdom5", IDC_WISDOM_MARK_FIRST + 4},
    {"Wisdom6", "Wisdom6", IDC_WISDOM_MARK_FIRST + 5},
    {"Wisdom7", "Wisdom7", IDC_WISDOM_MARK_FIRST + 6},
    {"Wisdom8", "Wisdom8", IDC_WISDOM_MARK_FIRST + 7},
    {"Wisdom9", "Wisdom9", IDC_WISDOM_MARK_FIRST + 8},
    {"Wisdom10", "Wisdom10", IDC_WISDOM_MARK_LAST},
};

#undef RUN

}  // namespace

void buildSheetFields(RatingTable& Ratings, TextFieldTable& TextFields, FlagTable& Flags) {
  for (const RatingRow& Row : RatingRows)
    Ratings.emplace(Row.tableKey,
                    DotRating(Row.key, Row.firstId, Row.lastId, Row.unskilledPenalty));
  for (const TextRow& Row : TextRows)
    TextFields.emplace(Row.tableKey, TextField(Row.tableKey, nullptr, Row.id));
  for (const FlagRow& Row : FlagRows)
    Flags.emplace(Row.tableKey, FlagField(Row.key, Row.id));
}
