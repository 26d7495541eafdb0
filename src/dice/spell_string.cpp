// PLACEHOLDER until the casting work lands: no expression yet.
#include "dice/spell_string.h"

std::string buildSpellString(const Rote&, int32_t) { return std::string(); }
