// The first edition's wound penalty: the last three boxes of the Health
// track cost dice as they are marked.
#pragma once

#include "model/sheet.h"

#include <cstdint>

// The wound penalty of a Health track of Maximum boxes with Current left:
// -1 at Current 2, -2 at Current 1, where 1 <= Current < Maximum; 0
// otherwise (a Current of 0 is a row nobody marked).
int32_t woundPenalty(int32_t HealthMaximum, int32_t HealthCurrent);
// The same of the sheet's ratings ("HealMax", "HealthCurrent").
int32_t sheetWoundPenalty(const RatingTable& Ratings);
