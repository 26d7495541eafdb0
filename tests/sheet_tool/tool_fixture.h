// What the companion's tests share: the files in tests/data/sheet_tool, a
// fresh program-wide sheet, and a folder of their own for files they make.
#pragma once

#include "files/character_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

std::string dataPath(const std::string& Name);
std::string readBytes(const std::string& Path);
void writeBytes(const std::string& Path, const std::string& Bytes);

// The sheet as the program has it at start-up.
void freshSheet();

// Reads the character file at Path, with the notes, ledger and spells files
// beside it, into the program-wide sheet as the print command does; what the
// reading found, or nothing when the file does not open.
std::optional<CharacterReading> loadSheet(const std::string& Path);

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A path in the test's own folder.
  std::string scratch(const std::string& Name) const;

 private:
  std::filesystem::path folder;
};
