// A rote with its fields set as they stand, without the Rotes window's
// normalising (" Gnosis", "Animal Ken"), for the tests of the roll.
#pragma once

#include "model/rote.h"

#include <cstdint>

inline Rote roteAsGiven(int32_t Dots, const char* Name, const char* Attribute, const char* Skill,
                        const char* Arcanum) {
  Rote R;
  R.dots = Dots;
  R.name = Name;
  R.attribute = Attribute;
  R.skill = Skill;
  R.arcanum = Arcanum;
  return R;
}
