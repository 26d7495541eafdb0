/*
 * Lists the fields of the sheet as three static tables, for texts, ratings and flags, and finds
 * rows in them. A row ties a table key to an area of the sheet and to the control identifiers that
 * show the field; buildSheetFields turns each row into a field. Rows are found either from a
 * control identifier, with null when none matches, or from a table key, with an exception when
 * none matches. The tables are not changed once built, so the pointers and references handed out
 * stay good while the program runs.
 */
#include "model/sheet_rows.h"

#include "model/field_ids.h"

#include <cstring>
#include <stdexcept>

// Expands to two values, the first and last identifier of a run: RUN(IDC_MANA) becomes
// IDC_MANA_FIRST, IDC_MANA_LAST. A new rating therefore needs both constants, named in this
// pattern.
#define RUN(Name) Name##_FIRST, Name##_LAST

// Each built at its first use, which may come before this file's statics.

const std::vector<TextRow>& textRows() {
  // The first text is the key that lookups compare; the second is a separate wording ("Merits1"
  // and "Merit 1") that nothing in this file reads. The Wisdom rows count up from
  // IDC_WISDOM_TEXT_FIRST, so Wisdom 9 is that identifier plus 8, and these numbers must stay
  // consecutive and free of other controls. The order of the rows does not reach the sheet's maps,
  // which sort by key.
  static const std::vector<TextRow> Rows = {
    {"Name", "Name", SheetArea::Identity, IDC_IDENTITY_NAME},
    {"Player", "Player", SheetArea::Identity, IDC_IDENTITY_PLAYER},
    {"Chronicle", "Chronicle", SheetArea::Identity, IDC_IDENTITY_CHRONICLE},
    {"Concept", "Concept", SheetArea::Identity, IDC_IDENTITY_CONCEPT},
    {"Virtue", "Virtue", SheetArea::Identity, IDC_IDENTITY_VIRTUE},
    {"Vice", "Vice", SheetArea::Identity, IDC_IDENTITY_VICE},
    {"Path", "Path", SheetArea::Identity, IDC_IDENTITY_PATH},
    {"Order", "Order", SheetArea::Identity, IDC_IDENTITY_ORDER},
    {"Cabal", "Cabal", SheetArea::Identity, IDC_IDENTITY_CABAL},
    {"Merits1", "Merit 1", SheetArea::Merit, IDC_MERIT1_NAME},
    {"Merits2", "Merit 2", SheetArea::Merit, IDC_MERIT2_NAME},
    {"Merits3", "Merit 3", SheetArea::Merit, IDC_MERIT3_NAME},
    {"Merits4", "Merit 4", SheetArea::Merit, IDC_MERIT4_NAME},
    {"Merits5", "Merit 5", SheetArea::Merit, IDC_MERIT5_NAME},
    {"Merits6", "Merit 6", SheetArea::Merit, IDC_MERIT6_NAME},
    {"Merits7", "Merit 7", SheetArea::Merit, IDC_MERIT7_NAME},
    {"Merits8", "Merit 8", SheetArea::Merit, IDC_MERIT8_NAME},
    {"Flaws1", "Flaw 1", SheetArea::Flaw, IDC_FLAW1},
    {"Flaws2", "Flaw 2", SheetArea::Flaw, IDC_FLAW2},
    {"Flaws3", "Flaw 3", SheetArea::Flaw, IDC_FLAW3},
    {"Size", "Size", SheetArea::Trait, IDC_TRAIT_SIZE},
    {"Defense", "Defense", SheetArea::Trait, IDC_TRAIT_DEFENSE},
    {"Initiative_Mod", "Initiative Mod", SheetArea::Trait, IDC_TRAIT_INITIATIVE_MOD},
    {"Speed", "Speed", SheetArea::Trait, IDC_TRAIT_SPEED},
    {"Experience", "Experience", SheetArea::Trait, IDC_TRAIT_EXPERIENCE},
    {"WisdomText1", "Wisdom 1", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST},
    {"WisdomText2", "Wisdom 2", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST + 1},
    {"WisdomText3", "Wisdom 3", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST + 2},
    {"WisdomText4", "Wisdom 4", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST + 3},
    {"WisdomText5", "Wisdom 5", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST + 4},
    {"WisdomText6", "Wisdom 6", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST + 5},
    {"WisdomText7", "Wisdom 7", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST + 6},
    {"WisdomText8", "Wisdom 8", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST + 7},
    {"WisdomText9", "Wisdom 9", SheetArea::Wisdom, IDC_WISDOM_TEXT_FIRST + 8},
    {"WisdomText10", "Wisdom 10", SheetArea::Wisdom, IDC_WISDOM_TEXT_LAST},
    {"ArmorType", "Type", SheetArea::Armor, IDC_ARMOR_TYPE},
    {"ArmorPoints", "Points", SheetArea::Armor, IDC_ARMOR_POINTS},
    {"ProtSpellName1", "Spell 1", SheetArea::ProtectiveSpell, IDC_PROTSPELL_NAME1},
    {"ProtSpellName2", "Spell 2", SheetArea::ProtectiveSpell, IDC_PROTSPELL_NAME2},
    {"ProtSpellPoints1", "Points 1", SheetArea::ProtectiveSpell, IDC_PROTSPELL_POINTS1},
    {"ProtSpellPoints2", "Points 2", SheetArea::ProtectiveSpell, IDC_PROTSPELL_POINTS2},
  };
  return Rows;
}

const std::vector<RatingRow>& ratingRows() {
  // The length of a run sets the size of its rating: last less first plus one, so a run from 200
  // to 204 has five dots. The area matters too, because buildSheetFields takes the unskilled
  // penalty from it: moving a skill from MentalSkill to SocialSkill changes its dice at no dots
  // from -3 to -1. Runs must not overlap, or ratingRowOfControl would give the earlier row for a
  // shared identifier. HealMax has a fifth entry because its field carries a key other than its
  // table key.
  static const std::vector<RatingRow> Rows = {
    {"Intelligence", "Intelligence", SheetArea::Attribute, RUN(IDC_ATTR_INTELLIGENCE)},
    {"Wits", "Wits", SheetArea::Attribute, RUN(IDC_ATTR_WITS)},
    {"Resolve", "Resolve", SheetArea::Attribute, RUN(IDC_ATTR_RESOLVE)},
    {"Strength", "Strength", SheetArea::Attribute, RUN(IDC_ATTR_STRENGTH)},
    {"Dexterity", "Dexterity", SheetArea::Attribute, RUN(IDC_ATTR_DEXTERITY)},
    {"Stamina", "Stamina", SheetArea::Attribute, RUN(IDC_ATTR_STAMINA)},
    {"Presence", "Presence", SheetArea::Attribute, RUN(IDC_ATTR_PRESENCE)},
    {"Manipulation", "Manipulation", SheetArea::Attribute, RUN(IDC_ATTR_MANIPULATION)},
    {"Composure", "Composure", SheetArea::Attribute, RUN(IDC_ATTR_COMPOSURE)},
    {"Academics", "Academics", SheetArea::MentalSkill, RUN(IDC_SKILL_ACADEMICS)},
    {"Computer", "Computer", SheetArea::MentalSkill, RUN(IDC_SKILL_COMPUTER)},
    {"Crafts", "Crafts", SheetArea::MentalSkill, RUN(IDC_SKILL_CRAFTS)},
    {"Investigation", "Investigation", SheetArea::MentalSkill, RUN(IDC_SKILL_INVESTIGATION)},
    {"Medicine", "Medicine", SheetArea::MentalSkill, RUN(IDC_SKILL_MEDICINE)},
    {"Occult", "Occult", SheetArea::MentalSkill, RUN(IDC_SKILL_OCCULT)},
    {"Politics", "Politics", SheetArea::MentalSkill, RUN(IDC_SKILL_POLITICS)},
    {"Science", "Science", SheetArea::MentalSkill, RUN(IDC_SKILL_SCIENCE)},
    {"Athletics", "Athletics", SheetArea::PhysicalSkill, RUN(IDC_SKILL_ATHLETICS)},
    {"Brawl", "Brawl", SheetArea::PhysicalSkill, RUN(IDC_SKILL_BRAWL)},
    {"Drive", "Drive", SheetArea::PhysicalSkill, RUN(IDC_SKILL_DRIVE)},
    {"Firearms", "Firearms", SheetArea::PhysicalSkill, RUN(IDC_SKILL_FIREARMS)},
    {"Larceny", "Larceny", SheetArea::PhysicalSkill, RUN(IDC_SKILL_LARCENY)},
    {"Stealth", "Stealth", SheetArea::PhysicalSkill, RUN(IDC_SKILL_STEALTH)},
    {"Survival", "Survival", SheetArea::PhysicalSkill, RUN(IDC_SKILL_SURVIVAL)},
    {"Weaponry", "Weaponry", SheetArea::PhysicalSkill, RUN(IDC_SKILL_WEAPONRY)},
    {"AnimalKen", "Animal Ken", SheetArea::SocialSkill, RUN(IDC_SKILL_ANIMALKEN)},
    {"Empathy", "Empathy", SheetArea::SocialSkill, RUN(IDC_SKILL_EMPATHY)},
    {"Expression", "Expression", SheetArea::SocialSkill, RUN(IDC_SKILL_EXPRESSION)},
    {"Intimidation", "Intimidation", SheetArea::SocialSkill, RUN(IDC_SKILL_INTIMIDATION)},
    {"Persuasion", "Persuasion", SheetArea::SocialSkill, RUN(IDC_SKILL_PERSUASION)},
    {"Socialize", "Socialize", SheetArea::SocialSkill, RUN(IDC_SKILL_SOCIALIZE)},
    {"Streetwise", "Streetwise", SheetArea::SocialSkill, RUN(IDC_SKILL_STREETWISE)},
    {"Subterfuge", "Subterfuge", SheetArea::SocialSkill, RUN(IDC_SKILL_SUBTERFUGE)},
    {"Merits1", "Merit 1", SheetArea::Merit, RUN(IDC_MERIT1)},
    {"Merits2", "Merit 2", SheetArea::Merit, RUN(IDC_MERIT2)},
    {"Merits3", "Merit 3", SheetArea::Merit, RUN(IDC_MERIT3)},
    {"Merits4", "Merit 4", SheetArea::Merit, RUN(IDC_MERIT4)},
    {"Merits5", "Merit 5", SheetArea::Merit, RUN(IDC_MERIT5)},
    {"Merits6", "Merit 6", SheetArea::Merit, RUN(IDC_MERIT6)},
    {"Merits7", "Merit 7", SheetArea::Merit, RUN(IDC_MERIT7)},
    {"Merits8", "Merit 8", SheetArea::Merit, RUN(IDC_MERIT8)},
    {"Death", "Death", SheetArea::Arcanum, RUN(IDC_ARCANUM_DEATH)},
    {"Fate", "Fate", SheetArea::Arcanum, RUN(IDC_ARCANUM_FATE)},
    {"Forces", "Forces", SheetArea::Arcanum, RUN(IDC_ARCANUM_FORCES)},
    {"Life", "Life", SheetArea::Arcanum, RUN(IDC_ARCANUM_LIFE)},
    {"Matter", "Matter", SheetArea::Arcanum, RUN(IDC_ARCANUM_MATTER)},
    {"Mind", "Mind", SheetArea::Arcanum, RUN(IDC_ARCANUM_MIND)},
    {"Prime", "Prime", SheetArea::Arcanum, RUN(IDC_ARCANUM_PRIME)},
    {"Space", "Space", SheetArea::Arcanum, RUN(IDC_ARCANUM_SPACE)},
    {"Spirit", "Spirit", SheetArea::Arcanum, RUN(IDC_ARCANUM_SPIRIT)},
    {"Time", "Time", SheetArea::Arcanum, RUN(IDC_ARCANUM_TIME)},
    {"HealthCurrent", "Current", SheetArea::Health, RUN(IDC_HEALTH_CURRENT)},
    {"HealMax", "Maximum", SheetArea::Health, RUN(IDC_HEALTH_MAX), "HealthMax"},
    {"WillpowerCurrent", "Current", SheetArea::Willpower, RUN(IDC_WILLPOWER_CURRENT)},
    {"WillpowerMax", "Maximum", SheetArea::Willpower, RUN(IDC_WILLPOWER_MAX)},
    {"Mana", "Mana", SheetArea::Mana, RUN(IDC_MANA)},
    {"Gnosis", "Gnosis", SheetArea::Gnosis, RUN(IDC_GNOSIS)},
  };
  return Rows;
}

const std::vector<FlagRow>& flagRows() {
  // There is one rote mark for each of the 24 skills in ratingRows, then ten Wisdom marks: 34
  // flags, which with 41 texts and 57 ratings make the 132 fields of the sheet. A rote mark's key
  // is the skill's table key after "Rote:", so "AnimalKen" pairs with "Rote:AnimalKen"; a skill
  // added to one table needs its row in the other to keep the pairs whole. The Wisdom marks count
  // up from their first identifier as the Wisdom texts do.
  static const std::vector<FlagRow> Rows = {
    {"Rote:Academics", "Academics", SheetArea::MentalSkill, IDC_SKILL_ACADEMICS_ROTE},
    {"Rote:Computer", "Computer", SheetArea::MentalSkill, IDC_SKILL_COMPUTER_ROTE},
    {"Rote:Crafts", "Crafts", SheetArea::MentalSkill, IDC_SKILL_CRAFTS_ROTE},
    {"Rote:Investigation", "Investigation", SheetArea::MentalSkill, IDC_SKILL_INVESTIGATION_ROTE, "Rote:InvestigationRote"},
    {"Rote:Medicine", "Medicine", SheetArea::MentalSkill, IDC_SKILL_MEDICINE_ROTE},
    {"Rote:Occult", "Occult", SheetArea::MentalSkill, IDC_SKILL_OCCULT_ROTE},
    {"Rote:Politics", "Politics", SheetArea::MentalSkill, IDC_SKILL_POLITICS_ROTE},
    {"Rote:Science", "Science", SheetArea::MentalSkill, IDC_SKILL_SCIENCE_ROTE},
    {"Rote:Athletics", "Athletics", SheetArea::PhysicalSkill, IDC_SKILL_ATHLETICS_ROTE},
    {"Rote:Brawl", "Brawl", SheetArea::PhysicalSkill, IDC_SKILL_BRAWL_ROTE},
    {"Rote:Drive", "Drive", SheetArea::PhysicalSkill, IDC_SKILL_DRIVE_ROTE},
    {"Rote:Firearms", "Firearms", SheetArea::PhysicalSkill, IDC_SKILL_FIREARMS_ROTE},
    {"Rote:Larceny", "Larceny", SheetArea::PhysicalSkill, IDC_SKILL_LARCENY_ROTE},
    {"Rote:Stealth", "Stealth", SheetArea::PhysicalSkill, IDC_SKILL_STEALTH_ROTE},
    {"Rote:Survival", "Survival", SheetArea::PhysicalSkill, IDC_SKILL_SURVIVAL_ROTE},
    {"Rote:Weaponry", "Weaponry", SheetArea::PhysicalSkill, IDC_SKILL_WEAPONRY_ROTE},
    {"Rote:AnimalKen", "Animal Ken", SheetArea::SocialSkill, IDC_SKILL_ANIMALKEN_ROTE},
    {"Rote:Empathy", "Empathy", SheetArea::SocialSkill, IDC_SKILL_EMPATHY_ROTE},
    {"Rote:Expression", "Expression", SheetArea::SocialSkill, IDC_SKILL_EXPRESSION_ROTE},
    {"Rote:Intimidation", "Intimidation", SheetArea::SocialSkill, IDC_SKILL_INTIMIDATION_ROTE},
    {"Rote:Persuasion", "Persuasion", SheetArea::SocialSkill, IDC_SKILL_PERSUASION_ROTE},
    {"Rote:Socialize", "Socialize", SheetArea::SocialSkill, IDC_SKILL_SOCIALIZE_ROTE},
    {"Rote:Streetwise", "Streetwise", SheetArea::SocialSkill, IDC_SKILL_STREETWISE_ROTE},
    {"Rote:Subterfuge", "Subterfuge", SheetArea::SocialSkill, IDC_SKILL_SUBTERFUGE_ROTE},
    {"Wisdom1", "Wisdom 1", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST},
    {"Wisdom2", "Wisdom 2", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST + 1},
    {"Wisdom3", "Wisdom 3", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST + 2},
    {"Wisdom4", "Wisdom 4", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST + 3},
    {"Wisdom5", "Wisdom 5", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST + 4},
    {"Wisdom6", "Wisdom 6", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST + 5},
    {"Wisdom7", "Wisdom 7", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST + 6},
    {"Wisdom8", "Wisdom 8", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST + 7},
    {"Wisdom9", "Wisdom 9", SheetArea::Wisdom, IDC_WISDOM_MARK_FIRST + 8},
    {"Wisdom10", "Wisdom 10", SheetArea::Wisdom, IDC_WISDOM_MARK_LAST},
  };
  return Rows;
}

#undef RUN

namespace {

// Serves all three row types, since it needs only their tableKey. The keys are compared by content
// and with case, so "mana" does not find "Mana". TableKey must not be null, as strcmp reads it.
template <typename Row>
const Row& rowOf(const std::vector<Row>& Rows, const char* TableKey) {
  for (const Row& Each : Rows)
    if (std::strcmp(Each.tableKey, TableKey) == 0) return Each;
  // A key that is not in the table is an error, not an empty answer: the callers return a
  // reference and have no row to give. The exception's text is the key that was asked for.
  throw std::out_of_range(TableKey);
}

}  // namespace

// The dice a rating adds while it has no dots; DotRating::diceValue uses the rating itself from 1
// up. Academics at 0 gives -3, Brawl at 0 gives -1, and Academics at 2 gives 2.
int32_t unskilledPenalty(SheetArea Area) {
  switch (Area) {
    case SheetArea::MentalSkill:
      return -3;
    case SheetArea::PhysicalSkill:
    case SheetArea::SocialSkill:
      return -1;
    // Attributes, Arcana, Merits and the other areas add nothing at no dots. A new skill area
    // would also land here without a notice, so it needs a case of its own above.
    default:
      return 0;
  }
}

// Walks the table from the start and answers the first match, or null for a control that shows no
// text field. The pointer leads into the static table, so the caller must not delete it.
const TextRow* textRowOfControl(int32_t ControlId) {
  for (const TextRow& Row : textRows())
    if (Row.id == ControlId) return &Row;
  return nullptr;
}

const RatingRow* ratingRowOfControl(int32_t ControlId) {
  // Both ends belong to the run, so any dot of a rating finds its row: with a run from 200 to 204,
  // identifiers 200, 202 and 204 all give the same one, and 205 does not.
  for (const RatingRow& Row : ratingRows())
    if (ControlId >= Row.firstId && ControlId <= Row.lastId) return &Row;
  return nullptr;
}

// A rote mark has an identifier of its own beside the skill's dots, so the mark is found here and
// the dots through ratingRowOfControl.
const FlagRow* flagRowOfControl(int32_t ControlId) {
  for (const FlagRow& Row : flagRows())
    if (Row.id == ControlId) return &Row;
  return nullptr;
}

// Texts and ratings share some keys: "Merits1" gives the row of the merit's name here and the row
// of its dots from ratingRow.
const TextRow& textRow(const char* TableKey) {
  return rowOf(textRows(), TableKey);
}

// Takes the table key, not the field's own key: "HealMax" finds the maximum Health, while
// "HealthMax" throws.
const RatingRow& ratingRow(const char* TableKey) {
  return rowOf(ratingRows(), TableKey);
}
