// The program-wide sheet, fresh for each test and emptied afterwards, for
// the code that reads the sheet the program holds.
#pragma once

#include "model/sheet.h"

#include <gtest/gtest.h>

class ProgramSheet : public ::testing::Test {
 protected:
  void SetUp() override { buildSheetFields(ratings, textFields, flags); }
  void TearDown() override {
    ratings.clear();
    textFields.clear();
    flags.clear();
  }
};
