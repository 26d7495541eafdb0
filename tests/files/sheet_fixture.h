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

// Golden file ada.char with the line Line (without its line end) replaced.
std::string adaCharWith(const std::string& Line, const std::string& Replacement);

// Reads the character file at Path, with the notes, ledger and spells files
// beside it, into the program-wide sheet and shows the boxes a Load shows of what
// was found; false, changing nothing, when the file does not open.
bool loadSheet(const std::string& Path);

// Reads the bytes of a character file into the program-wide sheet and
// shows the "File Read Error" boxes a Load shows of them.
void loadSheetFrom(const std::string& Bytes);

// Forgets what the stand-ins recorded and were scripted to answer.
void resetStubs();

// The texts of every message box shown since the last resetStubs().
std::vector<std::string> messageTexts();

// The notes text that golden file ada.notes holds, as the notes control
// reports it.
extern const std::string AdaNotes;

// Gives the sheet the values that golden files ada.char and ada.notes hold,
// as a player would: current values only, so the sheet counts as changed.
void fillAda();
// Expects the sheet to hold ada.char's values, current and saved.
void expectAda();
