/*
 * Gives each test a blank program-wide sheet and a folder to work in, and holds the sample
 * character that tests save, load and compare. SetUp empties the shared tables before it builds
 * their fields anew; TearDown empties them again and goes back to the first folder. The Ada arrays
 * list only what differs from a blank sheet: fillAda writes them into the fields, and expectAda
 * takes whatever they leave out to be empty, zero or clear.
 */
#include "files/sheet_fixture.h"

#include "files/character_bytes.h"
#include "files/recovery.h"
#include "support/flow_windows_stub.h"
#include "support/sheet_streams.h"
#include "support/system_stub.h"
#include "support/window_stub.h"
#include "ui/character_flows.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// Leaves the tables without fields, so buildSheetFields has to run before a lookup by key can
// succeed. The notes field is made anew but keeps its control's number, read from the old one
// before the assignment.
void emptySheet() {
  ratings.clear();
  flags.clear();
  textFields.clear();
  rotes.clear();
  notesField = NotesField("Notes", nullptr, notesField.controlId);
  ledger.clear();
  keptSpells.clear();
}

const std::pair<const char*, const char*> AdaTexts[] = {
    {"ArmorType", "Leather coat"},
    {"Cabal", "The Lantern Circle"},
    {"Chronicle", "Boston Nights"},
    {"Concept", "  Wandering scholar  "},
    {"Defense", "3"},
    {"Flaws1", "Nightmares"},
    {"Initiative_Mod", "5"},
    {"Merits1", "Library"},
    {"Merits8", "Sanctum"},
    {"Name", "Ada Quill"},
    {"Order", "Mysterium"},
    {"Path", "Acanthus"},
    {"Player", "Jo"},
    {"ProtSpellName1", "Ward"},
    {"ProtSpellPoints1", "2"},
    {"Size", "5"},
    {"Speed", "10"},
    {"Vice", "Pride"},
    {"Virtue", "Faith"},
    {"WisdomText10", "hubris"},
};

const std::pair<const char*, int32_t> AdaRatings[] = {
    {"Academics", 3},    {"Athletics", 1}, {"Composure", 2},     {"Dexterity", 2},
    {"Drive", 1},        {"Empathy", 2},   {"Forces", 2},        {"Gnosis", 2},
    {"HealMax", 7},      {"HealthCurrent", 6}, {"Intelligence", 4}, {"Investigation", 2},
    {"Mana", 7},         {"Manipulation", 2}, {"Merits1", 3},    {"Merits8", 2},
    {"Mind", 3},         {"Occult", 3},    {"Presence", 2},      {"Prime", 1},
    {"Resolve", 3},      {"Socialize", 1}, {"Stamina", 2},       {"Stealth", 2},
    {"Strength", 1},     {"WillpowerCurrent", 4}, {"WillpowerMax", 5}, {"Wits", 3},
};

const char* const AdaFlags[] = {"Rote:Academics", "Rote:Investigation", "Rote:Occult", "Wisdom7"};

// Listed in the order the rote table walks its names, because expectAda compares the two by
// position. Capitals come before small letters there, so "alder" stands after "Ward".
const Rote AdaRotes[] = {
    Rote(2, "Quiet Step", "Wits", "Stealth", "Mind", ""),
    Rote(3, "Sevenfold Listening Glass", "Intelligence", "Academics", "Forces",
         " second sight, lasts a scene "),
    Rote(1, "Ward", " Gnosis", "Occult", "Prime", "warding"),
    Rote(0, "alder", "Presence", "Animal Ken", "Life", "beasts only"),
};

}  // namespace

const std::string AdaNotes = "First line of notes\r\n\r\n\tIndented,  two blanks\r\nLast line, no break";

namespace {

// Finds Key by a plain walk through the list: "Merits1" gives 3 from AdaRatings, and a key that is
// not listed gives Default.
template <typename Values, typename Value>
Value expectedValue(const Values& List, const std::string& Key, Value Default) {
  for (const auto& Entry : List)
    if (Key == Entry.first) return Entry.second;
  return Default;
}

}  // namespace

void resetStubs() {
  stub::resetWindow();
  stub::resetSystem();
  stub::resetFlowWindows();
}

bool loadSheet(const std::string& Path) {
  // The files are read into memory first, so one that does not open returns before the sheet is
  // touched.
  const std::optional<CharacterBytes> Files = readCharacterFiles(Path);
  if (!Files) return false;
  showWhatWasFound(readCharacter(*Files));
  return true;
}

void loadSheetFrom(const std::string& Bytes) {
  CharacterReading Read;
  Read.sheet = readSheetFrom(Bytes);
  showWhatWasFound(Read);
}

void SheetTest::SetUp() {
  resetStubs();
  emptySheet();
  buildSheetFields(ratings, textFields, flags);
  const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Taken before the folder changes, for TearDown to return to. It is absolute and so makes
  // ownFolder absolute, which keeps that path good after the move.
  startFolder = std::filesystem::current_path();
  ownFolder = startFolder / (std::string("files-") + Info->test_suite_name() + "-" + Info->name());
  // A run that was broken off may have left files here, and this one would find them.
  std::filesystem::remove_all(ownFolder);
  std::filesystem::create_directories(ownFolder);
  std::filesystem::current_path(ownFolder);
}

void SheetTest::TearDown() {
  // Nothing of this test's copy is still being written, nor kept in mind.
  endRecovery();
  // Out of the folder first, since Windows does not remove a folder that is a process's current
  // one.
  std::filesystem::current_path(startFolder);
  std::filesystem::remove_all(ownFolder);
  emptySheet();
  resetStubs();
}

std::string goldenPath(const std::string& Name) {
  return std::string(VELLUMARK_TEST_DATA) + "/files/" + Name;
}

std::string readFile(const std::string& Path) {
  // Binary, so that CR LF comes through as two bytes; a file that does not open reads as empty.
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& Path, const std::string& Bytes) {
  std::ofstream Out(Path, std::ios::binary);
  Out << Bytes;
}

std::string adaCharWith(const std::string& Line, const std::string& Replacement) {
  std::string Bytes = readFile(goldenPath("ada.char"));
  // The line end is part of the search, so the beginning of a longer line does not match; only
  // Line.size() bytes are replaced, and the CR LF stays.
  const size_t At = Bytes.find(Line + "\r\n");
  // EXPECT and not ASSERT, which needs a function returning void; the condition below keeps npos
  // from reaching replace.
  EXPECT_NE(At, std::string::npos) << Line;
  if (At != std::string::npos) Bytes.replace(At, Line.size(), Replacement);
  return Bytes;
}

bool fileExists(const std::string& Path) { return std::filesystem::exists(Path); }

std::vector<std::string> messageTexts() {
  std::vector<std::string> Texts;
  for (const auto& Message : stub::messages) Texts.push_back(Message.text);
  return Texts;
}

void fillAda() {
  for (const auto& [Key, Text] : AdaTexts) textFields.at(Key).text = Text;
  for (const auto& [Key, Value] : AdaRatings) ratings.at(Key).value = Value;
  for (const char* Key : AdaFlags) flags.at(Key).value = true;
  for (const Rote& R : AdaRotes) rotes.insert(R);
  notesField.text = AdaNotes;
}

void expectAda() {
  for (const auto& [Key, Field] : textFields) {
    EXPECT_EQ(Field.text, expectedValue(AdaTexts, Key, "")) << Key;
    EXPECT_FALSE(Field.isChanged()) << Key;
  }
  for (const auto& [Key, Rating] : ratings) {
    EXPECT_EQ(Rating.value, expectedValue(AdaRatings, Key, 0)) << Key;
    EXPECT_FALSE(Rating.isChanged()) << Key;
  }
  for (const auto& [Key, Flag] : flags) {
    bool Set = false;
    for (const char* AdaFlag : AdaFlags) Set = Set || Key == AdaFlag;
    EXPECT_EQ(Flag.value, Set) << Key;
    EXPECT_FALSE(Flag.isChanged()) << Key;
  }
  // Returns on a wrong count, since the loop below indexes AdaRotes by position and could run past
  // its end.
  ASSERT_EQ(rotes.size(), std::size(AdaRotes));
  size_t Index = 0;
  for (const auto& [Name, Read] : rotes) {
    const Rote& Expected = AdaRotes[Index++];
    EXPECT_EQ(Name, Expected.name);
    EXPECT_EQ(Read.dots, Expected.dots) << Name;
    EXPECT_EQ(Read.attribute, Expected.attribute) << Name;
    EXPECT_EQ(Read.skill, Expected.skill) << Name;
    EXPECT_EQ(Read.arcanum, Expected.arcanum) << Name;
    EXPECT_EQ(Read.notes, Expected.notes) << Name;
    EXPECT_TRUE(Read.saved) << Name;
  }
  EXPECT_FALSE(rotes.isChanged());
}
