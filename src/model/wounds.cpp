#include "model/wounds.h"

int32_t woundPenalty(int32_t HealthMaximum, int32_t HealthCurrent) {
  // A track at its last box costs -3, which the player types as a Modifier:
  // a Current of 0 cannot tell it from a row nobody marked.
  if (HealthCurrent < 1 || HealthCurrent >= HealthMaximum) return 0;
  if (HealthCurrent == 1) return -2;
  return HealthCurrent == 2 ? -1 : 0;
}

int32_t sheetWoundPenalty(const RatingTable& Ratings) {
  return woundPenalty(Ratings.at("HealMax").value, Ratings.at("HealthCurrent").value);
}
