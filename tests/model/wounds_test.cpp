#include "model/wounds.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Each current Health of a track of 7 and of 3: the last two boxes before
// the last cost dice, a row nobody marked and a full track cost none.
TEST(Wounds, ThePenaltyFollowsTheBoxesLeft) {
  const struct {
    int32_t maximum, current, penalty;
  } Cases[] = {
      {7, 0, 0}, {7, 1, -2}, {7, 2, -1}, {7, 3, 0}, {7, 6, 0}, {7, 7, 0}, {7, 8, 0},
      {3, 0, 0}, {3, 1, -2}, {3, 2, -1}, {3, 3, 0},
      // A track of 2 or 1 boxes has no wounded box before its last.
      {2, 1, -2}, {2, 2, 0}, {1, 1, 0},
      // Values only a file gives.
      {7, -1, 0}, {0, 0, 0},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(woundPenalty(C.maximum, C.current), C.penalty) << C.current << " of " << C.maximum;
}

TEST(Wounds, TheSheetsPenaltyReadsItsHealthRows) {
  RatingTable Ratings;
  TextFieldTable TextFields;
  FlagTable Flags;
  buildSheetFields(Ratings, TextFields, Flags);
  Ratings.at("HealMax").value = 7;
  EXPECT_EQ(sheetWoundPenalty(Ratings), 0);
  Ratings.at("HealthCurrent").value = 1;
  EXPECT_EQ(sheetWoundPenalty(Ratings), -2);
  Ratings.at("HealMax").value = 1;
  EXPECT_EQ(sheetWoundPenalty(Ratings), 0);
}

}  // namespace
