/*
 * Follows recovery copies through the life of a program: a changed sheet is copied to a folder of
 * its own, the copy goes once the changes are saved or undone, and a later start offers what a
 * lost program left. A turn of the timer is syncRecovery, a start is offerRecovery with an answer
 * queued, a close is endRecovery. The fixture's tests work on the sheet's global fields and on
 * stubs for processes, boxes and the disk, which must be set before the step that meets them. The
 * last two tests check the copy's format and the file names alone.
 */
#include "files/recovery.h"

#include "files/character_bytes.h"
#include "files/character_on_disk.h"
#include "files/ledger_file.h"
#include "files/recovery_copy.h"
#include "files/sheet_fixture.h"
#include "support/flow_windows_stub.h"
#include "support/system_stub.h"
#include "support/window_stub.h"
#include "ui/character_flows.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Waits a bounded while for another thread to get somewhere.
bool eventually(const std::function<bool()>& Condition) {
  // Up to 5000 sleeps of at least a millisecond. A condition that does not come true gives false
  // and a failed test instead of a hang.
  for (int Turn = 0; Turn < 5000; ++Turn) {
    if (Condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

// How the text of the offer begins. The character's name and the time of the copy follow it, so
// tests either add those or look for this at position 0.
const std::string Offer = "Vellumark closed without saving the changes to ";

// 2026-12-22 09:30 UTC and later moments.
constexpr int64_t Morning = 1797931800;

// A set, because a directory is listed in no particular order; comparing it with the expected
// names also reveals leftovers such as an unfinished write.
std::set<std::string> filesIn(const fs::path& Folder) {
  std::set<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Folder)) Names.insert(Entry.path().filename().string());
  return Names;
}

// The character's folder is the working folder; the recovery folder lies
// beside it.
class Recovery : public SheetTest {
 protected:
  // Both absolute paths are taken before the working folder changes; taken afterwards, they would
  // point inside Characters. The stub's folder ends in a slash because inRecovery joins a name to
  // it directly.
  void SetUp() override {
    SheetTest::SetUp();
    fs::create_directory("Recovery");
    fs::create_directory("Characters");
    recovery = fs::absolute("Recovery");
    characters = fs::absolute("Characters");
    fs::current_path(characters);
    stub::recoveryFolder = {recovery.string() + "/", true};
  }

  std::string inRecovery(const std::string& Name) const { return stub::recoveryFolder.path + Name; }
  // The name is worked out from stub::ownProcess at the time of the call, so a test that switches
  // to another program gets that program's copy.
  std::string ownCopy() const { return inRecovery(copyFileName(stub::ownProcess)); }
  std::set<std::string> recoveryFiles() const { return filesIn(recovery); }

  // A copy of ada's golden files, as a program that crashed left it.
  std::string leaveCopy(const platform::ProcessStamp& Owner, int64_t Time = Morning,
                        const std::string& Name = "Ada Quill") {
    // Built with encodeCopy and written directly, so neither the sheet nor the state of the
    // running program is touched. It has no ledger and no spells, and says that the character had
    // a file for neither.
    const RecoveryCopy Copy = {characters.string(), Time, Name, readFile(goldenPath("ada.char")),
                               readFile(goldenPath("ada.notes")), std::string(), false, std::string(), false};
    // The owner is told by the file name alone, while the time and the character's name are inside
    // the file.
    std::string Path = (recovery / copyFileName(Owner)).string();
    writeFile(Path, encodeCopy(Copy));
    return Path;
  }

  // What the program's timer does every couple of seconds, with the disk
  // then holding what it asked for.
  static void tick() {
    // syncRecovery returns before the disk is done. Without the wait, a test could look at the
    // folder while the copy is still being written.
    syncRecovery();
    waitForRecoveryCopy();
  }

  // Starts up with the box answered as given; the texts of the boxes shown.
  std::vector<std::string> startUp(platform::MessageAnswer Answer) {
    // Clearing the messages first makes the returned texts those of this start alone, so the tests
    // can count boxes from their number. Answers that were not used are dropped so that they
    // cannot answer a later box.
    stub::messages.clear();
    stub::messageAnswers.assign({Answer});
    offerRecovery();
    stub::messageAnswers.clear();
    return messageTexts();
  }

  fs::path recovery;
  fs::path characters;
};

// A process id together with the moment the process started. Both are needed, since an id can be
// given to another program once its first holder has ended.
const platform::ProcessStamp Crashed = {77, 132900000000000000};

TEST_F(Recovery, CopyHoldsWhatASaveWouldWriteAndWhereAndLeavesTheSheetChanged) {
  fillAda();
  // The copy takes its time from the real clock during the turn, so it can only be checked against
  // a reading before and one after.
  const int64_t Before = std::time(nullptr);
  tick();
  const int64_t After = std::time(nullptr);

  EXPECT_EQ(recoveryFiles(), std::set<std::string>{copyFileName(stub::ownProcess)});
  EXPECT_TRUE(filesIn(characters).empty()) << "nothing goes into the character's folder";
  const std::optional<RecoveryCopy> Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  EXPECT_EQ(Copy->character, readFile(goldenPath("ada.char")));
  EXPECT_EQ(Copy->notes, readFile(goldenPath("ada.notes")));
  EXPECT_EQ(Copy->folder, characters.string());
  EXPECT_EQ(Copy->name, "Ada Quill");
  EXPECT_GE(Copy->time, Before);
  EXPECT_LE(Copy->time, After);

  // Taking a copy must not count as a save, or the player would not be asked about the changes at
  // close.
  EXPECT_TRUE(sheetChanged());
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  // The save goes to the working folder under the character's name, and its bytes are compared
  // with the copy taken before it, not just with the golden files.
  EXPECT_EQ(readFile("Ada Quill.char"), Copy->character);
  EXPECT_EQ(readFile("Ada Quill.notes"), Copy->notes);
}

TEST_F(Recovery, CopyHoldsTheLedgerAndWhetherTheCharacterHadALedgerFile) {
  // The ledger is found by the character file's own base name: loading party.char picks up
  // party.xp beside it.
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.xp", readFile(goldenPath("ledger.xp")));
  ASSERT_TRUE(loadSheet("party.char"));
  tick();
  EXPECT_TRUE(recoveryFiles().empty()) << "nothing changed yet";

  // A ledger emptied by Delete: its save would empty the file too.
  while (!ledger.lines().empty()) deleteLine(ledger, 0, textFields.at("Experience"));
  tick();
  std::optional<RecoveryCopy> Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  // Empty bytes alone could mean an emptied ledger or none at all. The flag tells the two apart:
  // it stays true here, since party.xp exists, and is false for the character loaded at the end.
  EXPECT_EQ(Copy->ledger, "");
  EXPECT_TRUE(Copy->ledgerFile);

  addEntry(ledger, "2026-01-23", "30", "Session 1", textFields.at("Experience"));
  tick();
  Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  EXPECT_EQ(Copy->ledger, "2026-01-23\t+30\tSession 1\r\n");

  // A character without one.
  ASSERT_TRUE(loadSheet(goldenPath("ada.char")));
  // A copy is made only of a changed sheet, so some value has to differ before there is a copy
  // whose flag can be looked at.
  textFields.at("Vice").text = "Wrath";
  tick();
  Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  EXPECT_EQ(Copy->ledger, "");
  EXPECT_FALSE(Copy->ledgerFile);
}

TEST_F(Recovery, CopyHoldsTheSpellsAndWhetherTheCharacterHadASpellsFile) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.spells", readFile(goldenPath("kept.spells")));
  ASSERT_TRUE(loadSheet("party.char"));
  tick();
  EXPECT_TRUE(recoveryFiles().empty()) << "nothing changed yet";

  // Every line relinquished: its save would empty the file too.
  while (!keptSpells.lines().empty()) relinquishSpell(keptSpells, 0);
  tick();
  std::optional<RecoveryCopy> Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  // As with the ledger, no lines and no file are different states, and only the flag says which
  // one this was.
  EXPECT_EQ(Copy->spells, "");
  EXPECT_TRUE(Copy->spellsFile);

  keepSpell(keptSpells, "Shield", 2, true, 2);
  tick();
  Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  EXPECT_EQ(Copy->spells, "Shield\t2\tyou\r\n");

  // A character without one.
  ASSERT_TRUE(loadSheet(goldenPath("ada.char")));
  textFields.at("Vice").text = "Wrath";
  tick();
  Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  EXPECT_EQ(Copy->spells, "");
  EXPECT_FALSE(Copy->spellsFile);
}

TEST_F(Recovery, CopyIsWrittenThroughTheDurableWrite) {
  fillAda();
  tick();
  // The whole content is flushed under the .tmp name before it replaces the copy, so the copy's
  // own name does not stand for a half-written file. The size in the flush line shows that all
  // bytes were there by then.
  const std::vector<std::string> Expected = {
      "flush " + std::to_string(fs::file_size(ownCopy())),
      "replace " + ownCopy() + ".tmp " + ownCopy(),
  };
  EXPECT_EQ(stub::diskCalls, Expected);

  // A write that fails leaves the copy before it and nothing else.
  const std::string Earlier = readFile(ownCopy());
  // A different name makes the next copy differ from the one on disk, so the turn has something to
  // write when its flush fails.
  textFields.at("Name").text = "Ada";
  stub::failingFlush = true;
  tick();
  // The .tmp file of the failed write must be gone too.
  EXPECT_EQ(recoveryFiles(), std::set<std::string>{copyFileName(stub::ownProcess)});
  EXPECT_EQ(readFile(ownCopy()), Earlier);

  // The next turn writes it again, though nothing changed since.
  stub::failingFlush = false;
  // The sheet is the same as at the failed turn. Had that attempt been remembered as written, this
  // turn would find nothing new and the copy would stay out of date.
  tick();
  const std::optional<RecoveryCopy> Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  EXPECT_EQ(Copy->name, "Ada");
  // And a turn with nothing new writes nothing.
  stub::diskCalls.clear();
  tick();
  EXPECT_TRUE(stub::diskCalls.empty());
}

TEST_F(Recovery, NoTurnWaitsForTheDiskAndTheNewestCopyWins) {
  // From here on a write stops at its flush until released, which stands in for a slow disk.
  stub::holdFlushes();
  fillAda();
  syncRecovery();
  // The disk is still busy with the first copy when the sheet changes on.
  ASSERT_TRUE(eventually([] { return stub::flushesHeld() == 1; }));
  // Three changes, each with a turn of its own, while the first write is held. If syncRecovery
  // waited for the disk, the loop could not finish, since the release comes after it.
  for (const char* Vice : {"Wrath", "Envy", "Sloth"}) {
    textFields.at("Vice").text = Vice;
    syncRecovery();
  }
  // The later copies have not started a second write beside the first; they wait for it.
  EXPECT_EQ(stub::flushesHeld(), 1);
  stub::releaseFlushes();
  waitForRecoveryCopy();
  const std::optional<RecoveryCopy> Copy = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Copy);
  EXPECT_NE(Copy->character.find("\r\nVice Sloth\r\n"), std::string::npos);
  // The first copy and the newest; the two between were never written.
  EXPECT_EQ(stub::diskCalls.size(), 4u);
}

TEST_F(Recovery, ACopyWaitsWhileALoadShowsItsBoxes) {
  fillAda();
  tick();
  const std::string BeforeLoad = readFile(ownCopy());
  // Read, then shown in boxes, then the notes are read: a copy of the sheet
  // between would hold the new values with the old notes.
  writeFile("misspelt.char", adaCharWith("Wisdom7 true", "wisdom7 true"));
  writeFile("misspelt.notes", "other notes");
  int Boxes = 0;
  stub::whileBoxIsUp = [&] {
    // A turn taken from inside the box, as the timer can fire while a box is up.
    tick();
    // The question about unsaved changes comes up first, before the load has read anything; only
    // the boxes about the file being read matter here.
    if (stub::messages.back().caption != FileReadError) return;
    ++Boxes;
    EXPECT_EQ(readFile(ownCopy()), BeforeLoad);
  };
  // No to saving lets the load go on over the changed sheet, and the queued path answers the Open
  // dialog.
  stub::messageAnswers.assign({platform::AnswerNo});
  stub::openFileAnswers.assign({std::string("misspelt.char")});
  ASSERT_TRUE(runLoad(nullptr));
  // Without this the test would pass even if the load had shown no box and the check inside had
  // not run.
  EXPECT_GT(Boxes, 0);
  stub::whileBoxIsUp = nullptr;
  // Once loaded, the copy follows the sheet again.
  tick();
  // The test does not settle whether the misspelt file counts as changed after loading, only that
  // the copy is there exactly when the sheet says so.
  EXPECT_EQ(sheetChanged(), fs::exists(ownCopy()));
}

TEST_F(Recovery, CopyIsKeptWhileTheSheetCountsAsChangedAndGoneOnceItDoesNot) {
  // The steps build on one another and cannot be reordered: the saved rote deleted later on comes
  // from the Load step before it, and the second click on the dot undoes the first.
  const std::string Ada = goldenPath("ada.char");
  const struct {
    const char* step;
    std::function<void()> make;
    bool kept;
    void (*then)() = tick;
  } Steps[] = {
      {"nothing changed yet", [] {}, false},
      {"an empty Name and one dot", [] { ratings.at("Wits").onClick(1005); }, true},
      {"the dot clicked off again", [] { ratings.at("Wits").onClick(1005); }, false},
      {"the notes", [] { notesField.text = "x"; }, true},
      {"the notes emptied again", [] { notesField.text.clear(); }, false},
      {"a new rote", [] { rotes.insert(Rote(1, "New", "Wits", "Brawl", "Life", "")); }, true},
      {"a load over it, the changes not saved",
       [&Ada] {
         // The No is for the question about saving. The loaded character matches its file, so the
         // copy of the discarded changes has to go.
         stub::messageAnswers.assign({platform::AnswerNo});
         stub::openFileAnswers.assign({Ada});
         runLoad(nullptr);
       },
       false},
      {"a saved rote deleted", [] { rotes.removeAt(0); }, true},
      {"a save",
       [] {
         stub::messageAnswers.assign({platform::AnswerYes});
         promptSaveChanges(nullptr);
       },
       false},
      {"a text", [] { textFields.at("Vice").text = "Wrath"; }, true},
      {"a Load saved first, its Open dialog cancelled",
       [] {
         // Only the question about saving gets an answer. The save alone makes the copy
         // unnecessary, though no other character is loaded.
         stub::messageAnswers.assign({platform::AnswerYes});
         runLoad(nullptr);
       },
       false},
      {"a flag", [] { flags.at("Wisdom3").onClick(flags.at("Wisdom3").controlId); }, true},
      {"Close", [] {}, false, endRecovery},
  };
  for (const auto& Step : Steps) {
    SCOPED_TRACE(Step.step);
    Step.make();
    // A turn for the steps that name nothing else, and endRecovery for Close, which removes the
    // copy although the flag changed before it is still unsaved.
    Step.then();
    EXPECT_EQ(fs::exists(ownCopy()), Step.kept);
    // Counting the files also rules out a leftover .tmp file or marker beside the copy.
    EXPECT_EQ(recoveryFiles().size(), Step.kept ? 1u : 0u);
  }
}

TEST_F(Recovery, AFolderThatCannotBeUsedKeepsNoCopyAndSaysSoOnceAtStartUp) {
  // The false marks the folder as one that cannot be used. The box shows the path without its last
  // backslash, so that the full stop of the sentence can follow it.
  stub::recoveryFolder = {"C:\\Users\\????\\AppData\\Local\\Vellumark\\Recovery\\", false};
  EXPECT_EQ(startUp(platform::AnswerOk),
            std::vector<std::string>{"No recovery copies can be kept, because Vellumark could not use the folder "
                                     "C:\\Users\\????\\AppData\\Local\\Vellumark\\Recovery. Changes not "
                                     "saved are lost if Vellumark closes without saving."});
  ASSERT_EQ(stub::messages.size(), 1u);
  EXPECT_EQ(stub::messages[0].caption, "Vellumark");
  EXPECT_EQ(stub::messages[0].buttons, platform::ButtonsOk);
  EXPECT_EQ(stub::messages[0].owner, nullptr);
  // Changes, turns and the close after the warning must neither repeat it nor try the disk.
  fillAda();
  tick();
  tick();
  endRecovery();
  EXPECT_EQ(stub::messages.size(), 1u) << "said once";
  EXPECT_TRUE(recoveryFiles().empty());
  EXPECT_TRUE(stub::diskCalls.empty());
}

TEST_F(Recovery, OnlyACopyWhoseProgramNoLongerRunsIsOffered) {
  const struct {
    const char* owner;
    std::vector<platform::ProcessStamp> running;
    bool offered;
  } Cases[] = {
      {"still running", {Crashed}, false},
      {"gone", {}, true},
      {"gone, its id now another program's", {{Crashed.id, Crashed.started + 1}}, true},
  };
  // In the third case the id 77 is in use but the start time is one higher, so the owner is gone
  // and its copy is offered.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.owner);
    const std::string Path = leaveCopy(Crashed);
    stub::otherRunningProcesses = Case.running;
    EXPECT_EQ(startUp(platform::AnswerNo).size(), Case.offered ? 1u : 0u);
    // The answer No deletes a copy that was offered, while that of a running program must stay.
    // The remove after it clears the way for the next case.
    EXPECT_EQ(fs::exists(Path), !Case.offered);
    fs::remove(Path);
  }
}

TEST_F(Recovery, ThisProgramsOwnCopyIsNeverOffered) {
  fillAda();
  tick();
  // Yes is queued so that a wrong offer would show itself both in the returned texts and in the
  // sheet.
  EXPECT_TRUE(startUp(platform::AnswerYes).empty());
  EXPECT_TRUE(fs::exists(ownCopy()));
}

TEST_F(Recovery, ACopyOfferedByOneProgramIsNotOfferedByAnotherStartingMeanwhile) {
  const std::string Orphan = leaveCopy(Crashed);
  const platform::ProcessStamp First = stub::ownProcess, Second = {First.id + 1, First.started + 1};
  // Filled in advance, so that finding it empty later proves that the second program did start and
  // was offered nothing.
  std::vector<std::string> SeenBySecond = {"not started"};
  // The second program starts while the first one's box is up.
  stub::whileBoxIsUp = [&] {
    // Without this, a box shown to the second program would run the same steps again from inside
    // itself.
    if (stub::ownProcess.id == Second.id) return;
    stub::ownProcess = Second;
    // To the second program the first one must count as running, or whatever the first has claimed
    // would look abandoned.
    stub::otherRunningProcesses = {First};
    SeenBySecond = startUp(platform::AnswerYes);
    stub::ownProcess = First;
    stub::otherRunningProcesses.clear();
  };
  stub::messageAnswers.assign({platform::AnswerNo});
  // False because the copy was declined and nothing was restored.
  EXPECT_FALSE(offerRecovery());
  EXPECT_TRUE(SeenBySecond.empty()) << SeenBySecond.front();
  EXPECT_FALSE(fs::exists(Orphan));
  EXPECT_TRUE(recoveryFiles().empty()) << "No deletes the copy the first program claimed";
}

TEST_F(Recovery, ARestoreWhoseFolderIsGoneSaysSoAndSavesInTheStartFolder) {
  // A folder that was not created, so the copy is sound but names a place that does not exist.
  const std::string Gone = (characters / "gone").string();
  const RecoveryCopy Copy = {Gone, Morning, "Ada Quill", readFile(goldenPath("ada.char")),
                             readFile(goldenPath("ada.notes")), std::string(), false, std::string(), false};
  writeFile((recovery / copyFileName(Crashed)).string(), encodeCopy(Copy));

  const std::vector<std::string> Boxes = startUp(platform::AnswerYes);
  // The offer comes first and the note about the missing folder follows, once Yes has been given.
  ASSERT_EQ(Boxes.size(), 2u);
  EXPECT_EQ(Boxes[1], "The folder " + Gone +
                          " that these changes were to be saved in no longer exists. They will be saved in " +
                          characters.string() + " instead.");
  EXPECT_EQ(stub::messages[1].caption, "Vellumark");
  EXPECT_EQ(stub::messages[1].buttons, platform::ButtonsOk);
  EXPECT_EQ(fs::current_path(), characters);
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  EXPECT_EQ(readFile("Ada Quill.char"), Copy.character);
  // The copy names the folder the save will now go to.
  stub::messageAnswers.clear();
  // A new change after the save, since a sheet without changes would have no copy to look at.
  textFields.at("Vice").text = "Wrath";
  tick();
  const std::optional<RecoveryCopy> Own = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Own);
  EXPECT_EQ(Own->folder, characters.string());
}

TEST_F(Recovery, ACloseWithNoCopyKeptAsksNothingOfTheDisk) {
  // The sheet is changed, but no turn has run, so there is no copy to delete and close must find
  // that out without touching the disk.
  textFields.at("Vice").text = "Wrath";
  endRecovery();
  EXPECT_TRUE(stub::diskCalls.empty());
}

TEST_F(Recovery, ACopyHeldOpenForAMomentAtCloseIsStillDeleted) {
  fillAda();
  tick();
  // The first two attempts to delete are refused, so endRecovery has to try again before it gives
  // up.
  stub::refusedDeletes[ownCopy()] = 2;
  endRecovery();
  EXPECT_TRUE(recoveryFiles().empty());
}

TEST_F(Recovery, ACopyHeldOpenThroughCloseIsNeverOfferedAndGoesOnceReleased) {
  fillAda();
  tick();
  const platform::ProcessStamp Closed = stub::ownProcess;
  // When the copy cannot be deleted, a marker named after the same process is left beside it. It
  // tells later programs that this one was closed in the ordinary way and that its copy is not to
  // be offered.
  const std::set<std::string> Left = {copyFileName(Closed), endedMarkerName(Closed)};
  // Enough refusals to outlast the attempts made at close and at the next start.
  stub::refusedDeletes[ownCopy()] = 1000;
  endRecovery();
  EXPECT_EQ(recoveryFiles(), Left);

  // The next program starts while the copy is still held, then the one after it.
  stub::ownProcess = {Closed.id + 1, Closed.started + 1};
  // The owner no longer runs, which would otherwise lead to an offer. The marker prevents that,
  // and it must stay as long as the copy does, or the start after this one would offer the copy.
  EXPECT_TRUE(startUp(platform::AnswerYes).empty());
  EXPECT_EQ(recoveryFiles(), Left);
  stub::refusedDeletes.clear();
  // Now that the delete works, the copy and its marker go in the same start.
  stub::ownProcess = {Closed.id + 2, Closed.started + 2};
  EXPECT_TRUE(startUp(platform::AnswerYes).empty());
  EXPECT_TRUE(recoveryFiles().empty());
}

TEST_F(Recovery, ACopyWhoseProgramEndedThroughCloseIsDeletedUnseenAndItsMarkerAfterIt) {
  // Same start time but another id, so the marker for Crashed says nothing about this program's
  // copy.
  const platform::ProcessStamp Other = {Crashed.id + 1, Crashed.started};
  const struct {
    const char* files;
    std::vector<platform::ProcessStamp> copies;
    size_t offered;
  } Cases[] = {
      {"the marker alone", {}, 0},
      {"the copy and its marker", {Crashed}, 0},
      {"the marker beside another program's copy", {Other}, 1},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.files);
    for (const platform::ProcessStamp& Owner : Case.copies) leaveCopy(Owner);
    // The marker is empty, as its name alone says whose it is.
    writeFile(inRecovery(endedMarkerName(Crashed)), "");
    EXPECT_EQ(startUp(platform::AnswerNo).size(), Case.offered);
    // A marker without its copy has no more use and goes as well. The other program's copy goes
    // because the offer was answered with No.
    EXPECT_TRUE(recoveryFiles().empty());
  }
}

TEST_F(Recovery, ACopyHeldOpenOnceTheChangesAreUndoneGoesAtALaterTurn) {
  ratings.at("Wits").onClick(1005);
  tick();
  // The second click on the same dot undoes the change, so the next turn wants the copy gone but
  // is refused.
  stub::refusedDeletes[ownCopy()] = 1000;
  ratings.at("Wits").onClick(1005);
  tick();
  EXPECT_TRUE(fs::exists(ownCopy()));
  stub::refusedDeletes.clear();
  // Nothing has changed since the refused delete, yet this turn has to try again, so the refusal
  // must not be taken for done.
  tick();
  EXPECT_TRUE(recoveryFiles().empty());
}

#ifdef _WIN32
TEST_F(Recovery, ACopyAnotherProgramHoldsOpenIsLeftForALaterStart) {
  const std::string Orphan = leaveCopy(Crashed);
  // A share mode of 0 keeps others from opening the file while this handle is open, so the start
  // cannot read the copy.
  HANDLE Held = CreateFileA(Orphan.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  // Not being able to open a copy is different from finding it damaged: it is passed over without
  // a box and is still there for the start below.
  EXPECT_TRUE(startUp(platform::AnswerYes).empty());
  CloseHandle(Held);
  EXPECT_TRUE(fs::exists(Orphan));
  EXPECT_EQ(startUp(platform::AnswerNo).size(), 1u);
}
#endif

TEST_F(Recovery, BoxNamesTheCharacterAndWhenTheCopyWasTaken) {
  const struct {
    const char* name;
    const char* shown;
  } Cases[] = {
      {"Ada Quill", "\"Ada Quill\""},
      {"  Ada  ", "\"Ada\""},
      {"", "an unnamed character"},
      {"   ", "an unnamed character"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.name);
    // A minute past Morning, which is why the box says 09:31. The name is shown without its outer
    // blanks, and one of blanks alone counts as no name.
    leaveCopy(Crashed, Morning + 60, Case.name);
    EXPECT_EQ(startUp(platform::AnswerNo),
              std::vector<std::string>{Offer + Case.shown + " (2026-12-22 09:31). Restore them?"});
    ASSERT_EQ(stub::messages.size(), 1u);
    EXPECT_EQ(stub::messages[0].caption, "Vellumark");
    EXPECT_EQ(stub::messages[0].buttons, platform::ButtonsYesNo);
    EXPECT_EQ(stub::messages[0].owner, nullptr);
  }
}

TEST_F(Recovery, YesRestoresEveryValueAndTheFolderAsChangedAndMakesItThisProgramsCopy) {
  const std::string Orphan = leaveCopy(Crashed);
  // The program starts in a folder other than the one the copy names, so the restore has to change
  // the working folder for the save to land where it belongs.
  fs::create_directory("elsewhere");
  fs::current_path("elsewhere");

  startUp(platform::AnswerYes);
  EXPECT_EQ(fs::current_path(), characters);
  EXPECT_FALSE(fs::exists(Orphan));
  // No turn has run since the start, so the restore itself must have put the values under this
  // program's name. The lost program's file is gone and the unsaved changes are still covered.
  EXPECT_EQ(recoveryFiles(), std::set<std::string>{copyFileName(stub::ownProcess)});
  const std::optional<RecoveryCopy> Own = decodeCopy(readFile(ownCopy()));
  ASSERT_TRUE(Own);
  EXPECT_EQ(Own->character, readFile(goldenPath("ada.char")));
  EXPECT_EQ(Own->notes, readFile(goldenPath("ada.notes")));
  EXPECT_EQ(notesField.text, AdaNotes);

  // Changed until saved; the save writes what the crashed program would
  // have, into its folder, and the copy is then no longer needed.
  EXPECT_TRUE(sheetChanged());
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  // The list includes the folder made above for the start.
  EXPECT_EQ(filesIn(characters), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes", "elsewhere"}));
  EXPECT_EQ(readFile("Ada Quill.char"), readFile(goldenPath("ada.char")));
  EXPECT_EQ(readFile("Ada Quill.notes"), readFile(goldenPath("ada.notes")));
  expectAda();
  // A save does not delete the copy here; the next turn sees a sheet without changes and does.
  tick();
  EXPECT_TRUE(recoveryFiles().empty());
}

// A restore replaces the character, before there is a sheet; a copy
// declined replaces nothing.
TEST_F(Recovery, ARestoreEndsWithTheStepThatEndsEveryReplacement) {
  for (const platform::MessageAnswer Answer : {platform::AnswerNo, platform::AnswerYes}) {
    SCOPED_TRACE(Answer == platform::AnswerYes ? "Yes" : "No");
    leaveCopy(Crashed);
    // Forgets what the round before recorded, so that the count below belongs to a single answer.
    stub::resetFlowWindows();
    startUp(Answer);
    ASSERT_EQ(stub::replacedCharacters.size(), Answer == platform::AnswerYes ? 1u : 0u);
    if (Answer == platform::AnswerYes) {
      EXPECT_EQ(stub::replacedCharacters[0].sheet, nullptr);
    }
  }
}

TEST_F(Recovery, ARestoredLedgerCountsAsChangedAndIsSavedAsTheLostProgramWouldHave) {
  const RecoveryCopy Copy = {characters.string(), Morning, "Ada Quill", readFile(goldenPath("ada.char")),
                             readFile(goldenPath("ada.notes")), readFile(goldenPath("ledger.xp")), true, std::string(), false};
  writeFile((recovery / copyFileName(Crashed)).string(), encodeCopy(Copy));
  startUp(platform::AnswerYes);
  ASSERT_EQ(ledger.lines().size(), 5u);
  // A line that was no entry in the golden ledger comes through the copy as a kept line, in its
  // place among the five.
  EXPECT_EQ(ledger.lines()[3], (LedgerLine{false, "", 0, "session 3, see the notes"}));
  // The restored lines are not yet in a file, so they have to count as changed or the save would
  // have no reason to write them.
  EXPECT_TRUE(ledger.isChanged());
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  EXPECT_EQ(readFile("Ada Quill.xp"), Copy.ledger);
}

TEST_F(Recovery, ARestoredEmptyLedgerOfACharacterWithAFileEmptiesTheFile) {
  const RecoveryCopy Copy = {characters.string(), Morning, "Ada Quill", readFile(goldenPath("ada.char")),
                             readFile(goldenPath("ada.notes")), std::string(), true, std::string(), false};
  writeFile((recovery / copyFileName(Crashed)).string(), encodeCopy(Copy));
  // The older ledger is still on disk. The copy says that the character has a ledger file, so its
  // empty ledger is a change that the save must carry out.
  writeFile("Ada Quill.xp", readFile(goldenPath("ledger.xp")));
  startUp(platform::AnswerYes);
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  EXPECT_EQ(readFile("Ada Quill.xp"), "");
}

TEST_F(Recovery, ARestoredCharacterWithoutALedgerEmptiesALedgerFileOfItsNameThere) {
  // This copy has no ledger and no ledger file. A load finds a ledger by the character file's
  // name, so a file left full here would be read as this character's the next time.
  leaveCopy(Crashed);
  writeFile("Ada Quill.xp", readFile(goldenPath("ledger.xp")));
  startUp(platform::AnswerYes);
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  EXPECT_EQ(readFile("Ada Quill.xp"), "");
}

// As a program of version 1, written before the ledger, or of version 2,
// written before the spells, left it: version 2 with this ledger, which the
// character has a file for.
std::string olderCopy(int Version, const std::string& Folder, const std::string& Character,
                      const std::string& Notes, const std::string& Ledger = std::string()) {
  // One part is a key, its length in bytes, the bytes and a line end: for the name it gives "Name
  // 9", then "Ada Quill". The length is what lets a value hold line ends of its own.
  const auto Part = [](const char* Key, const std::string& Bytes) {
    return std::string(Key) + " " + std::to_string(Bytes.size()) + "\r\n" + Bytes + "\r\n";
  };
  std::string Bytes = "Vellumark recovery copy " + std::to_string(Version) + "\r\n" + Part("Folder", Folder) +
                      "Time 1797931800\r\n" + Part("Name", "Ada Quill") + Part("Character", Character) +
                      Part("Notes", Notes);
  // The flag line has no length, only yes or no. Version 1 stops after the notes, and neither
  // version has a part for spells.
  if (Version == 2) Bytes += Part("Ledger", Ledger) + "LedgerFile yes\r\n";
  return Bytes + "End\r\n";
}

TEST_F(Recovery, ACopyOfVersionOneRestoresWithAnEmptyLedger) {
  // The restore has to clear this entry even though a copy of version 1 says nothing about
  // ledgers.
  ledger.append({true, "2026-01-02", 3, "before the start"});
  writeFile((recovery / copyFileName(Crashed)).string(),
            olderCopy(1, characters.string(), readFile(goldenPath("ada.char")), readFile(goldenPath("ada.notes"))));
  const std::vector<std::string> Boxes = startUp(platform::AnswerYes);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].find(Offer + "\"Ada Quill\""), 0u) << Boxes[0];
  EXPECT_EQ(textFields.at("Name").text, "Ada Quill");
  EXPECT_EQ(notesField.text, AdaNotes);
  EXPECT_TRUE(ledger.lines().empty());
  // No ledger part means no ledger file either, so the save below leaves only the character and
  // the notes in the folder.
  EXPECT_FALSE(ledger.writesFile());
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  EXPECT_EQ(filesIn(characters), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes"}));
}

TEST_F(Recovery, RestoredSpellsCountAsChangedAndAreSavedAsTheLostProgramWouldHave) {
  const RecoveryCopy Copy = {characters.string(), Morning, "Ada Quill", readFile(goldenPath("ada.char")),
                             readFile(goldenPath("ada.notes")), std::string(), false,
                             readFile(goldenPath("kept.spells")), true};
  writeFile((recovery / copyFileName(Crashed)).string(), encodeCopy(Copy));
  EXPECT_EQ(startUp(platform::AnswerYes).size(), 1u) << "the offer alone: a restore shows no read box";
  ASSERT_EQ(keptSpells.lines().size(), 5u);
  EXPECT_EQ(keptSpells.lines()[0], (KeptSpell{true, "Shield", 2, true}));
  // A line that could not be read as a spell keeps its text and takes LeastPotency and false for
  // the rest, as placeholders that are not written.
  EXPECT_EQ(keptSpells.lines()[3], (KeptSpell{false, "Ward on the door, see the notes", LeastPotency, false}));
  EXPECT_TRUE(keptSpells.isChanged());
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  EXPECT_EQ(readFile("Ada Quill.spells"), Copy.spells);
  // After the save the spells match their file again, so nothing on the sheet counts as changed.
  EXPECT_FALSE(sheetChanged());
}

TEST_F(Recovery, ACopyOfVersionTwoRestoresItsLedgerAndNoSpells) {
  // Left over from before the restore, and to be gone after it although the copy has no part for
  // spells.
  keptSpells.append({true, "before the start", 1, true});
  writeFile((recovery / copyFileName(Crashed)).string(),
            olderCopy(2, characters.string(), readFile(goldenPath("ada.char")), readFile(goldenPath("ada.notes")),
                      readFile(goldenPath("ledger.xp"))));
  // Another character's, of her name.
  writeFile("Ada Quill.spells", readFile(goldenPath("kept.spells")));
  const std::vector<std::string> Boxes = startUp(platform::AnswerYes);
  ASSERT_EQ(Boxes.size(), 1u);
  EXPECT_EQ(Boxes[0].find(Offer + "\"Ada Quill\""), 0u) << Boxes[0];
  EXPECT_EQ(ledger.lines().size(), 5u);
  EXPECT_TRUE(keptSpells.lines().empty());
  EXPECT_FALSE(keptSpells.hasFile);
  stub::messageAnswers.assign({platform::AnswerYes});
  EXPECT_TRUE(promptSaveChanges(nullptr));
  EXPECT_EQ(readFile("Ada Quill.xp"), readFile(goldenPath("ledger.xp")));
  // The file stays but is emptied, so that the other character's spells are not read as hers at
  // the next load.
  EXPECT_EQ(readFile("Ada Quill.spells"), "");
}

TEST_F(Recovery, NoDeletesTheCopyAndLeavesTheSheetEmpty) {
  const std::string Orphan = leaveCopy(Crashed);
  startUp(platform::AnswerNo);
  EXPECT_TRUE(recoveryFiles().empty());
  EXPECT_FALSE(sheetChanged());
  EXPECT_EQ(textFields.at("Name").text, "");
  EXPECT_TRUE(rotes.empty());
  EXPECT_EQ(fs::current_path(), characters);
  // Yes is queued this time, so a copy that had survived the No would be restored and seen.
  EXPECT_TRUE(startUp(platform::AnswerYes).empty()) << "nothing is offered again";
}

TEST_F(Recovery, NewestCopyIsOfferedAndTheOthersKeptForTheNextStart) {
  // The newest copy belongs to the middle owner, so neither the lowest nor the highest id would
  // pick it by chance.
  const platform::ProcessStamp Owners[] = {{11, 1}, {12, 2}, {13, 3}};
  const std::string Old = leaveCopy(Owners[0], Morning, "Old");
  const std::string Newest = leaveCopy(Owners[1], Morning + 7200, "Newest");
  const std::string Middle = leaveCopy(Owners[2], Morning + 3600, "Middle");

  const std::vector<std::string> Offered = startUp(platform::AnswerNo);
  ASSERT_EQ(Offered.size(), 1u);
  EXPECT_EQ(Offered[0].find(Offer + "\"Newest\""), 0u) << Offered[0];
  EXPECT_EQ(recoveryFiles(), (std::set<std::string>{copyFileName(Owners[0]), copyFileName(Owners[2])}));

  // The second start has two copies left, taken at Morning and an hour later, and again offers the
  // later one.
  const std::vector<std::string> Next = startUp(platform::AnswerYes);
  ASSERT_EQ(Next.size(), 1u);
  EXPECT_EQ(Next[0].find(Offer + "\"Middle\""), 0u) << Next[0];
  EXPECT_EQ(recoveryFiles(), (std::set<std::string>{copyFileName(Owners[0]), copyFileName(stub::ownProcess)}));
  // The box took Middle from the copy's own name part, while the sheet is filled from the
  // character file inside the copy, which is ada's.
  EXPECT_EQ(textFields.at("Name").text, "Ada Quill");
}

TEST_F(Recovery, UnreadableCopiesAreDeletedUnseenAndNeverStopTheStart) {
  const std::string Good = encodeCopy({characters.string(), Morning, "Ada Quill",
                                       readFile(goldenPath("ada.char")), readFile(goldenPath("ada.notes")),
                                       readFile(goldenPath("ledger.xp")), true, readFile(goldenPath("kept.spells")),
                                       true});
  // The parts and lengths are in order, but the character file inside has a key in lower case that
  // the program does not read. Decoding alone is therefore not enough to make a copy worth
  // offering.
  const std::string Misspelt = encodeCopy({characters.string(), Morning + 1, "Ada Quill",
                                           adaCharWith("Name Ada Quill", "name Ada Quill"), "", "", false, "", false});
  ASSERT_TRUE(decodeCopy(Good));
  // Where the parts begin in the good copy. The cases cut at these places and join the pieces
  // again, so that each has one kind of damage and is otherwise well formed.
  const size_t LedgerAt = Good.find("Ledger "), SpellsAt = Good.find("Spells "), EndAt = Good.find("End\r\n");
  const struct {
    const char* damage;
    std::string bytes;
    const char* suffix;
  } Cases[] = {
      {"empty", "", ""},
      {"another first line", "Vellumark recovery copy 4" + Good.substr(Good.find("\r\n")), ""},
      {"a ledger in a copy of version 1", "Vellumark recovery copy 1" + Good.substr(Good.find("\r\n")), ""},
      {"spells in a copy of version 2", "Vellumark recovery copy 2" + Good.substr(Good.find("\r\n")), ""},
      {"no ledger in a copy of version 3", Good.substr(0, LedgerAt) + Good.substr(SpellsAt), ""},
      {"a ledger file neither yes nor no",
       Good.substr(0, Good.find("LedgerFile ")) + "LedgerFile true\r\n" + Good.substr(SpellsAt), ""},
      {"no spells in a copy of version 3", Good.substr(0, SpellsAt) + Good.substr(EndAt), ""},
      {"a spells file neither yes nor no",
       Good.substr(0, Good.find("SpellsFile ")) + "SpellsFile 1\r\n" + Good.substr(EndAt), ""},
      {"spells before the ledger",
       Good.substr(0, LedgerAt) + Good.substr(SpellsAt, EndAt - SpellsAt) +
           Good.substr(LedgerAt, SpellsAt - LedgerAt) + Good.substr(EndAt),
       ""},
      {"spells its program would not write",
       Good.substr(0, SpellsAt) + "Spells 12\r\nShield\t2\tyou\r\nSpellsFile yes\r\n" + Good.substr(EndAt), ""},
      {"cut short", Good.substr(0, Good.size() / 2), ""},
      {"cut just before its end", Good.substr(0, Good.size() - 1), ""},
      {"bytes after its end", Good + "x", ""},
      {"a length past the end", "Vellumark recovery copy 1\r\nFolder 999\r\nC:\r\n", ""},
      {"a time that is no number", "Vellumark recovery copy 1\r\nFolder 0\r\n\r\nTime soon\r\n", ""},
      {"a number its writer would not write", Good.substr(0, Good.find("Time ") + 5) + "0" +
                                                   Good.substr(Good.find("Time ") + 5), ""},
      {"a character file its program cannot read", Misspelt, ""},
      {"an unfinished write", Good, ".tmp"},
  };
  // A new id for each case gives each file its own name, so that one does not overwrite another
  // and all are met in a single start.
  uint32_t Owner = 100;
  for (const auto& Case : Cases)
    writeFile((recovery / (copyFileName({Owner++, 5}) + Case.suffix)).string(), Case.bytes);
  // A name that is not one of the recovery files' own; such a file must be left where it is.
  writeFile((recovery / "not a copy.txt").string(), "kept");

  EXPECT_TRUE(startUp(platform::AnswerYes).empty());
  EXPECT_EQ(recoveryFiles(), std::set<std::string>{"not a copy.txt"});
  EXPECT_FALSE(sheetChanged());

  // Beside a good one, only the good one is offered.
  leaveCopy(Crashed);
  // The damaged copy must go without a box and without keeping the good one from its offer.
  writeFile((recovery / copyFileName({99, 9})).string(), "damaged");
  EXPECT_EQ(startUp(platform::AnswerNo).size(), 1u);
  EXPECT_EQ(recoveryFiles(), std::set<std::string>{"not a copy.txt"});
}

TEST(RecoveryCopyFile, EncodedCopyDecodesToItselfWhateverItsBytes) {
  // Values that look like the format itself, such as an End line inside the notes' neighbours or a
  // zero byte, as well as empty ones and a time before 1970. They come back intact only if the
  // lengths are followed and no value is searched for a marker.
  const RecoveryCopy Copies[] = {
      {"", 0, "", "", "", "", false, "", false},
      {"C:\\Users\\Jo\\Sheets", Morning, "  Ada  ", "Name x\r\n", "a\r\nb", "", true, "", true},
      {"/tmp/x", -5, "End\r\n", "\r\n12\r\nEnd\r\n", std::string("\0\r\n\n", 4), "End\r\nLedgerFile yes\r\n",
       false, "SpellsFile no\r\nEnd\r\n", true},
      {"C:\\x", Morning, "Ada", "", "", "x\r\n", true, "Shield\t2\tyou\r\nLedger 3\r\n", false},
  };
  // A version before the ledger or the spells reads as having none: empty bytes and a flag of
  // false.
  const std::optional<RecoveryCopy> VersionOne = decodeCopy(olderCopy(1, "C:\\x", "Name x\r\n", "n"));
  ASSERT_TRUE(VersionOne);
  EXPECT_EQ(VersionOne->character, "Name x\r\n");
  EXPECT_EQ(VersionOne->notes, "n");
  EXPECT_EQ(VersionOne->ledger, "");
  EXPECT_FALSE(VersionOne->ledgerFile);
  EXPECT_EQ(VersionOne->spells, "");
  EXPECT_FALSE(VersionOne->spellsFile);
  const std::optional<RecoveryCopy> VersionTwo = decodeCopy(olderCopy(2, "C:\\x", "Name x\r\n", "n", "l\r\n"));
  ASSERT_TRUE(VersionTwo);
  EXPECT_EQ(VersionTwo->character, "Name x\r\n");
  EXPECT_EQ(VersionTwo->ledger, "l\r\n");
  EXPECT_TRUE(VersionTwo->ledgerFile);
  EXPECT_EQ(VersionTwo->spells, "");
  EXPECT_FALSE(VersionTwo->spellsFile);
  for (const RecoveryCopy& Copy : Copies) {
    const std::optional<RecoveryCopy> Decoded = decodeCopy(encodeCopy(Copy));
    ASSERT_TRUE(Decoded);
    EXPECT_EQ(Decoded->folder, Copy.folder);
    EXPECT_EQ(Decoded->time, Copy.time);
    EXPECT_EQ(Decoded->name, Copy.name);
    EXPECT_EQ(Decoded->character, Copy.character);
    EXPECT_EQ(Decoded->notes, Copy.notes);
    EXPECT_EQ(Decoded->ledger, Copy.ledger);
    EXPECT_EQ(Decoded->ledgerFile, Copy.ledgerFile);
    EXPECT_EQ(Decoded->spells, Copy.spells);
    EXPECT_EQ(Decoded->spellsFile, Copy.spellsFile);
  }
}

TEST(RecoveryFileNames, TellWhatKindOfFileANameIsAndWhose) {
  // The largest values of 32 and 64 bits, so that a narrower type anywhere on the way through the
  // name would change them.
  const platform::ProcessStamp Owner = {4294967295u, 18446744073709551615u};
  const struct {
    std::string name;
    RecoveryFileKind kind;
  } Cases[] = {
      {copyFileName(Owner), RecoveryFileKind::Copy},
      {copyFileName(Owner) + ".tmp", RecoveryFileKind::UnfinishedWrite},
      {endedMarkerName(Owner), RecoveryFileKind::EndedMarker},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.name);
    const std::optional<RecoveryFileName> File = readRecoveryFileName(Case.name);
    ASSERT_TRUE(File);
    EXPECT_EQ(File->owner.id, Owner.id);
    EXPECT_EQ(File->owner.started, Owner.started);
    EXPECT_EQ(File->kind, Case.kind);
  }
  // The id 4294967296 is one too large for 32 bits. A leading zero as in 01-2 is refused too, so
  // an owner has one spelling, and a marker has no .tmp form because only copies are written that
  // way.
  for (const char* Other : {"notes.txt", "12.recovery", "-1.recovery", "1-2-3.recovery", "a-1.recovery",
                            "1-.recovery", "01-2.recovery", "1-2.recovery.bak", "4294967296-1.recovery",
                            "1-2.ended.tmp", "1.ended", "1-2-3.ended"})
    EXPECT_FALSE(readRecoveryFileName(Other)) << Other;
}

}  // namespace
