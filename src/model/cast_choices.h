// How the player wants a cast rolled: plain data the Rotes window keeps, the
// settings file stores and the roll builders read.
#pragma once

#include <optional>
#include <string>

// Which dice are rolled again: those showing 10, 9 or more, 8 or more, or none.
enum class AgainRule { Ten, Nine, Eight, None };

// The table whose roll language a cast is written in.
enum class RollTable { OpenRpg, Roll20, DiceMaiden };

struct CastChoices {
  AgainRule again = AgainRule::Ten;
  // A pool below 1 rolls one die that succeeds on 10 only.
  bool chanceDie = false;
  RollTable table = RollTable::OpenRpg;
  // A rote whose skill is marked as a rote skill on the sheet rolls one die more.
  bool roteSkill = false;
};

// The table's name, as the Rotes window lists it and the settings file
// stores it: "OpenRPG", "Roll20" or "Dice Maiden".
const char* rollTableName(RollTable Table);
// The table of that exact name; nothing for any other text.
std::optional<RollTable> rollTableNamed(const std::string& Name);
