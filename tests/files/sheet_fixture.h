// A fresh program-wide sheet for every test, in a folder of its own that
// the test's files are saved in, and the character whose golden files are
// in tests/data/files.
#pragma once

#include "model/sheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class SheetTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

 private:
  std::filesystem::path startFolder;
  std::filesystem::path ownFolder;
};

std::string goldenPath(const std::string& Name);
std::string readFile(const std::string& Path);
void writeFile(const std::string& Path, const std::string& Bytes);
bool fileExists(const std::string& Path);

// The texts of every message box shown since the last stub::reset().
std::vector<std::string> messageTexts();

// Gives the sheet the values that golden file ada.char holds, as a player
// would: current values only, so the sheet counts as changed.
void fillAda();
// Expects the sheet to hold ada.char's values, current and saved.
void expectAda();
