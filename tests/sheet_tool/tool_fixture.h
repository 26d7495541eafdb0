// What the companion's tests share: the files in tests/data/sheet_tool, a
// fresh program-wide sheet, and a folder of their own for files they make.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

std::string dataPath(const std::string& Name);
std::string readBytes(const std::string& Path);
void writeBytes(const std::string& Path, const std::string& Bytes);

// The sheet as the program has it at start-up.
void freshSheet();

// The number of "File Read Error" messages the console platform recorded.
int readErrorsShown();

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A path in the test's own folder.
  std::string scratch(const std::string& Name) const;

 private:
  std::filesystem::path folder;
};
