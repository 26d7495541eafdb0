// The roll language of each table a cast can go to: one formatter each over
// the same pool, and what the Rotes window says of where the roll went.
#pragma once

#include "dice/roll_pool.h"
#include "model/cast_choices.h"

#include <string>
#include <vector>

// "TEXT [Nd10.open(10).vs(8)]": OpenRPG's bracket, .open(n) left out for No
// again. A pool of one die added to a number is "[1d10+6]" in every table's
// place for the dice: "[1d10+6]", "[[1d10+6]]", "1d10+6 !".
std::string formatOpenRpg(const RollPool& Pool);
// Roll20 and Dice Maiden replace in TEXT each character they would read as
// dice or as a command, walking characters: the second byte of a two-byte
// character is never replaced.
// "TEXT [[{Nd10!}>8]]": an inline roll counting the dice at the target or more.
// In TEXT, brackets and braces become parentheses and "#" becomes "No.";
// a "/" or "!" that is the first character after any leading blanks
// becomes ".".
std::string formatRoll20(const RollPool& Pool);
// "Nd10 ie10 t8 ! TEXT" for Dice Maiden's /roll; TEXT's "!" become "." and
// its ";" become ",".
std::string formatDiceMaiden(const RollPool& Pool);

struct RollForm {
  RollTable table;
  // As the Rotes window lists it and the settings file names it (rollTableName).
  const char* name;
  std::string (*format)(const RollPool&);
  // Whether the roll goes into a running OpenRPG's chat input when one is found.
  bool toOpenRpg;
  // What the Rotes window says when the roll went to the clipboard.
  const char* onClipboard;
};

// Every table, in the order the Rotes window lists them.
const std::vector<RollForm>& rollForms();
const RollForm& rollForm(RollTable Table);

// What the Rotes window says when the roll went into OpenRPG's chat input.
constexpr const char* SentToOpenRpg = "Sent to OpenRPG";
