// Undo and redo of the player's changes to the character, one step at a
// time: the sheet's values, the rotes, the experience ledger, the spells
// kept and the scene's count of Paradox rolls. The notes are no part of it; their box
// keeps its own undo.
#pragma once

#include "model/kept_spells.h"
#include "model/ledger.h"
#include "model/rote.h"
#include "model/sheet.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The tables of one character: the program-wide ones, or a character of its
// own that no control shows.
struct CharacterTables {
  TextFieldTable& textFields;
  RatingTable& ratings;
  FlagTable& flags;
  RoteTable& rotes;
  Ledger& ledger;
  KeptSpells& spells;
  // The Paradox rolls made in the scene, which no file holds.
  int32_t& paradoxRolls;
};

CharacterTables programCharacter();

// Every value of the character as it stands (not as saved), in table order.
// The rotes, the ledger and the spells are shared with their tables, not copied: a step
// that leaves them alone finds them the same without looking inside.
struct CharacterState {
  std::vector<std::string> texts;
  std::vector<int32_t> ratings;
  std::vector<bool> flags;
  RoteTable::Shared rotes;
  Ledger::Shared ledger;
  KeptSpells::Shared spells;
  int32_t paradoxRolls = 0;
};

CharacterState stateOf(const CharacterTables& Character);

// One player's change and all that followed from it: each value it changed,
// before and after, and the control it was made at.
struct Step {
  template <typename Value>
  struct Change {
    size_t index;
    Value before;
    Value after;
  };
  std::vector<Change<std::string>> texts;
  std::vector<Change<int32_t>> ratings;
  std::vector<Change<bool>> flags;
  // By name, what the rotes held of the changed ones before and after.
  std::vector<Rote> rotesBefore;
  std::vector<Rote> rotesAfter;
  // The lines before and after, of a file's lines that changed.
  std::optional<std::pair<Ledger::Shared, Ledger::Shared>> ledger;
  std::optional<std::pair<KeptSpells::Shared, KeptSpells::Shared>> spells;
  // The Paradox rolls it counted: undo takes them out of the scene's count
  // and redo counts them again, so that a scene begun since (which holds
  // none of them) never goes below none.
  int32_t paradoxRolls = 0;
  int32_t controlId = 0;

  bool empty() const;
};

// The step from Before to After; empty when nothing changed.
Step stepBetween(const CharacterState& Before, const CharacterState& After, int32_t ControlId);

class History {
 public:
  // At least this many of the last steps are kept.
  static constexpr size_t Limit = 500;

  // Keeps a step that changed something, after the last one undone: the
  // steps that could have been made again are dropped.
  void record(Step Made);
  // Takes the last step back, or makes the last one taken back again, on
  // Character: each value it changed is set to exactly what it was, and
  // each field changed draws itself; nothing is worked out again. Answers
  // the control of the step, or nothing when there was none.
  std::optional<int32_t> undo(const CharacterTables& Character);
  std::optional<int32_t> redo(const CharacterTables& Character);
  // A Load, a restored copy and a start begin with no history.
  void clear();

  size_t undoable() const { return done; }
  size_t redoable() const { return steps.size() - done; }

 private:
  std::deque<Step> steps;
  // The steps before this one are done; those from it on were undone.
  size_t done = 0;
};

// The program-wide history.
extern History history;
