// The roll expression of a rote, worked out from the sheet's current ratings.
#pragma once

#include "model/rote.h"

#include <cstdint>
#include <string>

// For example "Ward(2) Intelligence(3)+Occult(-3)+Forces(2) [2d10.open(10).vs(8)]".
// A non-zero Modifier shows as "+Modifier(m)" after the arcanum and is added
// to the pool before a pool below 1 is raised to 1.
std::string buildSpellString(const Rote& Cast, int32_t Modifier = 0);
