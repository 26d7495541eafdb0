#include "tool_fixture.h"

#include "model/sheet.h"

#include <fstream>
#include <iterator>

std::string dataPath(const std::string& Name) {
  return std::string(VELLUMARK_TEST_DATA) + "/sheet_tool/" + Name;
}

std::string readBytes(const std::string& Path) {
  std::ifstream File(Path, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& Path, const std::string& Bytes) {
  std::ofstream File(Path, std::ios::binary);
  File << Bytes;
}

void freshSheet() {
  ratings.clear();
  flags.clear();
  textFields.clear();
  rotes.clear();
  notesField.text.clear();
  notesField.savedText.clear();
  ledger.clear();
  keptSpells.clear();
  buildSheetFields(ratings, textFields, flags);
}

std::optional<CharacterReading> loadSheet(const std::string& Path) {
  const std::optional<CharacterBytes> Files = readCharacterFiles(Path);
  if (!Files) return std::nullopt;
  return readCharacter(*Files);
}

void ToolTest::SetUp() {
  const auto* Test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string Name = std::string(Test->test_suite_name()) + "-" + Test->name();
  // Names of parameterized tests contain slashes, which would otherwise make nested folders.
  for (char& Byte : Name)
    if (Byte == '/') Byte = '-';
  folder = std::filesystem::temp_directory_path() / ("vellumark-sheet-" + Name);
  // A run that was broken off may have left its files here.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  freshSheet();
}

void ToolTest::TearDown() { std::filesystem::remove_all(folder); }

std::string ToolTest::scratch(const std::string& Name) const { return (folder / Name).string(); }
