// The factors of an improvised spell by the first edition's table: every
// step a caster pushes a factor past its base costs two dice.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct FactorStep {
  // As the Roll window's list shows it: "2 turns", "16 yards".
  const char* label;
  // 0 at a base, else below 0.
  int32_t dice;
};

struct SpellFactor {
  // As the pool line and the roll's text name it: "Potency".
  const char* name;
  // In the list's order; the first is the base the list starts at.
  std::vector<FactorStep> steps;
};

constexpr size_t SpellFactorCount = 4;

// Potency, Duration, Subjects and Area, in the order a pool counts them.
const std::array<SpellFactor, SpellFactorCount>& spellFactors();

// The step picked of each factor, in spellFactors' order, as an index
// into its steps; 0 is the base.
using FactorPicks = std::array<size_t, SpellFactorCount>;

// The dice the step costs; 0 for a step past the factor's last.
int32_t factorDice(const SpellFactor& Factor, size_t Step);
