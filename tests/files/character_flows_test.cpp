/*
 * Runs the save prompt, the save, the load and the opening of a file named at start-up against
 * real files in the working folder, with stubs in place of the windows, the message boxes and the
 * Open File dialog. A test queues the user's answers in the stub, calls a flow, then compares the
 * stub's records, the files and the sheet's shared state with what it expects. That state is
 * global: the fields, ratings, flags, rotes, notes, ledger and kept spells, so a test with several
 * cases has to reset what the case before left. The stub's lists grow from call to call until
 * resetStubs empties them, which is why counts and indexes of messages and disk calls depend on
 * where the last reset stands.
 */
#include "ui/character_flows.h"

#include "files/ledger_file.h"
#include "files/sheet_fixture.h"
#include "files/spells_file.h"
#include "support/flow_windows_stub.h"
#include "support/system_stub.h"
#include "support/window_stub.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Prompt = "Character sheet changed, Save?";

// Gives the tests one stub dialog to act as the sheet's window, and two ways to run the save
// prompt: as a probe that leaves no message behind, or with a chosen answer whose messages stay
// for the test to check.
class LoadSave : public SheetTest {
 protected:
  // Whether the sheet counts as changed: only then does the prompt show.
  // Answering Cancel leaves everything as it was.
  bool countsAsChanged() {
    // The probe's own prompt is cut off again at this length, so a test's later counts of messages
    // don't include it. Answers queued earlier are replaced and then cleared, so queue them after
    // a probe, not before it.
    const size_t Before = stub::messages.size();
    stub::messageAnswers.assign({platform::AnswerCancel});
    const bool MayGoOn = promptSaveChanges(mainWindow());
    stub::messageAnswers.clear();
    const bool Asked = stub::messages.size() > Before;
    // With Cancel as the answer the two must be opposites: a prompt that showed returns false, and
    // a sheet that needed none returns true. Equal values would mean that Cancel went on, or that
    // the flow stopped without asking.
    EXPECT_NE(MayGoOn, Asked);
    stub::messages.resize(Before);
    return Asked;
  }

  // Returns whether the caller may go on. An unchanged sheet gives true as well, without using the
  // answer, so a test that needs the prompt to have shown must also look at stub::messages or at
  // the files.
  bool promptAnswered(platform::MessageAnswer Answer) {
    stub::messageAnswers.assign({Answer});
    return promptSaveChanges(mainWindow());
  }

  void pressLoad() { runLoad(mainWindow()); }

  // The reset after the load lets a test count messages and disk calls from zero. A failed ASSERT
  // leaves only this helper, not the test that called it, so the test would run on with whatever
  // the sheet then holds.
  void loadAda() {
    ASSERT_TRUE(loadSheet(goldenPath("ada.char")));
    resetStubs();
  }

  platform::Window mainWindow() { return main.window(); }

  stub::Dialog main;
};

// The names of the files in the working folder.
std::set<std::string> filesHere() {
  // A set, because a directory iterator gives no fixed order. Folders are listed like files, and a
  // temporary file left over from a save would show up here and fail the comparison.
  std::set<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(fs::current_path()))
    Names.insert(Entry.path().filename().string());
  return Names;
}

void expectMessage(size_t Index, platform::Window Owner, const std::string& Text,
                   const std::string& Caption, platform::MessageButtons Buttons) {
  // Has to stop here when the message is not there, since the next line indexes the vector. Only
  // this helper ends; the calling test goes on.
  ASSERT_GT(stub::messages.size(), Index);
  const stub::MessageRecord& Shown = stub::messages[Index];
  EXPECT_EQ(Shown.owner, Owner);
  EXPECT_EQ(Shown.text, Text);
  EXPECT_EQ(Shown.caption, Caption);
  EXPECT_EQ(Shown.buttons, Buttons);
}

// The prompt.

TEST_F(LoadSave, UnchangedSheetGoesOnWithoutAsking) {
  // Both kinds of unchanged sheet are tried: the blank one the program starts with, and one just
  // loaded.
  EXPECT_TRUE(promptSaveChanges(mainWindow()));
  EXPECT_TRUE(stub::messages.empty());
  loadAda();
  EXPECT_TRUE(promptSaveChanges(mainWindow()));
  EXPECT_TRUE(stub::messages.empty());
  EXPECT_TRUE(filesHere().empty());
}

// Each case changes one kind of data alone, so a kind left out of the comparison with the saved
// state fails under its own label. The ledger case drops the box text that addEntry returns, so
// the ledger by itself has to count as a change.
TEST_F(LoadSave, EveryKindOfChangeMakesThePromptAsk) {
  const struct {
    const char* change;
    std::function<void()> make;
  } Cases[] = {
      {"text", [] { textFields.at("WisdomText9").text = "x"; }},
      {"rating", [] { ratings.at("Wits").onClick(1005); }},
      {"flag", [] { flags.at("Wisdom1").onClick(1411); }},
      {"new rote", [] { rotes.insert(Rote(1, "New", "Wits", "Brawl", "Life", "")); }},
      {"notes", [] { notesField.text += "."; }},
      {"removed saved rote", [] { rotes.removeAt(1); }},
      {"ledger", [] { addEntry(ledger, "2026-01-02", "5", "Session", textFields.at("Experience")); }},
      {"spell kept", [] { keepSpell(keptSpells, "Shield", 2, true, 2); }},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.change);
    // Loading again undoes the change of the case before; without it every later case would
    // already start as changed.
    loadAda();
    Case.make();
    // Calls the prompt directly instead of through countsAsChanged, which would drop the message
    // record that is checked below.
    stub::messageAnswers.assign({platform::AnswerCancel});
    EXPECT_FALSE(promptSaveChanges(mainWindow()));
    ASSERT_EQ(stub::messages.size(), 1u);
    expectMessage(0, mainWindow(), Prompt, "Exit", platform::ButtonsYesNoCancel);
  }
}

TEST_F(LoadSave, ChangesUndoneOrNeverSavedDoNotCount) {
  loadAda();
  // Control 1005 is the first dot of Wits and 1007 the third, so the two clicks take the value
  // from 3 to 1 and back to 3. Change is judged by comparing with the saved value, not by
  // remembering that a click happened.
  ratings.at("Wits").onClick(1005);
  ratings.at("Wits").onClick(1007);  // back to its three dots
  // A rote that was never saved must leave no trace when removed, whereas removing a saved one
  // counts as a change.
  rotes.insert(Rote(1, "Passing", "Wits", "Brawl", "Life", ""));
  rotes.removeAt(0);  // "Passing" sorts first
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, AnswerNoGoesOnWritingNothing) {
  fillAda();
  EXPECT_TRUE(promptAnswered(platform::AnswerNo));
  EXPECT_TRUE(filesHere().empty());
  // No lets the caller go on but does not mark the sheet as saved, so a later step that asks again
  // still finds the changes.
  EXPECT_TRUE(countsAsChanged());
}

TEST_F(LoadSave, AnswerCancelStopsWritingNothing) {
  fillAda();
  EXPECT_FALSE(promptAnswered(platform::AnswerCancel));
  EXPECT_TRUE(filesHere().empty());
  EXPECT_TRUE(countsAsChanged());
}

TEST_F(LoadSave, AnswerYesWritesBothGoldenFilesAndLeavesTheSheetUnchanged) {
  fillAda();
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_EQ(filesHere(), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes"}));
  EXPECT_EQ(readFile("Ada Quill.char"), readFile(goldenPath("ada.char")));
  EXPECT_EQ(readFile("Ada Quill.notes"), readFile(goldenPath("ada.notes")));
  // The one message is the prompt itself; a second would be an error from the save.
  EXPECT_EQ(stub::messages.size(), 1u);

  // Without this the prompt from above would still be in the list and the check for no messages
  // would fail.
  resetStubs();
  EXPECT_TRUE(promptSaveChanges(mainWindow()));
  EXPECT_TRUE(stub::messages.empty());
}

TEST_F(LoadSave, SaveNowWritesWhatYesWritesAndAsksNothing) {
  fillAda();
  EXPECT_TRUE(saveNow(mainWindow()));
  EXPECT_TRUE(stub::messages.empty());
  EXPECT_EQ(readFile("Ada Quill.char"), readFile(goldenPath("ada.char")));
  EXPECT_EQ(readFile("Ada Quill.notes"), readFile(goldenPath("ada.notes")));
  EXPECT_FALSE(countsAsChanged());
  // A failed write is the same Save Error, and the sheet stays changed.
  ratings.at("Wits").onClick(1005);
  // Only the last step, moving the finished file over the old one, is made to fail for this name.
  stub::failingReplaceTargets = {"Ada Quill.char"};
  EXPECT_FALSE(saveNow(mainWindow()));
  ASSERT_EQ(stub::messages.size(), 1u);
  expectMessage(0, mainWindow(), "Could not write Ada Quill.char", "Save Error", platform::ButtonsOk);
  EXPECT_TRUE(countsAsChanged());
}

TEST_F(LoadSave, SaveNowWithoutANameSaysWhyAndWritesNothing) {
  fillAda();
  // Two spaces are trimmed to nothing, so there is no name to build a file name from, although the
  // field is not empty.
  textFields.at("Name").text = "  ";
  EXPECT_FALSE(saveNow(mainWindow()));
  ASSERT_EQ(stub::messages.size(), 1u);
  expectMessage(0, mainWindow(), "Type a Name first: the character's files are named after it.",
                "Vellumark", platform::ButtonsOk);
  EXPECT_TRUE(filesHere().empty());
  EXPECT_TRUE(countsAsChanged());
}

TEST_F(LoadSave, SaveReplacesAnExistingFile) {
  // Far longer than the new file, so a save that wrote over the start without dropping the rest
  // would leave a tail of x behind and fail the comparison.
  writeFile("Ada Quill.char", std::string(100000, 'x'));
  writeFile("Ada Quill.notes", "old notes that are longer than the new ones");
  fillAda();
  notesField.text = "new";
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_EQ(readFile("Ada Quill.char"), readFile(goldenPath("ada.char")));
  EXPECT_EQ(readFile("Ada Quill.notes"), "new");
}

// The notes file is written even when there are no notes, unlike the ledger and spells files,
// which are not created for a character that has none.
TEST_F(LoadSave, EmptyNotesGiveAnEmptyFile) {
  textFields.at("Name").text = "Ada";
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_TRUE(fileExists("Ada.notes"));
  EXPECT_EQ(readFile("Ada.notes"), "");
}

// File names of a save.

TEST_F(LoadSave, SaveIsNamedAfterTheNameTrimmedOfSpacesInTheWorkingFolder) {
  // Only spaces at the ends are trimmed; a tab, a slash, a backslash and a colon each become an
  // underscore, and a device name gets one in front whatever its case. For example " ../Ada" is
  // trimmed to "../Ada" and then becomes ".._Ada", so no part of a name can lead to another
  // folder.
  const struct {
    const char* name;
    const char* base;
  } Cases[] = {
      {"  Ada  ", "Ada"},
      {"Ada  Quill", "Ada  Quill"},
      {"\tAda ", "_Ada"},
      {" ../Ada", ".._Ada"},
      {"..\\..\\Ada", ".._.._Ada"},
      {"C:\\Ada", "C__Ada"},
      {"con", "_con"},
      {"Lpt1", "_Lpt1"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.name);
    // Emptied for each case, so that the listing below holds just the two files of this name.
    for (const auto& Entry : fs::directory_iterator(fs::current_path())) fs::remove(Entry.path());
    textFields.at("Name").text = Case.name;
    EXPECT_TRUE(promptAnswered(platform::AnswerYes));
    EXPECT_EQ(filesHere(),
              (std::set<std::string>{Case.base + std::string(".char"), Case.base + std::string(".notes")}));
    // Only the file name is altered; the field keeps the name as typed, spaces included.
    EXPECT_EQ(textFields.at("Name").text, Case.name);
  }
  // The cases with ".." in the name must not have written into the parent folder.
  EXPECT_FALSE(fileExists("../Ada.char"));
}

TEST_F(LoadSave, YesWithoutANameStopsWritingNothingAndSaysWhyAsSaveNowDoes) {
  const char* const Names[] = {"", " ", "     "};
  for (const char* Name : Names) {
    SCOPED_TRACE(std::string("'") + Name + "'");
    // Messages are indexed from the start of each case: 0 is the prompt and 1 the reason why
    // nothing was saved.
    resetStubs();
    fillAda();
    textFields.at("Name").text = Name;
    EXPECT_FALSE(promptAnswered(platform::AnswerYes));
    ASSERT_EQ(stub::messages.size(), 2u);
    expectMessage(1, mainWindow(), "Type a Name first: the character's files are named after it.",
                  "Vellumark", platform::ButtonsOk);
    EXPECT_TRUE(filesHere().empty());
    EXPECT_TRUE(countsAsChanged());
  }
}

// A file that cannot be written.

TEST_F(LoadSave, CharacterFileThatCannotBeWrittenKeepsTheOldFileAndTheChanges) {
  writeFile("Ada Quill.char", "the old file\r\n");
  // The character file fails while the notes file does not, which shows that one failure doesn't
  // keep the other file from being saved.
  stub::failingReplaceTargets = {"Ada Quill.char"};
  fillAda();

  EXPECT_FALSE(promptAnswered(platform::AnswerYes));
  ASSERT_EQ(stub::messages.size(), 2u);
  expectMessage(1, mainWindow(), "Could not write Ada Quill.char", "Save Error", platform::ButtonsOk);
  EXPECT_EQ(readFile("Ada Quill.char"), "the old file\r\n");
  EXPECT_EQ(readFile("Ada Quill.notes"), readFile(goldenPath("ada.notes")));
  // No temporary file stays behind after the failed replacement.
  EXPECT_EQ(filesHere(), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes"}));
  // The saved values must still be those from before the attempt. Were they updated although the
  // write failed, the sheet would count as unchanged and the next close would lose the data
  // without asking.
  EXPECT_EQ(textFields.at("Name").savedText, "");
  EXPECT_EQ(ratings.at("Wits").savedValue, 0);
  EXPECT_FALSE(flags.at("Wisdom7").savedValue);
  EXPECT_TRUE(rotes.isChanged());
  // The notes did reach the disk, so they alone are marked as saved; the sheet as a whole still
  // counts as changed because of the rest.
  EXPECT_FALSE(notesField.isChanged());
  EXPECT_TRUE(countsAsChanged());

  // The same sheet is saved again without being touched, so the failed attempt must have kept
  // everything needed for a second try.
  stub::failingReplaceTargets.clear();
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_EQ(readFile("Ada Quill.char"), readFile(goldenPath("ada.char")));
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, TargetThatIsAFolderCannotBeWrittenAndIsReported) {
  // No failure is set in the stub here: a folder of that name stands in the way, so the
  // replacement itself can't succeed.
  fs::create_directory("Ada Quill.char");
  fillAda();
  EXPECT_FALSE(promptAnswered(platform::AnswerYes));
  ASSERT_EQ(stub::messages.size(), 2u);
  expectMessage(1, mainWindow(), "Could not write Ada Quill.char", "Save Error", platform::ButtonsOk);
  EXPECT_TRUE(fs::is_directory("Ada Quill.char"));
  EXPECT_EQ(filesHere(), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes"}));
  EXPECT_TRUE(countsAsChanged());
}

// The reverse of a failed character file: the rotes and fields are saved and marked so, and only
// the notes stay changed.
TEST_F(LoadSave, NotesFileThatCannotBeWrittenKeepsTheNotesChangedAndTheRestSaved) {
  loadAda();
  rotes.removeAt(0);
  notesField.text = "new notes";
  stub::failingReplaceTargets = {"Ada Quill.notes"};

  EXPECT_FALSE(promptAnswered(platform::AnswerYes));
  ASSERT_EQ(stub::messages.size(), 2u);
  expectMessage(1, mainWindow(), "Could not write Ada Quill.notes", "Save Error", platform::ButtonsOk);
  EXPECT_EQ(filesHere(), std::set<std::string>{"Ada Quill.char"});
  EXPECT_FALSE(rotes.isChanged());
  EXPECT_TRUE(notesField.isChanged());
  EXPECT_TRUE(countsAsChanged());
}

// The size in each flush record is that of the finished file, so the flush comes after the last
// byte is written, and only then does the temporary file replace the old one. In any other order
// an interruption could leave a half-written file under the real name.
TEST_F(LoadSave, EachFileIsWrittenWholeThenPutOnTheDiskThenMovedOverTheOld) {
  writeFile("Ada Quill.char", "the old file\r\n");
  fillAda();
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  const std::vector<std::string> Expected = {
      "flush " + std::to_string(readFile(goldenPath("ada.char")).size()),
      "replace Ada Quill.char.tmp Ada Quill.char",
      "flush " + std::to_string(readFile(goldenPath("ada.notes")).size()),
      "replace Ada Quill.notes.tmp Ada Quill.notes",
  };
  EXPECT_EQ(stub::diskCalls, Expected);
  EXPECT_EQ(readFile("Ada Quill.char"), readFile(goldenPath("ada.char")));
}

TEST_F(LoadSave, AFlushToTheDiskThatFailsIsASaveErrorAndKeepsTheOldFile) {
  writeFile("Ada Quill.char", "the old file\r\n");
  stub::failingFlush = true;
  fillAda();

  EXPECT_FALSE(promptAnswered(platform::AnswerYes));
  // The prompt and one error for each of the two files: the save goes on to the notes after the
  // character file has failed.
  ASSERT_EQ(stub::messages.size(), 3u);
  expectMessage(1, mainWindow(), "Could not write Ada Quill.char", "Save Error", platform::ButtonsOk);
  expectMessage(2, mainWindow(), "Could not write Ada Quill.notes", "Save Error", platform::ButtonsOk);
  // Every disk call recorded is a flush, so no file whose flush failed was moved over an old one.
  for (const std::string& Call : stub::diskCalls) EXPECT_EQ(Call.rfind("flush ", 0), 0u) << Call;
  EXPECT_EQ(readFile("Ada Quill.char"), "the old file\r\n");
  EXPECT_EQ(filesHere(), std::set<std::string>{"Ada Quill.char"});
  EXPECT_TRUE(countsAsChanged());
}

TEST_F(LoadSave, CloseAfterAFailedSaveKeepsTheSheetOpenAndLoadAsksForNoFile) {
  stub::failingReplaceTargets = {"Ada Quill.char"};
  fillAda();
  stub::messageAnswers.assign({platform::AnswerYes});
  // Yes was answered but the save fails, so the prompt returns false and the load stops before its
  // dialog. Going on would replace the changes that could not be saved.
  pressLoad();
  EXPECT_TRUE(stub::openFileCalls.empty());
  EXPECT_EQ(textFields.at("Name").text, "Ada Quill");
}

// Deleting a rote.

TEST_F(LoadSave, DeletingASavedRoteIsAChangeUntilTheNextSave) {
  loadAda();
  // Copied before the removal, because the name is needed afterwards to search the saved file for
  // it.
  const std::string Removed = rotes.atPosition(0)->name;
  rotes.removeAt(0);
  EXPECT_TRUE(countsAsChanged());

  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_FALSE(countsAsChanged());
  EXPECT_EQ(readFile("Ada Quill.char").find("Rote: " + Removed + "\r\n"), std::string::npos);
}

TEST_F(LoadSave, DeletingASavedRoteIsAChangeUntilTheNextLoad) {
  loadAda();
  rotes.removeAt(2);
  EXPECT_TRUE(countsAsChanged());
  // The second load brings the rote back and takes the file as the new saved state, so the earlier
  // removal no longer counts.
  loadAda();
  EXPECT_FALSE(countsAsChanged());
}

// The Open File dialog.

TEST_F(LoadSave, LoadAsksTheOpenFileDialogForAnExistingFileOwnedByTheSheet) {
  // An answer without a value stands for a cancelled dialog.
  stub::openFileAnswers.assign({std::nullopt});
  EXPECT_FALSE(runLoad(mainWindow()));
  ASSERT_EQ(stub::openFileCalls.size(), 1u);
  EXPECT_EQ(stub::openFileCalls[0].owner, mainWindow());
  EXPECT_TRUE(stub::openFileCalls[0].mustExist);
  // A cancelled dialog must leave the windows and the working folder alone: input is blocked and
  // the folder entered only once a file is chosen.
  EXPECT_TRUE(stub::windowEvents.empty());
  EXPECT_TRUE(stub::enteredFolders.empty());
}

// Loading.

TEST_F(LoadSave, LoadReadsTheCharacterAndTheNotesBesideIt) {
  // Values from before the load, in a rating and in the notes, which the load has to replace.
  ratings.at("Death").value = 4;
  notesField.text = "earlier";
  EXPECT_TRUE(loadSheet(goldenPath("ada.char")));
  expectAda();
  EXPECT_EQ(notesField.text, AdaNotes);
  EXPECT_FALSE(notesField.isChanged());
  EXPECT_TRUE(stub::messages.empty());
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, LoadShowsWhatItReadInTheBoundControls) {
  main.add(1045);
  main.addRun(1000, 1004);
  main.add(1411);
  textFields.at("Name").bindControls(mainWindow());
  ratings.at("Intelligence").bindControls(mainWindow());
  flags.at("Wisdom1").bindControls(mainWindow());
  flags.at("Wisdom1").value = true;
  EXPECT_TRUE(loadSheet(goldenPath("ada.char")));
  EXPECT_EQ(main.at(1045).text, "Ada Quill");
  // Dot n of Intelligence has the control 999 + n, so 1003 checked and 1004 unchecked show a value
  // of 4.
  EXPECT_TRUE(main.at(1003).checked);
  EXPECT_FALSE(main.at(1004).checked);
  EXPECT_FALSE(main.at(1411).checked);
}

TEST_F(LoadSave, CharacterFileThatDoesNotOpenChangesNothing) {
  fillAda();
  // Notes with no character beside them, to show that the notes are not read when the character
  // file doesn't open.
  writeFile("missing.notes", "notes without their character");
  EXPECT_FALSE(loadSheet("missing.char"));
  EXPECT_FALSE(loadSheet(""));
  EXPECT_EQ(textFields.at("Name").text, "Ada Quill");
  EXPECT_EQ(rotes.size(), 4u);
  EXPECT_EQ(notesField.text, AdaNotes);
  // loadSheet reports a file that doesn't open only by returning false; the box for it comes from
  // the start-up flow.
  EXPECT_TRUE(stub::messages.empty());
  EXPECT_TRUE(countsAsChanged());
}

TEST_F(LoadSave, MissingNotesFileMeansNoNotes) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  notesField.text = "earlier";
  // The saved text is set as well, and to something else: a load that emptied only the text would
  // leave the notes counting as changed.
  notesField.savedText = "saved earlier";
  EXPECT_TRUE(loadSheet("party.char"));
  EXPECT_EQ(textFields.at("Name").text, "Ada Quill");
  EXPECT_EQ(notesField.text, "");
  EXPECT_FALSE(notesField.isChanged());
}

TEST_F(LoadSave, ADamagedFileLoadedOverAnotherCharacterKeepsNothingOfIt) {
  // A misspelt key: its record and every one after it are not read.
  writeFile("bob.char", adaCharWith("Concept   Wandering scholar  ", "Concpet   Wandering scholar  "));
  // Ada is loaded first so that every field after the damaged record has an old value that could
  // wrongly survive.
  loadAda();
  ASSERT_TRUE(loadSheet("bob.char"));
  ASSERT_FALSE(stub::messages.empty());
  EXPECT_EQ(stub::messages.front().text, "Input expected: Concept But read: Concpet");
  EXPECT_EQ(textFields.at("Cabal").text, "The Lantern Circle") << "before the misspelt key";
  for (const char* Text : {"Concept", "Name", "Path", "WisdomText9"})
    EXPECT_EQ(textFields.at(Text).text, "") << Text;
  for (const auto& Entry : ratings) EXPECT_EQ(Entry.second.value, 0) << Entry.first;
  for (const auto& Entry : flags) EXPECT_FALSE(Entry.second.value) << Entry.first;
  EXPECT_EQ(notesField.text, "");
  // The fields that were not read are blank in their saved state too, so a damaged load does not
  // by itself make the prompt ask.
  EXPECT_FALSE(countsAsChanged());
  // Nothing to save under, so Ada's files are never written over.
  ratings.at("Wits").onClick(1005);
  EXPECT_FALSE(promptAnswered(platform::AnswerYes));
  EXPECT_EQ(filesHere(), std::set<std::string>{"bob.char"});
}

TEST_F(LoadSave, PathWithoutADotReadsNoNotes) {
  writeFile("party", readFile(goldenPath("ada.char")));
  // Two traps: "party.notes" would be read if the extension were simply added to the path, and
  // ".notes" if a path without a dot were treated as having an empty base name.
  writeFile("party.notes", "not these");
  writeFile(".notes", "nor these");
  notesField.text = "earlier";
  EXPECT_TRUE(loadSheet("party"));
  EXPECT_EQ(textFields.at("Name").text, "Ada Quill");
  EXPECT_EQ(notesField.text, "");
}

TEST_F(LoadSave, PathWhoseOnlyDotIsInAFolderTakesTheNotesFromTheFolderName) {
  fs::create_directory("saves.v1");
  writeFile("saves.v1/party", readFile(goldenPath("ada.char")));
  writeFile("saves.notes", "beside the folder");
  // The path is cut at its last dot, here the one in the folder's name: "saves.v1/party" becomes
  // "saves", and the notes come from "saves.notes".
  EXPECT_TRUE(loadSheet("saves.v1/party"));
  EXPECT_EQ(notesField.text, "beside the folder");
}

TEST_F(LoadSave, LoadedFileIsSavedUnderTheNameItHoldsAndLeftAsItWas) {
  // The file is called party but holds the name Bob. The save follows the name in the sheet, so it
  // makes new files and leaves the loaded one byte for byte as it was.
  const std::string Party = adaCharWith("Name Ada Quill", "Name Bob");
  writeFile("party.char", Party);
  ASSERT_TRUE(loadSheet("party.char"));
  ratings.at("Wits").onClick(1005);
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_EQ(filesHere(), (std::set<std::string>{"party.char", "Bob.char", "Bob.notes"}));
  EXPECT_EQ(readFile("party.char"), Party);
  EXPECT_NE(readFile("Bob.char").find("\r\nWits 1\r\n"), std::string::npos);
}

TEST_F(LoadSave, FilesAreReadInBinaryModeUpToTheirLastByte) {
  std::string Bytes = readFile(goldenPath("ada.char"));
  // Byte 0x1A ends a file read in text mode on Windows, so with that mode the record and all that
  // follows would be lost. Three bytes replace three, which leaves the rest of the file in place.
  Bytes.replace(Bytes.find("The Lantern Circle"), 3, "\x1a\x1a\x1a");
  writeFile("party.char", Bytes);
  // The literal is split because a hex escape takes in every hex digit that follows: in one piece,
  // the "af" of "after" would become part of the escape.
  writeFile("party.notes", "before\x1a" "after\r\nend");
  ASSERT_TRUE(loadSheet("party.char"));
  EXPECT_EQ(textFields.at("Cabal").text, "\x1a\x1a\x1a Lantern Circle");
  EXPECT_EQ(rotes.size(), 4u);
  EXPECT_EQ(notesField.text, "before\x1a" "after\r\nend");
  EXPECT_TRUE(stub::messages.empty());
}

// The ledger file.

// What the Experience window does for an Add: the ledger's entry and the
// Experience box following it.
void addToLedger(const std::string& Amount, const std::string& Text) {
  // addEntry reads the box and returns the text it should show next; the caller has to store it,
  // or ledger and box would drift apart.
  TextField& Box = textFields.at("Experience");
  Box.text = addEntry(ledger, "2026-01-23", Amount, Text, Box).box;
}

const std::string KeptLineBox = "Lines kept as they are, not read as entries: 4.";

TEST_F(LoadSave, ALoadReadsTheLedgerBesideTheFileAndShowsOneBoxForItsKeptLines) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.xp", readFile(goldenPath("ledger.xp")));
  ASSERT_TRUE(loadSheet("party.char"));
  ASSERT_EQ(stub::messages.size(), 1u);
  // The box for kept lines has no owner window, unlike the save errors, which belong to the sheet.
  expectMessage(0, nullptr, KeptLineBox, "Experience Read Error", platform::ButtonsOk);
  ASSERT_EQ(ledger.lines().size(), 5u);
  EXPECT_EQ(ledger.lines()[3], (LedgerLine{false, "", 0, "session 3, see the notes"}));
  EXPECT_EQ(ledger.totals().left(), 30);
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, ALedgerIsSavedBesideTheOtherFilesItsKeptLinesAsTheyWere) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.xp", readFile(goldenPath("ledger.xp")));
  ASSERT_TRUE(loadSheet("party.char"));
  // Drops the box that the load showed, so that only the save's own messages and disk calls are
  // recorded from here.
  resetStubs();
  addToLedger("+4", "Session 4");
  EXPECT_TRUE(countsAsChanged());
  EXPECT_EQ(textFields.at("Experience").text, "34") << "an empty box follows";
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_EQ(filesHere(), (std::set<std::string>{"party.char", "party.xp", "Ada Quill.char", "Ada Quill.notes",
                                                "Ada Quill.xp"}));
  // The file must be the old bytes plus one new line. A line that is no entry would be lost if the
  // file were built from the entries alone.
  EXPECT_EQ(readFile("Ada Quill.xp"), readFile(goldenPath("ledger.xp")) + "2026-01-23\t+4\tSession 4\r\n");
  EXPECT_EQ(readFile("Ada Quill.char"), adaCharWith("Experience ", "Experience 34"));
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, ANewLedgerIsWrittenAfterTheNotesAndASaveAfterItWritesItAgainEmptied) {
  fillAda();
  addToLedger("30", "Session 1");
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  // The same durable write, after the notes.
  ASSERT_EQ(stub::diskCalls.size(), 6u);
  // The 26 bytes are the date's 10, a tab, "+30", a tab, the 9 of "Session 1" and the line end's
  // 2.
  EXPECT_EQ(stub::diskCalls[4], "flush 26");
  EXPECT_EQ(stub::diskCalls[5], "replace Ada Quill.xp.tmp Ada Quill.xp");
  EXPECT_EQ(readFile("Ada Quill.xp"), "2026-01-23\t+30\tSession 1\r\n");

  TextField& Box = textFields.at("Experience");
  Box.text = deleteLine(ledger, 0, Box).box;
  EXPECT_TRUE(countsAsChanged());
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  // A ledger emptied after a save is written as an empty file. Were the write skipped, the old
  // entry would come back with the next load.
  EXPECT_EQ(readFile("Ada Quill.xp"), "") << "the entry deleted is deleted from the file too";
}

TEST_F(LoadSave, ALedgerChangedAndChangedBackIsUnchangedBoxAndAll) {
  writeFile("party.char", adaCharWith("Experience ", "Experience 12"));
  ASSERT_TRUE(loadSheet("party.char"));
  addToLedger("30", "Session 1");
  EXPECT_EQ(textFields.at("Experience").text, "42");
  ASSERT_EQ(ledger.lines().size(), 2u);
  // The box held 12 with no entry to account for it, so the first entry added puts a line of 12
  // before itself; with the 30 added, the lines sum to the 42 in the box.
  EXPECT_EQ(ledger.lines()[0], (LedgerLine{true, "2026-01-23", 12, "Carried over"}));
  TextField& Box = textFields.at("Experience");
  // The later line goes first, so that index 0 still means the carried-over line afterwards. The
  // box must end at the 12 the file held, or the character would count as changed.
  Box.text = deleteLine(ledger, 1, Box).box;
  Box.text = deleteLine(ledger, 0, Box).box;
  EXPECT_EQ(Box.text, "12");
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, ALoadWithoutALedgerFileEmptiesTheLedgerAndItsSaveWritesNone) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.xp", readFile(goldenPath("ledger.xp")));
  ASSERT_TRUE(loadSheet("party.char"));
  ASSERT_TRUE(loadSheet(goldenPath("ada.char")));
  EXPECT_TRUE(ledger.lines().empty());
  // Must be reset along with the lines: still set from party's ledger, it would make the save
  // create a ledger file for a character who has none.
  EXPECT_FALSE(ledger.writesFile());
  ratings.at("Wits").onClick(1005);
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_FALSE(fileExists("Ada Quill.xp"));
}

// The files a save leaves describe one character.
TEST_F(LoadSave, ASaveWithoutALedgerOrSpellsEmptiesTheirFilesOfItsNameAlreadyThere) {
  const struct {
    const char* label;
    void (*make)();
    std::string base;
  } Cases[] = {
      {"an earlier character of that name", fillAda, "Ada Quill"},
      {"a rename onto a name",
       [] {
         loadSheet(goldenPath("ada.char"));
         textFields.at("Name").text = "Bob";
       },
       "Bob"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.label);
    for (const auto& Entry : fs::directory_iterator(fs::current_path())) fs::remove(Entry.path());
    // Files left under the name by some other character. Untouched, they would be read at the next
    // load as belonging to the one now saved.
    writeFile(Case.base + ".xp", readFile(goldenPath("ledger.xp")));
    writeFile(Case.base + ".spells", readFile(goldenPath("kept.spells")));
    Case.make();
    resetStubs();
    EXPECT_TRUE(promptAnswered(platform::AnswerYes));
    EXPECT_EQ(readFile(Case.base + ".xp"), "");
    EXPECT_EQ(readFile(Case.base + ".spells"), "");
    // The same durable write, after the notes, the ledger first.
    ASSERT_EQ(stub::diskCalls.size(), 8u);
    EXPECT_EQ(stub::diskCalls[4], "flush 0");
    EXPECT_EQ(stub::diskCalls[5], "replace " + Case.base + ".xp.tmp " + Case.base + ".xp");
    EXPECT_EQ(stub::diskCalls[6], "flush 0");
    EXPECT_EQ(stub::diskCalls[7], "replace " + Case.base + ".spells.tmp " + Case.base + ".spells");
    EXPECT_FALSE(countsAsChanged());
    // Reading the saved character back shows that nothing of the old ledger or spells returns with
    // it.
    ASSERT_TRUE(loadSheet(Case.base + ".char"));
    EXPECT_TRUE(ledger.lines().empty());
    EXPECT_TRUE(keptSpells.lines().empty());
  }
}

TEST_F(LoadSave, ALedgerFileThatDoesNotOpenIsSaidSoAndNoSaveWritesOverItUntilALoadReadsIt) {
  writeFile("Ada Quill.char", readFile(goldenPath("ada.char")));
  const std::string Held = readFile(goldenPath("ledger.xp"));
  writeFile("Ada Quill.xp", Held);
  // The file exists but can't be read, which must be told apart from no file at all: a missing
  // ledger may be replaced at a save, an unread one may not.
  stub::unreadableFiles = {"Ada Quill.xp"};
  stub::openFileAnswers.assign({std::string("Ada Quill.char")});
  EXPECT_TRUE(runLoad(mainWindow()));
  ASSERT_EQ(stub::messages.size(), 1u);
  expectMessage(0, nullptr, "The ledger file could not be read; it is left as it is.", "Experience Read Error",
                platform::ButtonsOk);
  EXPECT_EQ(stub::windowEvents.front().what, "no input") << "the box comes within the load's pause";
  EXPECT_TRUE(ledger.lines().empty());

  // No entry is made that no save would keep; the other files save as
  // before, by the prompt and by Ctrl+S alike.
  addToLedger("+4", "Session 4");
  // The entry is refused, since the save leaves this file alone and the entry would be lost.
  EXPECT_TRUE(ledger.lines().empty());
  ratings.at("Wits").onClick(1005);
  resetStubs();
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_NE(readFile("Ada Quill.char").find("\r\nWits 1\r\n"), std::string::npos);
  // Sets Wits back to three dots, so the file saved next must equal the golden one again.
  ratings.at("Wits").onClick(1007);
  EXPECT_TRUE(saveNow(mainWindow()));
  EXPECT_EQ(readFile("Ada Quill.char"), readFile(goldenPath("ada.char")));
  // Neither save may touch the ledger in any way, not even by flushing a temporary file for it.
  for (const std::string& Call : stub::diskCalls) EXPECT_EQ(Call.find(".xp"), std::string::npos) << Call;
  EXPECT_EQ(readFile("Ada Quill.xp"), Held);

  // Once a load has read it, it is saved again.
  stub::unreadableFiles.clear();
  stub::messageAnswers.assign({platform::AnswerNo});
  stub::openFileAnswers.assign({std::string("Ada Quill.char")});
  EXPECT_TRUE(runLoad(mainWindow()));
  // All five lines are there once the file can be read, and only from then on is the ledger
  // written again.
  ASSERT_EQ(ledger.lines().size(), 5u);
  addToLedger("+4", "Session 4");
  EXPECT_TRUE(saveNow(mainWindow()));
  EXPECT_EQ(readFile("Ada Quill.xp"), Held + "2026-01-23\t+4\tSession 4\r\n");
}

TEST_F(LoadSave, LoadFindsTheLedgerBesideTheChosenFile) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.xp", "2026-01-02\t+7\tfound\r\n");
  stub::openFileAnswers.assign({std::string("party.char")});
  pressLoad();
  EXPECT_EQ(ledger.lines(), std::vector<LedgerLine>{(LedgerLine{true, "2026-01-02", 7, "found"})});
}

TEST_F(LoadSave, ALedgerFileThatCannotBeWrittenIsASaveErrorAndStaysChanged) {
  fillAda();
  addToLedger("30", "Session 1");
  stub::failingReplaceTargets = {"Ada Quill.xp"};
  EXPECT_FALSE(promptAnswered(platform::AnswerYes));
  ASSERT_EQ(stub::messages.size(), 2u);
  expectMessage(1, mainWindow(), "Could not write Ada Quill.xp", "Save Error", platform::ButtonsOk);
  // The other two files are saved before the ledger fails, and no temporary file for the ledger
  // remains.
  EXPECT_EQ(filesHere(), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes"}));
  EXPECT_TRUE(ledger.isChanged());
  EXPECT_TRUE(countsAsChanged());
}

// The spells file.

const std::string KeptSpellBox = "Lines kept as they are, not read as spells: 4.";

TEST_F(LoadSave, ALoadReadsTheSpellsBesideTheFileAndShowsOneBoxForItsKeptLines) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.spells", readFile(goldenPath("kept.spells")));
  ASSERT_TRUE(loadSheet("party.char"));
  ASSERT_EQ(stub::messages.size(), 1u);
  expectMessage(0, nullptr, KeptSpellBox, "Spells Read Error", platform::ButtonsOk);
  // The last value is true for a spell marked "you" in the file. A line that is no spell keeps its
  // whole text where the name would be, with 1 and false filling the rest.
  EXPECT_EQ(keptSpells.lines(), (std::vector<KeptSpell>{{true, "Shield", 2, true},
                                                         {true, "Mage Sight", 1, true},
                                                         {true, "Unseen Aegis", 3, false},
                                                         {false, "Ward on the door, see the notes", 1, false},
                                                         {true, "Fateful Gift", 10, false}}));
  EXPECT_TRUE(keptSpells.hasFile);
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, TheSpellsBoxFollowsTheLedgersAndEachSaysWhichFile) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.xp", readFile(goldenPath("ledger.xp")));
  writeFile("party.spells", "Shield\t2\tyou\r\nMage Sight\t01\tyou\r\nWard\t3\tother\r\nAegis\t3\tme\r\n");
  stub::openFileAnswers.assign({std::string("party.char")});
  ASSERT_TRUE(runLoad(mainWindow()));
  EXPECT_EQ(messageTexts(),
            (std::vector<std::string>{KeptLineBox, "Lines kept as they are, not read as spells: 2, 4."}));
  ASSERT_EQ(stub::messages.size(), 2u);
  EXPECT_EQ(stub::messages[0].caption, "Experience Read Error");
  EXPECT_EQ(stub::messages[1].caption, "Spells Read Error");
}

TEST_F(LoadSave, SpellsAreWrittenAfterTheLedgerAsTheGoldenBytesAndEmptiedWhenAllAreRelinquished) {
  fillAda();
  addToLedger("30", "Session 1");
  keepSpell(keptSpells, "Shield", 2, true, 2);
  keepSpell(keptSpells, "Mage Sight", 1, false, 2);
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  // The same durable write, after the ledger.
  ASSERT_EQ(stub::diskCalls.size(), 8u);
  EXPECT_EQ(stub::diskCalls[5], "replace Ada Quill.xp.tmp Ada Quill.xp");
  // The 34 bytes are 14 for the Shield line and 20 for the Mage Sight line, tabs and line ends
  // included.
  EXPECT_EQ(stub::diskCalls[6], "flush 34");
  EXPECT_EQ(stub::diskCalls[7], "replace Ada Quill.spells.tmp Ada Quill.spells");
  EXPECT_EQ(readFile("Ada Quill.spells"), "Shield\t2\tyou\r\nMage Sight\t1\tother\r\n");
  EXPECT_FALSE(countsAsChanged());

  // The later index goes first; removing index 0 before it would shift the other spell down.
  relinquishSpell(keptSpells, 1);
  relinquishSpell(keptSpells, 0);
  EXPECT_TRUE(countsAsChanged());
  EXPECT_TRUE(saveNow(mainWindow()));
  EXPECT_EQ(readFile("Ada Quill.spells"), "") << "the spells relinquished are gone from the file too";
}

TEST_F(LoadSave, SpellsWithoutALedgerAreTheThirdFileAndNoSpellsWriteNone) {
  fillAda();
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_EQ(filesHere(), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes"}));
  keepSpell(keptSpells, "Shield", 2, true, 2);
  // Clears the first save's disk calls, so the six counted below are a flush and a replacement for
  // each of three files.
  resetStubs();
  EXPECT_TRUE(saveNow(mainWindow()));
  ASSERT_EQ(stub::diskCalls.size(), 6u);
  EXPECT_EQ(stub::diskCalls[5], "replace Ada Quill.spells.tmp Ada Quill.spells");
  EXPECT_EQ(filesHere(), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes", "Ada Quill.spells"}));
}

TEST_F(LoadSave, ASpellsFileIsSavedBackItsKeptLinesAsTheyWere) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.spells", readFile(goldenPath("kept.spells")));
  ASSERT_TRUE(loadSheet("party.char"));
  EXPECT_EQ(keepSpell(keptSpells, "Aegis", 4, false, 2), "") << "four spells of five";
  // The file's four spells and Aegis make five, the limit the message gives for Gnosis 2, so a
  // sixth is refused. The line kept as text takes up none of the five places.
  EXPECT_EQ(keepSpell(keptSpells, "Veil", 1, true, 2), "Gnosis 2 lets you keep 5 spells: relinquish one first.");
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_EQ(readFile("Ada Quill.spells"), readFile(goldenPath("kept.spells")) + "Aegis\t4\tother\r\n");
  EXPECT_EQ(readFile("party.spells"), readFile(goldenPath("kept.spells")));
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, ALoadWithoutASpellsFileStartsWithNoneAndItsSaveWritesNone) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.spells", readFile(goldenPath("kept.spells")));
  ASSERT_TRUE(loadSheet("party.char"));
  ASSERT_TRUE(loadSheet(goldenPath("ada.char")));
  EXPECT_TRUE(keptSpells.lines().empty());
  // Has to go back to false with the lines, or the save would create a spells file for a character
  // without spells.
  EXPECT_FALSE(keptSpells.writesFile());
  ratings.at("Wits").onClick(1005);
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  EXPECT_FALSE(fileExists("Ada Quill.spells"));
}

TEST_F(LoadSave, ASpellsFileThatDoesNotOpenIsSaidSoAndNoSaveWritesOverItUntilALoadReadsIt) {
  writeFile("Ada Quill.char", readFile(goldenPath("ada.char")));
  const std::string Held = readFile(goldenPath("kept.spells"));
  writeFile("Ada Quill.spells", Held);
  stub::unreadableFiles = {"Ada Quill.spells"};
  stub::openFileAnswers.assign({std::string("Ada Quill.char")});
  EXPECT_TRUE(runLoad(mainWindow()));
  ASSERT_EQ(stub::messages.size(), 1u);
  expectMessage(0, nullptr, "The spells file could not be read; it is left as it is.", "Spells Read Error",
                platform::ButtonsOk);
  EXPECT_EQ(stub::windowEvents.front().what, "no input") << "the box comes within the load's pause";
  EXPECT_TRUE(keptSpells.lines().empty());

  // No spell is kept that no save would keep; the other files save as before.
  EXPECT_EQ(keepSpell(keptSpells, "Shield", 2, true, 2), SpellsFileUnread);
  ratings.at("Wits").onClick(1005);
  resetStubs();
  EXPECT_TRUE(promptAnswered(platform::AnswerYes));
  // Saves a second time so that both ways of saving are shown to leave the unread spells file
  // alone.
  EXPECT_TRUE(saveNow(mainWindow()));
  EXPECT_NE(readFile("Ada Quill.char").find("\r\nWits 1\r\n"), std::string::npos);
  for (const std::string& Call : stub::diskCalls) EXPECT_EQ(Call.find(".spells"), std::string::npos) << Call;
  EXPECT_EQ(readFile("Ada Quill.spells"), Held);

  // Once a load has read it, it is saved again.
  stub::unreadableFiles.clear();
  stub::openFileAnswers.assign({std::string("Ada Quill.char")});
  EXPECT_TRUE(runLoad(mainWindow()));
  ASSERT_EQ(keptSpells.lines().size(), 5u);
  relinquishSpell(keptSpells, 0);
  EXPECT_TRUE(saveNow(mainWindow()));
  // Expected is the old file without its first line, so relinquishing a spell must leave the other
  // lines, the kept one included, byte for byte as they were.
  EXPECT_EQ(readFile("Ada Quill.spells"), Held.substr(Held.find("\r\n") + 2));
}

TEST_F(LoadSave, ASpellsFileThatCannotBeWrittenIsASaveErrorAndStaysChanged) {
  fillAda();
  keepSpell(keptSpells, "Shield", 2, true, 2);
  stub::failingReplaceTargets = {"Ada Quill.spells"};
  EXPECT_FALSE(promptAnswered(platform::AnswerYes));
  ASSERT_EQ(stub::messages.size(), 2u);
  expectMessage(1, mainWindow(), "Could not write Ada Quill.spells", "Save Error", platform::ButtonsOk);
  EXPECT_EQ(filesHere(), (std::set<std::string>{"Ada Quill.char", "Ada Quill.notes"}));
  EXPECT_TRUE(keptSpells.isChanged());
  EXPECT_TRUE(countsAsChanged());
}

// The Load button's flow.

TEST_F(LoadSave, LoadAfterNoAndACancelledDialogKeepsTheUnsavedChanges) {
  fillAda();
  // No answer is queued for the Open File dialog, which the stub takes as cancelled. No to saving
  // has thrown nothing away yet, so the sheet and its unsaved state must still be there.
  stub::messageAnswers.assign({platform::AnswerNo});
  pressLoad();
  EXPECT_EQ(stub::openFileCalls.size(), 1u);
  EXPECT_EQ(textFields.at("Name").text, "Ada Quill");
  EXPECT_TRUE(filesHere().empty());
  EXPECT_TRUE(countsAsChanged());
}

TEST_F(LoadSave, LoadAfterNoReplacesTheUnsavedChanges) {
  textFields.at("Name").text = "Unsaved";
  stub::messageAnswers.assign({platform::AnswerNo});
  stub::openFileAnswers.assign({goldenPath("ada.char")});
  pressLoad();
  expectAda();
  EXPECT_TRUE(filesHere().empty());
  // Saves go beside the loaded file.
  EXPECT_EQ(stub::enteredFolders, std::vector<std::string>{goldenPath("ada.char")});
}

TEST_F(LoadSave, LoadAfterYesSavesTheSheetFirst) {
  // The save has to come before the chosen file is read: afterwards the sheet would hold the other
  // character and Ada's changes would be gone.
  fillAda();
  writeFile("other.char", adaCharWith("Name Ada Quill", "Name Other"));
  stub::messageAnswers.assign({platform::AnswerYes});
  stub::openFileAnswers.assign({"other.char"});
  pressLoad();
  EXPECT_EQ(readFile("Ada Quill.char"), readFile(goldenPath("ada.char")));
  EXPECT_EQ(textFields.at("Name").text, "Other");
  EXPECT_FALSE(countsAsChanged());
}

TEST_F(LoadSave, LoadAfterCancelShowsNoOpenFileDialog) {
  fillAda();
  stub::messageAnswers.assign({platform::AnswerCancel});
  pressLoad();
  EXPECT_TRUE(stub::openFileCalls.empty());
  EXPECT_TRUE(countsAsChanged());
}

// From the chosen file to the last box of its load, no window of the
// program takes input; afterwards all do again and the sheet is in front.
TEST_F(LoadSave, NothingTakesInputFromTheChoiceUntilTheLastBoxOfTheLoad) {
  // The last record of the fields, so that one box follows.
  writeFile("party.char", adaCharWith("Wisdom9 false", "wisdom9 false"));
  // Each case gives the file to choose, the number of boxes its load shows, and whether the load
  // succeeds. The boxes come from the fields, the ledger, or the ledger and the spells; the
  // missing file shows none.
  const struct {
    const char* path;
    size_t boxes;
    bool read;
  } Cases[] = {{"party.char", 1, true},
               {"ledger.char", 1, true},
               {"spells.char", 2, true},
               {"missing.char", 0, false}};
  // Its ledger has a line that is no entry.
  writeFile("ledger.char", readFile(goldenPath("ada.char")));
  writeFile("ledger.xp", readFile(goldenPath("ledger.xp")));
  // Its ledger and its spells file each have a line kept as it is.
  writeFile("spells.char", readFile(goldenPath("ada.char")));
  writeFile("spells.xp", readFile(goldenPath("ledger.xp")));
  writeFile("spells.spells", readFile(goldenPath("kept.spells")));
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.path);
    resetStubs();
    // No answer to the save prompt is needed: each case starts from a sheet that is blank or just
    // loaded, which counts as unchanged.
    stub::openFileAnswers.assign({std::string(Case.path)});
    EXPECT_EQ(runLoad(mainWindow()), Case.read) << "a file that does not open loads nothing";
    std::vector<stub::WindowEvent> Expected = {{"no input", mainWindow()}};
    for (size_t Box = 0; Box < Case.boxes; ++Box) Expected.push_back({"box", nullptr});
    // Input comes back even when the file did not open; left blocked, the program could not be
    // used any more. The sheet takes input again before it is brought to the front.
    Expected.push_back({"input", mainWindow()});
    Expected.push_back({"front", mainWindow()});
    // Stops the test when the numbers differ, since the loop below indexes both lists.
    ASSERT_EQ(stub::windowEvents.size(), Expected.size());
    for (size_t Index = 0; Index < Expected.size(); ++Index) {
      EXPECT_EQ(stub::windowEvents[Index].what, Expected[Index].what) << Index;
      EXPECT_EQ(stub::windowEvents[Index].window, Expected[Index].window) << Index;
    }
  }
  ASSERT_EQ(stub::messages.size(), 0u);  // the missing file shows nothing
}

}  // namespace

// The one step that ends a replacement.

// Every way of replacing the character ends with it, once, after the last
// box of the load and the windows taking input again; a way stopped before
// the file was read takes none.
TEST_F(LoadSave, EveryWayOfReplacingTheCharacterEndsWithTheOneStep) {
  // The misspelt last key makes the load show a box, so the order of the box and the final step is
  // put to the test too.
  writeFile("party.char", adaCharWith("Wisdom9 false", "wisdom9 false"));
  const struct {
    const char* way;
    std::function<bool(platform::Window)> take;
    bool replaced;
  } Cases[] = {
      {"a Load",
       [](platform::Window Sheet) {
         stub::openFileAnswers.assign({std::string("party.char")});
         return runLoad(Sheet);
       },
       true},
      {"a Load whose dialog was cancelled", [](platform::Window Sheet) { return runLoad(Sheet); }, false},
      {"a Load of a file that does not open",
       [](platform::Window Sheet) {
         stub::openFileAnswers.assign({std::string("missing.char")});
         return runLoad(Sheet);
       },
       false},
      {"the file named at start-up",
       [](platform::Window Sheet) { return openFileNamedAtStart(Sheet, "party.char", "party.char"); }, true},
      {"a file named at start-up that is not there",
       [](platform::Window Sheet) { return openFileNamedAtStart(Sheet, "missing.char", "missing.char"); },
       false},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.way);
    resetStubs();
    EXPECT_EQ(Case.take(mainWindow()), Case.replaced);
    if (!Case.replaced) {
      // A cancelled dialog or a file that doesn't open leaves the old character in place, so
      // nothing may be told that it was replaced.
      EXPECT_TRUE(stub::replacedCharacters.empty());
      continue;
    }
    ASSERT_EQ(stub::replacedCharacters.size(), 1u);
    EXPECT_EQ(stub::replacedCharacters[0].sheet, mainWindow());
    // The step noted how many window events had come before it. That this equals the final count
    // shows that no box or change of input came after it.
    EXPECT_EQ(stub::replacedCharacters[0].eventsBefore, stub::windowEvents.size());
    ASSERT_FALSE(stub::windowEvents.empty());
    EXPECT_EQ(stub::windowEvents.back().what, "front");
  }
}

// A file named at start-up.

TEST_F(LoadSave, FileNamedAtStartUpLoadsAsAChosenOneWhateverItsExtension) {
  // Has no notes beside it and an extension of its own, so the load must go by the content, and
  // the notes must come out empty.
  writeFile("party.txt", readFile(goldenPath("ada.char")));
  const struct {
    std::string path;
    std::string notes;
  } Cases[] = {{"party.txt", ""}, {goldenPath("ada.char"), AdaNotes}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.path);
    resetStubs();
    EXPECT_TRUE(openFileNamedAtStart(mainWindow(), Case.path, Case.path));
    expectAda();
    EXPECT_EQ(notesField.text, Case.notes);
    EXPECT_TRUE(stub::messages.empty());
    EXPECT_TRUE(stub::openFileCalls.empty());
    // The stub records the path of the file, not of its folder. Entering it makes later saves go
    // beside the file that was opened.
    EXPECT_EQ(stub::enteredFolders, std::vector<std::string>{Case.path});
    ASSERT_EQ(stub::windowEvents.size(), 3u);
    EXPECT_EQ(stub::windowEvents[0].what, "no input");
    EXPECT_EQ(stub::windowEvents[1].what, "input");
    EXPECT_EQ(stub::windowEvents[2].what, "front");
    for (const stub::WindowEvent& Event : stub::windowEvents) EXPECT_EQ(Event.window, mainWindow());
    EXPECT_FALSE(countsAsChanged());
  }
}

TEST_F(LoadSave, FileNamedAtStartUpShowsTheBoxesALoadOfItShows) {
  writeFile("misspelt.char", adaCharWith("Wisdom7 true", "wisdom7 true"));
  stub::openFileAnswers.assign({std::string("misspelt.char")});
  ASSERT_TRUE(runLoad(mainWindow()));
  const std::vector<std::string> ByLoad = messageTexts();
  // Without this the comparison below could pass with both lists empty.
  ASSERT_FALSE(ByLoad.empty());
  resetStubs();
  EXPECT_TRUE(openFileNamedAtStart(mainWindow(), "misspelt.char", "misspelt.char"));
  EXPECT_EQ(messageTexts(), ByLoad);
}

TEST_F(LoadSave, FileNamedAtStartUpBringsItsLedger) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.xp", readFile(goldenPath("ledger.xp")));
  EXPECT_TRUE(openFileNamedAtStart(mainWindow(), "party.char", "party.char"));
  EXPECT_EQ(ledger.lines().size(), 5u);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{KeptLineBox});
}

TEST_F(LoadSave, FileNamedAtStartUpBringsItsSpells) {
  writeFile("party.char", readFile(goldenPath("ada.char")));
  writeFile("party.spells", readFile(goldenPath("kept.spells")));
  EXPECT_TRUE(openFileNamedAtStart(mainWindow(), "party.char", "party.char"));
  // The file has five lines, one of them kept as plain text, which spellsKept does not count.
  EXPECT_EQ(spellsKept(keptSpells), 4u);
  EXPECT_EQ(messageTexts(), std::vector<std::string>{KeptSpellBox});
}

TEST_F(LoadSave, FileNamedAtStartUpThatDoesNotOpenShowsOneBoxAndLoadsNothing) {
  writeFile("missing.notes", "notes without their character");
  // The list holds character pointers, so each pass builds its own string, which is why Path is a
  // value and not a reference.
  for (const std::string Path : {"missing.char", "", "no folder/missing.char"}) {
    SCOPED_TRACE(Path);
    resetStubs();
    // The same text is given for both names, so this test does not tell which of them the box
    // shows.
    EXPECT_FALSE(openFileNamedAtStart(mainWindow(), Path, Path));
    ASSERT_EQ(stub::messages.size(), 1u);
    // This box belongs to the sheet, unlike the boxes for lines a load could not read, which have
    // no owner.
    expectMessage(0, mainWindow(), "Could not open " + Path, "Vellumark", platform::ButtonsOk);
    // The working folder must stay as it was: with no file loaded there is none for later saves to
    // go beside.
    EXPECT_TRUE(stub::enteredFolders.empty());
    EXPECT_EQ(notesField.text, "");
    EXPECT_EQ(textFields.at("Name").text, "");
    EXPECT_FALSE(countsAsChanged());
  }
}
