/*
 * Compares two snapshots of a character, keeps what differs as a step, and sets those values back
 * or forward again. stepBetween works on two results of stateOf, and History::record puts its step
 * at the end of the list. undo and redo move the position done by one and hand the step there to
 * apply. A step names a field by its place in the table, so the tables must keep the same entries
 * in the same order for as long as the steps are held.
 */
#include "model/history.h"

#include "model/copy_on_write.h"
#include "model/paradox.h"

#include <algorithm>
#include <iterator>
#include <utility>

History history;

namespace {

template <typename Value, typename Table, typename Read>
std::vector<Value> valuesOf(const Table& Fields, Read&& read) {
  std::vector<Value> Values;
  Values.reserve(Fields.size());
  for (const auto& Entry : Fields) Values.push_back(read(Entry.second));
  return Values;
}

// The index kept here is the one fieldAt later walks to, so both lists must come from the same
// table. Texts {a, b} before and {a, c} after give the single change {1, b, c}.
template <typename Value>
void addChanges(const std::vector<Value>& Before, const std::vector<Value>& After,
                std::vector<Step::Change<Value>>& Changes) {
  for (size_t Index = 0; Index < Before.size() && Index < After.size(); ++Index)
    if (Before[Index] != After[Index]) Changes.push_back({Index, Before[Index], After[Index]});
}

// The rotes of either side whose name the other lacks or holds otherwise.
void addRoteChanges(const RoteTable::Entries& Before, const RoteTable::Entries& After, Step& Made) {
  // A rote edited under its old name lands in both lists, a removed one in rotesBefore alone, an
  // added one in rotesAfter alone. A rename is a removal and an addition.
  for (const auto& [Name, Rote] : Before) {
    const auto Now = After.find(Name);
    if (Now == After.end() || !Now->second.sameAs(Rote)) Made.rotesBefore.push_back(Rote);
  }
  for (const auto& [Name, Rote] : After) {
    const auto Then = Before.find(Name);
    if (Then == Before.end() || !Then->second.sameAs(Rote)) Made.rotesAfter.push_back(Rote);
  }
}

template <typename Shared>
void addLinesChange(const Shared& Before, const Shared& After, std::optional<std::pair<Shared, Shared>>& Change) {
  // Lists still shared are told equal by their pointers, without reading a line. The second
  // comparison drops a list made anew that holds equal lines.
  if (Before != After && *Before != *After) Change = std::make_pair(Before, After);
}

template <typename Table>
auto& fieldAt(Table& Fields, size_t Index) {
  return std::next(Fields.begin(), static_cast<std::ptrdiff_t>(Index))->second;
}

// Sets the character to one side of the step: the values it changed, as
// they were before (Back) or after.
void apply(const Step& Made, bool Back, const CharacterTables& Character) {
  for (const auto& Change : Made.texts)
    fieldAt(Character.textFields, Change.index).setText(Back ? Change.before : Change.after);
  for (const auto& Change : Made.ratings)
    fieldAt(Character.ratings, Change.index).setValue(Back ? Change.before : Change.after);
  for (const auto& Change : Made.flags) {
    FlagField& Flag = fieldAt(Character.flags, Change.index);
    Flag.value = Back ? Change.before : Change.after;
    Flag.refreshControls();
  }
  if (!Made.rotesBefore.empty() || !Made.rotesAfter.empty()) {
    RoteTable::Entries Rotes(Character.rotes.begin(), Character.rotes.end());
    // The side being left is erased before the other goes in: an edited rote has the same name on
    // both sides, so erasing last would remove the rote just restored. Rotes the step does not
    // name stay as they are in the copy.
    for (const Rote& Gone : Back ? Made.rotesAfter : Made.rotesBefore) Rotes.erase(Gone.name);
    for (const Rote& Come : Back ? Made.rotesBefore : Made.rotesAfter) Rotes.insert_or_assign(Come.name, Come);
    Character.rotes.replaceEntries(heldValue(std::move(Rotes)));
  }
  if (Made.ledger) Character.ledger.replaceLines(Back ? Made.ledger->first : Made.ledger->second);
  if (Made.spells) Character.spells.replaceLines(Back ? Made.spells->first : Made.spells->second);
  // A step of 2 rolls undone when the scene counts 0 gives max(0, 0 - 2) = 0, and redo then gives
  // 2.
  Character.paradoxRolls = std::max(0, Character.paradoxRolls + (Back ? -Made.paradoxRolls : Made.paradoxRolls));
}

}  // namespace

// The values fill the struct by position, so their order must follow the members of
// CharacterTables.
CharacterTables programCharacter() { return {textFields, ratings, flags, rotes, ledger, keptSpells, paradoxRollsInScene}; }

CharacterState stateOf(const CharacterTables& Character) {
  CharacterState State;
  State.texts = valuesOf<std::string>(Character.textFields, [](const TextField& Field) { return Field.text; });
  State.ratings = valuesOf<int32_t>(Character.ratings, [](const DotRating& Rating) { return Rating.value; });
  State.flags = valuesOf<bool>(Character.flags, [](const FlagField& Flag) { return Flag.value; });
  State.rotes = Character.rotes.shared();
  State.ledger = Character.ledger.shared();
  State.spells = Character.spells.shared();
  State.paradoxRolls = Character.paradoxRolls;
  return State;
}

bool Step::empty() const {
  // controlId is left out: a control alone is no change, and record drops such a step.
  return texts.empty() && ratings.empty() && flags.empty() && rotesBefore.empty() &&
         rotesAfter.empty() && !ledger && !spells &&
         paradoxRolls == 0;
}

Step stepBetween(const CharacterState& Before, const CharacterState& After, int32_t ControlId) {
  Step Made;
  Made.controlId = ControlId;
  addChanges(Before.texts, After.texts, Made.texts);
  addChanges(Before.ratings, After.ratings, Made.ratings);
  addChanges(Before.flags, After.flags, Made.flags);
  if (Before.rotes != After.rotes) addRoteChanges(*Before.rotes, *After.rotes, Made);
  addLinesChange(Before.ledger, After.ledger, Made.ledger);
  addLinesChange(Before.spells, After.spells, Made.spells);
  Made.paradoxRolls = After.paradoxRolls - Before.paradoxRolls;
  return Made;
}

void History::record(Step Made) {
  if (Made.empty()) return;
  // With 5 steps and done at 3, the steps at 3 and 4 go. This must come before the push, or the
  // new step would be erased with them.
  steps.erase(std::next(steps.begin(), static_cast<std::ptrdiff_t>(done)), steps.end());
  steps.push_back(std::move(Made));
  if (steps.size() > Limit) steps.pop_front();
  done = steps.size();
}

std::optional<int32_t> History::undo(const CharacterTables& Character) {
  if (done == 0) return std::nullopt;
  // done counts the steps done, so at 3 the last of them is steps[2]. The step stays in the list,
  // where redo finds it at the lowered position.
  const Step& Made = steps[--done];
  apply(Made, true, Character);
  return Made.controlId;
}

std::optional<int32_t> History::redo(const CharacterTables& Character) {
  if (done == steps.size()) return std::nullopt;
  const Step& Made = steps[done++];
  apply(Made, false, Character);
  return Made.controlId;
}

void History::clear() {
  steps.clear();
  done = 0;
}
