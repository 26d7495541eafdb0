// The sample character is what a new player loads first: it must fit the
// sheet exactly and be what the program itself would write.
#include "files/character_file.h"
#include "files/ledger_file.h"
#include "files/notes_file.h"
#include "files/sheet_file.h"
#include "files/sheet_fixture.h"
#include "model/sheet.h"
#include "support/window_stub.h"
#include "ui/character_flows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const std::string SampleBase = std::string(VELLUMARK_SAMPLES) + "/Ilse Marwood";

using SampleCharacter = SheetTest;

TEST_F(SampleCharacter, LoadsWithoutAMessageAndCountsAsUnchanged) {
  ASSERT_TRUE(loadSheet(SampleBase + ".char"));
  EXPECT_TRUE(messageTexts().empty()) << messageTexts().front();
  EXPECT_EQ(textFields.at("Name").getText(), "Ilse Marwood");
  EXPECT_EQ(rotes.size(), 6u);
  for (const auto& Entry : rotes) EXPECT_NE(Entry.second.dots, 99) << "a stray line in the rotes";
  EXPECT_FALSE(notesField.getText().empty());
  // Her ledger leaves what the sheet's Experience box shows, so the box
  // goes on following it.
  EXPECT_FALSE(ledger.lines().empty());
  EXPECT_EQ(std::to_string(ledger.totals().left()), textFields.at("Experience").getText());

  // Nothing to save, so Close asks nothing.
  EXPECT_TRUE(promptSaveChanges(nullptr));
  EXPECT_TRUE(stub::messages.empty());
}

TEST_F(SampleCharacter, IsWhatASaveWouldWrite) {
  ASSERT_TRUE(loadSheet(SampleBase + ".char"));
  std::ostringstream Character;
  writeSheet(Character);
  EXPECT_EQ(Character.str(), readFile(SampleBase + ".char"));
  std::ostringstream Notes;
  writeNotes(Notes, notesField);
  EXPECT_EQ(Notes.str(), readFile(SampleBase + ".notes"));
  std::ostringstream Ledger;
  writeLedger(Ledger, ledger);
  EXPECT_EQ(Ledger.str(), readFile(SampleBase + ".xp"));
}

}  // namespace
