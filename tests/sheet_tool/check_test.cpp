/*
 * Checks the companion tool's check of a character file against hand-edited samples and against
 * the program's own loader. The bytes of a file go to checkCharacter, which reports findings and
 * the number of read errors. runCheck does the same for a path, looks at the ledger and spells
 * files beside it, prints the result and gives an exit status. That status is 0 when loading would
 * show no message, even if there are findings, 1 when it would show one, and 2 when the file
 * cannot be read. Where loadSheet reads the same file, both must agree.
 */
#include "sheet_tool/check.h"

#include "files/ledger_file.h"
#include "files/spells_file.h"
#include "model/sheet.h"
#include "tool_fixture.h"

#include <sstream>

namespace {

// One sample file and what the check must say of it. Only the first finding is compared, as one
// wrong key can draw many more after it.
struct CheckCase {
  const char* file;
  const char* firstFinding;  // empty: no finding at all
  int readErrors;
  // Follows readErrors, not the findings: 1 where there are read errors, 0 for a file that merely
  // has odd values or stray words.
  int exitStatus;
};

// GoogleTest finds this by the argument's type and prints the file name for a case, where it would
// otherwise dump the struct's bytes.
void PrintTo(const CheckCase& Case, std::ostream* Out) { *Out << Case.file; }

// Each a hand edit of sample.char, a whole sheet of 140 lines. A key that does
// not match draws one message for its record and, since every later record
// then takes a single word, one for each record after it.
const CheckCase Cases[] = {
    {"sample.char", "", 0, 0},
    {"line-feeds.char", "", 0, 0},
    // 41 text lines kept: every rating and flag is missing, 57 + 34.
    {"truncated.char", "line 42: expected the key \"Academics\", found the end of the file", 91, 1},
    // Name is the 20th of 41 text fields: 22 + 57 + 34.
    {"misspelt-key.char", "line 20: expected the key \"Name\", found \"name\"", 113, 1},
    // Brawl before Athletics, the 3rd of 57 ratings: 55 + 34.
    {"reordered-lines.char", "line 44: expected the key \"Athletics\", found \"Brawl\"", 89, 1},
    // The stream fails at Gnosis, the 16th rating: 41 + 34 records read nothing.
    {"non-number.char", "line 57: expected a number after the key \"Gnosis\", found \"three\"", 75,
     1},
    {"beyond-dots.char",
     "line 91: \"Strength\" is 7, outside its 0 to 5 dots; the program keeps it but cannot show it",
     0, 0},
    {"stray-word.char",
     "line 133: the stray word \"Spells\" where a rote should start; the program adds an empty rote",
     0, 0},
    {"repeated-rote.char",
     "line 141: a second rote named \"Exceptional Luck\"; the program keeps the first", 0, 0},
    {"cut-rote.char",
     "line 139: the rote \"Unseen Shield\" cannot be read to its end; the program drops it", 0, 0},
};

// ToolTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class CheckFile : public ToolTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckFile, FindsTheFirstFaultAndCountsTheLoadersMessages) {
  const CheckCase& Case = GetParam();
  const std::string Path = dataPath(Case.file);
  const std::string Before = readBytes(Path);
  // An empty reading ends the case here, since the last comparison could otherwise match nothing
  // with nothing.
  ASSERT_FALSE(Before.empty());

  const CheckReport Report = checkCharacter(Before);
  // Tests the first character, which is the terminating zero for an empty string, so "" takes the
  // branch that allows no finding.
  if (*Case.firstFinding) {
    ASSERT_FALSE(Report.findings.empty());
    EXPECT_EQ(Report.findings.front(), Case.firstFinding);
  } else {
    // GoogleTest evaluates the streamed part only on failure, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(Report.findings.empty()) << Report.findings.front();
  }
  EXPECT_EQ(Report.readErrors, Case.readErrors);

  freshSheet();
  // A second reading of the same file, this time by the loader into the program-wide sheet. Its
  // wrong keys must equal the check's read errors, so the tool cannot drift from what a player
  // would see.
  const std::optional<CharacterReading> Loaded = loadSheet(Path);
  ASSERT_TRUE(Loaded);
  EXPECT_EQ(static_cast<int>(wrongKeys(Loaded->sheet)), Report.readErrors)
      << "the program-wide sheet's reading disagrees";

  std::ostringstream Out, Errors;
  EXPECT_EQ(runCheck(Path, Out, Errors), Case.exitStatus);
  // Findings belong to the output stream even when the status is 1; the error stream is kept for a
  // file that cannot be read.
  EXPECT_EQ(Errors.str(), "");
  EXPECT_EQ(readBytes(Path), Before) << "the check changed the file";
}

INSTANTIATE_TEST_SUITE_P(BadAndGoodFiles, CheckFile, ::testing::ValuesIn(Cases),
                         [](const auto& Info) {
                           std::string Name = Info.param.file;
                           // GoogleTest takes only letters, digits and underscores in a
                           // parameter's name, and each name once. The ending is cut at the first
                           // dot and hyphens are replaced, so line-feeds.char becomes line_feeds.
                           Name = Name.substr(0, Name.find('.'));
                           for (char& Byte : Name)
                             if (Byte == '-') Byte = '_';
                           return Name;
                         });

using CheckCommand = ToolTest;

TEST_F(CheckCommand, PrintsOneFindingALineThenTheMessageCount) {
  std::ostringstream Out, Errors;
  EXPECT_EQ(runCheck(dataPath("misspelt-key.char"), Out, Errors), 1);
  // The whole output is compared with a stored file, so any change of wording, order or line ends
  // in a finding needs that file changed too.
  EXPECT_EQ(Out.str(), readBytes(dataPath("misspelt-key.check")));
}

TEST_F(CheckCommand, NamesOneMessageInTheSingular) {
  // The last flag misspelt: its own message, then the rotes read as usual.
  std::string Bytes = readBytes(dataPath("sample.char"));
  // The new key has the same 7 bytes, so nothing else moves. Wisdom9 is record 41 + 57 + 34 = 132,
  // the last before the rotes, so no later record can fail with it. Its value is left unread and
  // is met as a stray word where the first rote should start. If the text were not found, replace
  // would throw.
  Bytes.replace(Bytes.find("Wisdom9 false"), 7, "wisdom9");
  writeBytes(scratch("one.char"), Bytes);
  std::ostringstream Out, Errors;
  EXPECT_EQ(runCheck(scratch("one.char"), Out, Errors), 1);
  EXPECT_EQ(Out.str(),
            "line 132: expected the key \"Wisdom9\", found \"wisdom9\"\n"
            "line 132: the stray word \"false\" where a rote should start; the program adds an "
            "empty rote\n"
            "loading shows 1 \"File Read Error\" message\n");
}

TEST_F(CheckCommand, ReportsEachRatingOutsideItsDots) {
  std::string Bytes = readBytes(dataPath("sample.char"));
  // Both values are whole numbers after the right key, so they count as findings but not as read
  // errors. Mana goes one above its 20 dots and Wits one below 0, which tries both ends of the
  // range.
  Bytes.replace(Bytes.find("Mana 12"), 7, "Mana 21");
  Bytes.replace(Bytes.find("Wits 3"), 6, "Wits -1");
  const CheckReport Report = checkCharacter(Bytes);
  ASSERT_EQ(Report.findings.size(), 2u);
  EXPECT_EQ(Report.findings[0],
            "line 65: \"Mana\" is 21, outside its 0 to 20 dots; the program keeps it but cannot "
            "show it");
  EXPECT_EQ(Report.findings[1],
            "line 98: \"Wits\" is -1, outside its 0 to 5 dots; the program keeps it but cannot "
            "show it");
  EXPECT_EQ(Report.readErrors, 0);
}

// The words go in before a later rote, so one has already been read and the program passes over
// them. Before the first rote a stray word adds an empty rote instead. Two words in a row make one
// finding, which gives their number and names the first.
TEST_F(CheckCommand, ReportsStrayWordsAfterARoteOncePerRun) {
  // After a rote was read the loader files it again, which changes nothing.
  const struct {
    const char* inserted;
    const char* finding;
  } Cases[] = {
      {"spells\r\n",
       "line 135: the stray word \"spells\" where a rote should start; the program passes "
       "over it"},
      {"my rotes\r\n",
       "line 135: 2 stray words from \"my\" where a rote should start; the program passes "
       "over them"},
  };
  for (const auto& Case : Cases) {
    std::string Bytes = readBytes(dataPath("sample.char"));
    Bytes.insert(Bytes.find("Rote: Glimpse"), Case.inserted);
    const CheckReport Report = checkCharacter(Bytes);
    ASSERT_EQ(Report.findings.size(), 1u) << Case.inserted;
    EXPECT_EQ(Report.findings[0], Case.finding);
  }
}

TEST_F(CheckCommand, ReportsTheLedgersLinesThatAreNoEntriesAsTheLoaderShowsThem) {
  // The character file is the unchanged sample, so whatever is found comes from the file of the
  // same base name beside it.
  writeBytes(scratch("mirela.char"), readBytes(dataPath("sample.char")));
  writeBytes(scratch("mirela.xp"),
             "2025-09-06\t+35\tPrelude\r\n35 more\r\n2025-09-20\t-24\tTime 3 to 4\r\n2025-09-20\t-024\tx\r\n");
  std::ostringstream Out, Errors;
  EXPECT_EQ(runCheck(scratch("mirela.char"), Out, Errors), 1);
  const std::string Why = ": not an entry (a date, a TAB, a signed amount, a TAB and a text); the program keeps "
                          "it as it is and counts it as 0\n";
  // Two refused lines give two findings but a single message, as the loader shows them together in
  // one box.
  EXPECT_EQ(Out.str(), "mirela.xp line 2" + Why + "mirela.xp line 4" + Why +
                           "loading shows 1 \"Experience Read Error\" message\n");
  EXPECT_EQ(Errors.str(), "");

  const std::optional<CharacterReading> Loaded = loadSheet(scratch("mirela.char"));
  ASSERT_TRUE(Loaded);
  // The loader must refuse the same lines, counted from 1 as in the findings.
  EXPECT_EQ(Loaded->keptLedgerLines, (std::vector<size_t>{2, 4}));
  EXPECT_STREQ(LedgerReadError, "Experience Read Error");
  EXPECT_EQ(keptLinesText(Loaded->keptLedgerLines, LedgerEntries), "Lines kept as they are, not read as entries: 2, 4.");
}

TEST_F(CheckCommand, ReportsTheSpellsLinesThatAreNoSpellsAfterTheLedgersAsTheLoaderShowsThem) {
  writeBytes(scratch("mirela.char"), readBytes(dataPath("sample.char")));
  writeBytes(scratch("mirela.xp"), "2025-09-06\t+35\tPrelude\r\n35 more\r\n");
  writeBytes(scratch("mirela.spells"),
             "Shield\t2\tyou\r\nMage Sight\t0\tyou\r\nWard\t3\tother\r\nAegis\t3\r\n");
  std::ostringstream Out, Errors;
  EXPECT_EQ(runCheck(scratch("mirela.char"), Out, Errors), 1);
  const std::string Why = ": not a spell (a name, a TAB, a Potency from 1 to 10, a TAB and \"you\" or \"other\"); "
                          "the program keeps it as it is and counts it as no spell\n";
  // The order is part of what is checked: the ledger's findings, the spells' findings, and only
  // then the messages, again with the ledger first.
  EXPECT_EQ(Out.str(), "mirela.xp line 2: not an entry (a date, a TAB, a signed amount, a TAB and a text); the "
                       "program keeps it as it is and counts it as 0\n"
                       "mirela.spells line 2" + Why + "mirela.spells line 4" + Why +
                       "loading shows 1 \"Experience Read Error\" message\n"
                       "loading shows 1 \"Spells Read Error\" message\n");
  EXPECT_EQ(Errors.str(), "");

  // An empty ledger has nothing to refuse, so the status of 1 below comes from the spells file
  // alone. The output goes to a new stream because the first still holds the earlier run.
  writeBytes(scratch("mirela.xp"), "");
  std::ostringstream Alone;
  EXPECT_EQ(runCheck(scratch("mirela.char"), Alone, Errors), 1) << "the spells file's lines alone";
  EXPECT_EQ(Alone.str(), "mirela.spells line 2" + Why + "mirela.spells line 4" + Why +
                             "loading shows 1 \"Spells Read Error\" message\n");

  const std::optional<CharacterReading> Loaded = loadSheet(scratch("mirela.char"));
  ASSERT_TRUE(Loaded);
  EXPECT_EQ(Loaded->keptSpellLines, (std::vector<size_t>{2, 4}));
  EXPECT_EQ(keptLinesText(Loaded->keptSpellLines, SpellEntries), "Lines kept as they are, not read as spells: 2, 4.");
}

// A sound file is named as given, so that a player who ran the check sees it ran.
TEST_F(CheckCommand, AGoodLedgerOrNoneIsNoFindingAndSaysSo) {
  // One stream gathers three runs: side files that are sound, none at all, and an empty ledger.
  // The final comparison therefore also proves that no run printed anything more.
  std::ostringstream Out, Errors;
  EXPECT_EQ(runCheck(dataPath("sample.char"), Out, Errors), 0) << "beside sample.xp and sample.spells";
  writeBytes(scratch("alone.char"), readBytes(dataPath("sample.char")));
  EXPECT_EQ(runCheck(scratch("alone.char"), Out, Errors), 0);
  writeBytes(scratch("empty.char"), readBytes(dataPath("sample.char")));
  writeBytes(scratch("empty.xp"), "");
  EXPECT_EQ(runCheck(scratch("empty.char"), Out, Errors), 0);
  EXPECT_EQ(Out.str(), dataPath("sample.char") + ": no problems found.\n" + scratch("alone.char") +
                           ": no problems found.\n" + scratch("empty.char") + ": no problems found.\n");
}

TEST_F(CheckCommand, AFindingWithoutAMessageIsStillAFinding) {
  std::ostringstream Out, Errors;
  // The finding is printed without a count of messages after it, and the status stays 0 because
  // loading would show none.
  EXPECT_EQ(runCheck(dataPath("beyond-dots.char"), Out, Errors), 0);
  EXPECT_EQ(Out.str(),
            "line 91: \"Strength\" is 7, outside its 0 to 5 dots; the program keeps it but cannot show "
            "it\n");
}

TEST_F(CheckCommand, AFileThatDoesNotOpenIsExitStatusTwo) {
  std::ostringstream Out, Errors;
  // A status of its own lets a caller tell a file that was never checked from one with faults. The
  // output stays empty, so the failure cannot pass for a result.
  EXPECT_EQ(runCheck(scratch("missing.char"), Out, Errors), 2);
  EXPECT_EQ(Out.str(), "");
  EXPECT_EQ(Errors.str(), "vellumark-sheet: cannot read " + scratch("missing.char") + "\n");
}

TEST_F(CheckCommand, LeavesTheProgramWideSheetAlone) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  // The truncated file lacks every rating, flag and rote. If the check read into the program-wide
  // tables as loadSheet does, the values loaded just before could not be relied on below.
  checkCharacter(readBytes(dataPath("truncated.char")));
  EXPECT_EQ(ratings.at("Academics").value, 4);
  EXPECT_EQ(rotes.size(), 4u);
}

}  // namespace
