/*
 * Drives a character through recorded steps and checks that undo and redo bring back the states it
 * was in. Character owns the tables and a History; rate, type, roll and tick go through step,
 * which takes the state before and after a change and records the difference, while undo and redo
 * pass the tables to the History to be set back. The tests compare whole CharacterState values
 * with the operator== defined first. A change made outside step is not recorded, and some tests
 * rely on that to begin a new scene or to prepare what counts as saved.
 */
#include "model/history.h"

#include "model/derived_traits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Rotes, ledger and spells are compared by content through their pointers, so two states that hold
// lines of their own can still be equal. std::equal gets both ends of both ranges, which makes
// rote tables of different length unequal instead of reading past the shorter one. A member added
// to CharacterState has to be added here too, or these tests will not notice when undo fails to
// restore it.
bool operator==(const CharacterState& A, const CharacterState& B) {
  const auto sameRotes = [](const RoteTable::Entries& X, const RoteTable::Entries& Y) {
    return std::equal(X.begin(), X.end(), Y.begin(), Y.end(),
                      [](const auto& P, const auto& Q) { return P.first == Q.first && P.second.sameAs(Q.second); });
  };
  return A.texts == B.texts && A.ratings == B.ratings && A.flags == B.flags &&
         sameRotes(*A.rotes, *B.rotes) && *A.ledger == *B.ledger &&
         *A.spells == *B.spells && A.paradoxRolls == B.paradoxRolls;
}

// A character of its own, changed as the player's paths change the sheet:
// each change one step, recorded from the state before it.
struct Character {
  TextFieldTable textFields;
  RatingTable ratings;
  FlagTable flags;
  RoteTable rotes;
  Ledger ledger;
  KeptSpells spells;
  int32_t paradoxRolls = 0;
  History steps;

  // The lookups by key below count on the fields this puts into the three tables.
  Character() { buildSheetFields(ratings, textFields, flags); }
  // Undo and redo change the character through this, so it must reach the members themselves and
  // not copies of them. It is built anew for each call.
  CharacterTables tables() { return {textFields, ratings, flags, rotes, ledger, spells, paradoxRolls}; }
  CharacterState state() { return stateOf(tables()); }

  // One step: Change and everything that follows from it.
  void step(int32_t ControlId, const std::function<void()>& Change) {
    // Must be taken before Change runs: the step is whatever differs between this and the state
    // afterwards, so everything Change touches, in whichever table, is undone together.
    const CharacterState Before = state();
    Change();
    steps.record(stepBetween(Before, state(), ControlId));
  }
  // A click on a rating, with the traits that follow it.
  void rate(const char* Key, int32_t Value) {
    step(ratings.at(Key).firstId, [&] {
      // Which traits follow has to be settled while the old value stands. A Speed of 8 at Strength
      // 3 matches its rule; once Dexterity is 2 the rule gives 10, and the 8 would pass for a
      // number of the player's own.
      const FollowingTraits Following = followingTraits({ratings, textFields});
      ratings.at(Key).setValue(Value);
      followInput(Key, Following, ratings, textFields);
    });
  }
  // A visit of a text box: every keystroke's text, one step.
  void type(const char* Key, const std::vector<std::string>& Keystrokes) {
    step(textFields.at(Key).controlId, [&] {
      // Asked once for the whole visit, before the first keystroke, so that half-typed text has no
      // say in what follows: Size 12 passes through 1 on its way.
      const FollowingTraits Following = followingTraits({ratings, textFields});
      for (const std::string& Text : Keystrokes) {
        textFields.at(Key).text = Text;
        followInput(Key, Following, ratings, textFields);
      }
    });
  }
  // A Paradox roll counted in the scene, with the Mana it spends.
  void roll(int32_t Mana) {
    // Count and Mana change inside one step, so one undo restores both. With a Mana of 0 the
    // rating is set to the value it already has, and the count alone makes the step.
    step(ratings.at("Mana").firstId, [&] {
      ++paradoxRolls;
      ratings.at("Mana").setValue(ratings.at("Mana").value - Mana);
    });
  }
  void tick(const char* Key) {
    step(flags.at(Key).controlId, [&] { flags.at(Key).value = !flags.at(Key).value; });
  }
  bool undo() { return steps.undo(tables()).has_value(); }
  bool redo() { return steps.redo(tables()).has_value(); }
  // The scene's Paradox count is not looked at, so a roll that spends no Mana does not make the
  // character changed.
  bool changed() const {
    bool Changed = rotes.isChanged() || ledger.isChanged() || spells.isChanged();
    forEachField(textFields, ratings, flags, [&Changed](const auto& Field) { Changed = Changed || Field.isChanged(); });
    return Changed;
  }
};

TEST(History, EachKindOfStepIsTakenBackWithAllThatFollowedAndMadeAgain) {
  const struct {
    const char* what;
    std::function<void(Character&)> make;
  } Cases[] = {
      {"a click, and the Speed that follows it", [](Character& C) { C.rate("Strength", 3); }},
      {"the health maximum following Size typed key by key", [](Character& C) { C.type("Size", {"1", "12"}); }},
      {"a mark", [](Character& C) { C.tick("Rote:Occult"); }},
      {"a Paradox roll's count in the scene and its Mana", [](Character& C) { C.roll(2); }},
      {"a Paradox roll that spent no Mana", [](Character& C) { C.roll(0); }},
      {"a rote added", [](Character& C) { C.step(0, [&] { C.rotes.insert(Rote(2, "Ward", "Intelligence", "Occult", "Forces", "")); }); }},
      {"an experience entry", [](Character& C) { C.step(0, [&] { C.ledger.append({true, "2026-01-02", 30, "Session 1"}); }); }},
      {"a spell kept", [](Character& C) { C.step(0, [&] { keepSpell(C.spells, "Shield", 2, true, 3); }); }},
      {"a spend and its raise",
       [](Character& C) {
         // Two tables change inside one step, so a single undo has to take back the ledger line
         // and the raise together.
         C.step(0, [&] {
           C.ledger.append({true, "2026-01-02", -18, "Death 0 to 2"});
           C.ratings.at("Death").setValue(2);
         });
       }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.what);
    Character C;
    // Something before, that stays.
    C.rate("Stamina", 2);
    C.rate("Mana", 5);
    const CharacterState Before = C.state();
    Case.make(C);
    const CharacterState After = C.state();
    // A case that changed nothing would record no step, and the undo below would then take back
    // the Mana click instead.
    ASSERT_FALSE(After == Before) << "the step changed nothing";
    ASSERT_TRUE(C.undo());
    EXPECT_TRUE(C.state() == Before);
    ASSERT_TRUE(C.redo());
    EXPECT_TRUE(C.state() == After);
    EXPECT_FALSE(C.redo()) << "nothing more to make again";
  }
}

TEST(History, ATraitIsSetBackToWhatItWasNotWorkedOutAgain) {
  // The player's own Speed 10, which Dexterity 2 happens to make its rule's:
  // worked out again at the undo it would follow back to 8.
  Character C;
  C.rate("Strength", 3);
  C.type("Speed", {"1", "10"});
  C.rate("Dexterity", 2);
  // The undos run newest first: Dexterity goes from 2 to 0 while Speed stays 10, then the typing
  // goes from 10 straight to 8 without stopping at 1, then Strength goes back together with the
  // Speed that had followed it.
  ASSERT_TRUE(C.undo());
  EXPECT_EQ(C.ratings.at("Dexterity").value, 0);
  EXPECT_EQ(C.textFields.at("Speed").text, "10");
  ASSERT_TRUE(C.undo());
  EXPECT_EQ(C.textFields.at("Speed").text, "8") << "the typing, one step";
  ASSERT_TRUE(C.undo());
  EXPECT_EQ(C.textFields.at("Speed").text, "");
  EXPECT_FALSE(C.undo()) << "no more steps";
  EXPECT_FALSE(C.changed()) << "back at the blank sheet";
}

TEST(History, ANewChangeDropsWhatCouldHaveBeenMadeAgainAndALoadEmptiesIt) {
  Character C;
  C.rate("Strength", 3);
  C.rate("Strength", 4);
  ASSERT_TRUE(C.undo());
  EXPECT_EQ(C.steps.redoable(), 1u);
  C.rate("Wits", 2);
  EXPECT_EQ(C.steps.redoable(), 0u);
  EXPECT_FALSE(C.redo());
  EXPECT_EQ(C.ratings.at("Strength").value, 3);
  // The empty step must not be counted. The two that remain are Strength 3 and Wits 2, since
  // Strength 4 was undone and then dropped by the Wits click.
  C.step(0, [] {});
  EXPECT_EQ(C.steps.undoable(), 2u) << "a step that changed nothing is none";
  // Clearing forgets the steps but leaves the sheet as it is, so Wits stays 2.
  C.steps.clear();
  EXPECT_FALSE(C.undo());
  EXPECT_EQ(C.ratings.at("Wits").value, 2);
}

TEST(History, KeepsItsLastFiveHundredSteps) {
  Character C;
  // Each number typed is one step. Of 600 steps the oldest 100 are dropped, so the walk back ends
  // before step 101, where the name is 100.
  for (int32_t Count = 1; Count <= 600; ++Count) C.type("Name", {std::to_string(Count)});
  size_t Undone = 0;
  while (C.undo()) ++Undone;
  EXPECT_EQ(Undone, History::Limit);
  EXPECT_GE(History::Limit, 200u);
  EXPECT_EQ(C.textFields.at("Name").text, "100");
}

TEST(History, ARollTakenBackNoLongerCountsInTheSceneBegunSince) {
  Character C;
  C.roll(0);
  C.roll(0);
  C.paradoxRolls = 0;  // New scene
  // The step holds a count to take out, not a total to go back to: restoring the total from before
  // the second roll would give 1, and subtracting without a floor would give -1.
  ASSERT_TRUE(C.undo());
  EXPECT_EQ(C.paradoxRolls, 0) << "the new scene holds no roll to take out";
  ASSERT_TRUE(C.redo());
  EXPECT_EQ(C.paradoxRolls, 1) << "made again, the roll counts in the scene it is made in";
  ASSERT_TRUE(C.undo());
  ASSERT_TRUE(C.undo());
  EXPECT_EQ(C.paradoxRolls, 0);
}

TEST(History, UndoingToWhatWasSavedLeavesTheCharacterUnchanged) {
  Character C;
  C.rate("Strength", 2);
  C.rotes.insert(Rote(2, "Ward", "Intelligence", "Occult", "Forces", ""));
  // Rate recorded a step but the rote was inserted outside one, so no undo removes it. Marking
  // both as saved here puts the saved point one step into the history.
  forEachField(C.textFields, C.ratings, C.flags, [](auto& Field) { Field.markSaved(); });
  C.rotes.markSaved();
  C.ledger.markSaved();
  C.rate("Strength", 4);
  C.step(0, [&] { C.rotes.removeAt(0); });
  C.step(0, [&] { C.ledger.append({true, "2026-01-02", 5, ""}); });
  EXPECT_TRUE(C.changed());
  // Four steps are undone, one more than were made since the save, which leaves Strength at 0
  // where 2 was saved. The single redo brings the 2 back.
  while (C.undo()) {
  }
  EXPECT_TRUE(C.changed()) << "the click before the save is taken back too";
  ASSERT_TRUE(C.redo());
  EXPECT_FALSE(C.changed()) << "as saved";
}

// A state keeps the rotes and the ledger as the tables hold them, without a
// copy: a step that changed neither finds them the same at once, and a
// change gives the table lines of its own, leaving the state's as they were.
TEST(History, AStateSharesTheRotesAndTheLedgerUntilTheTablesChange) {
  Character C;
  C.rotes.insert(Rote(2, "Ward", "Intelligence", "Occult", "Forces", ""));
  C.ledger.append({true, "2026-01-02", 30, "Session 1"});
  const CharacterState Before = C.state();
  // Compares the pointers, not the lines behind them: the state and the table must hold the very
  // same object.
  EXPECT_EQ(Before.rotes, C.rotes.shared());
  EXPECT_EQ(Before.ledger, C.ledger.shared());
  C.rate("Strength", 3);
  EXPECT_EQ(C.state().rotes, Before.rotes) << "a click leaves them shared";
  EXPECT_EQ(C.state().ledger, Before.ledger);

  C.step(0, [&] {
    C.ledger.append({true, "2026-01-03", 5, "Session 2"});
    C.rotes.removeAt(0);
  });
  EXPECT_EQ(Before.ledger->size(), 1u) << "the state's ledger is not changed with the table's";
  EXPECT_EQ(Before.rotes->size(), 1u);
  EXPECT_EQ(C.ledger.lines().size(), 2u);
  EXPECT_TRUE(C.rotes.empty());
  ASSERT_TRUE(C.undo());
  EXPECT_EQ(C.ledger.lines(), *Before.ledger);
  EXPECT_EQ(C.rotes.size(), 1u);
  // After the undo the table shows the lines of the earlier state again, so a removal now must
  // still not reach into that state.
  C.ledger.removeAt(0);
  EXPECT_EQ(Before.ledger->size(), 1u) << "nor by a change after an undo";
}

// A long random walk of changes of every kind, with undo and redo among
// them: every state the character was in comes back exactly.
TEST(History, EveryUndoHasItsRedoOverALongRandomWalk) {
  Character C;
  // The fixed seed makes a failing turn come up again on the next run of the same build.
  std::mt19937 Random(20261225);
  // Count must be at least 1, since 0 - 1 wraps round to the largest size_t. That is why the
  // removals below ask for emptiness before they pick an index.
  const auto pick = [&Random](size_t Count) { return std::uniform_int_distribution<size_t>(0, Count - 1)(Random); };
  // The lengths of these three arrays, 8, 5 and 3, are repeated as the pick counts in the switch
  // and must be changed along with them.
  const char* const Ratings[] = {"Strength", "Dexterity", "Stamina", "Wits", "Composure", "Gnosis", "Mana", "HealMax"};
  const char* const Texts[] = {"Name", "Size", "Speed", "Experience", "Merits1"};
  const char* const Flags[] = {"Rote:Occult", "Wisdom7", "Wisdom1"};
  // The states the steps lead through: States[n] after the n-th step done.
  std::vector<CharacterState> States = {C.state()};
  size_t At = 0;
  for (int Turn = 0; Turn < 3000; ++Turn) {
    const size_t Kind = pick(8);
    // With nothing to undo or redo, these two kinds fall through to a change, so no turn is wasted
    // at either end of the history.
    if (Kind == 0 && At > 0) {
      ASSERT_TRUE(C.undo());
      --At;
    } else if (Kind == 1 && At + 1 < States.size()) {
      ASSERT_TRUE(C.redo());
      ++At;
    } else {
      const CharacterState Before = C.state();
      switch (pick(6)) {
        case 0: C.rate(Ratings[pick(8)], static_cast<int32_t>(pick(6))); break;
        case 1: C.type(Texts[pick(5)], {std::to_string(pick(20)), std::to_string(pick(20))}); break;
        case 2: C.tick(Flags[pick(3)]); break;
        case 3:
          C.step(0, [&] {
            if (!C.rotes.empty() && pick(2) == 0)
              C.rotes.removeAt(pick(C.rotes.size()));
            else
              C.rotes.insert(Rote(static_cast<int32_t>(pick(6)), "Rote " + std::to_string(pick(12)), "Wits", "Occult", "Mind", ""));
          });
          break;
        case 4:
          // The Gnosis of 9 allows 12 spells, so a refused spell is possible; it leaves the state
          // as it was and is skipped below as no step.
          C.step(0, [&] {
            if (!C.spells.lines().empty() && pick(2) == 0)
              relinquishSpell(C.spells, pick(C.spells.lines().size()));
            else
              keepSpell(C.spells, "Spell " + std::to_string(pick(4)), static_cast<int32_t>(1 + pick(10)), pick(2) == 0, 9);
          });
          break;
        default:
          C.step(0, [&] {
            if (!C.ledger.lines().empty() && pick(2) == 0)
              C.ledger.removeAt(pick(C.ledger.lines().size()));
            else
              C.ledger.append({true, "2026-01-0" + std::to_string(1 + pick(9)), static_cast<int32_t>(pick(40)) - 20, "x"});
          });
      }
      if (C.state() == Before) continue;  // a change that changed nothing is no step
      // Mirrors what the history does on a new change: the states that could have been redone are
      // cut off before the new one is added.
      States.resize(At + 1);
      States.push_back(C.state());
      // The history keeps its last Limit steps, so the walk back ends there.
      if (States.size() > History::Limit + 1) States.erase(States.begin());
      At = States.size() - 1;
    }
    ASSERT_TRUE(C.state() == States[At]) << "turn " << Turn;
  }
  while (C.undo()) --At;
  // Reaching 0 shows that the number of undos matched the number of states kept, including those
  // dropped at the limit.
  EXPECT_EQ(At, 0u);
  EXPECT_TRUE(C.state() == States.front());
  while (C.redo()) ++At;
  EXPECT_TRUE(C.state() == States.back());
}

}  // namespace
