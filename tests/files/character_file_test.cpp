/*
 * Writes and reads the records of a character file through their stream operators: text fields,
 * dot ratings, flags and rotes. Written records are compared byte for byte. Read ones start from a
 * string stream, and the tests then look at the value, the saved value, the messages that reached
 * the stub dialog and the bytes left for the next reader. Keys that do not match go into a vector
 * attached to the stream, so one shared check serves the three kinds of field. The stub's message
 * log is global, which is why the fixture resets it around the tests.
 */
#include "files/character_file.h"
#include "support/window_stub.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Resets on both sides, so a test neither counts boxes from an earlier one nor leaves its own to a
// later one in the same run.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override { stub::resetWindow(); }
  void TearDown() override { stub::resetWindow(); }
};

// What a reader left in the stream for the next one.
std::string rest(std::istream& Stream) {
  // This wipes the fail state, so a test has to ask Stream.fail() before it calls rest.
  Stream.clear();
  // The buffer iterators skip no white space, so a line end left behind shows up in the result.
  return std::string(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
}

// The readers report mismatches and show nothing themselves.
void expectMismatches(const std::vector<KeyMismatch>& Reported,
                      const std::vector<KeyMismatch>& Expected) {
  // The assertion leaves this helper and not the calling test. It keeps the loop from indexing
  // past the end of Reported.
  ASSERT_EQ(Reported.size(), Expected.size());
  for (size_t Index = 0; Index < Expected.size(); ++Index) {
    SCOPED_TRACE(Index);
    EXPECT_EQ(Reported[Index].expected, Expected[Index].expected);
    EXPECT_EQ(Reported[Index].read, Expected[Index].read);
    EXPECT_EQ(Reported[Index].offset, Expected[Index].offset);
  }
  EXPECT_TRUE(stub::messages.empty());
}

// Works for anything with an operator<<. The record is passed as const, and the callers check
// afterwards that its saved value has not moved.
template <typename Record>
std::string written(const Record& Written) {
  std::ostringstream Stream;
  Stream << Written;
  return Stream.str();
}

// Text fields.

TEST_F(RecordTest, TextFieldLineIsKeySpaceTextCrLfAndChangesNothing) {
  // One space follows the key even when the text is empty. The blanks of the text come on top of
  // it: "  two  blanks  " gives three spaces after Name, one separator and two of its own.
  const struct {
    const char* text;
    const char* line;
  } Cases[] = {
      {"Ada Quill", "Name Ada Quill\r\n"},
      {"", "Name \r\n"},
      {"  two  blanks  ", "Name   two  blanks  \r\n"},
      {"\xe9l\xe8ve", "Name \xe9l\xe8ve\r\n"},  // ANSI bytes pass unchanged
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.text);
    TextField Field("Name", nullptr, 1045);
    Field.text = Case.text;
    EXPECT_EQ(written(Field), Case.line);
    // Writing does not mark the text as saved. That has to stay a separate step, or a file that
    // fails to reach the disk would still leave the sheet looking saved.
    EXPECT_EQ(Field.savedText, "");
    EXPECT_EQ(Field.text, Case.text);
  }
}

TEST_F(RecordTest, TextFieldReadsTheLineLessOneByteAfterTheKey) {
  // One byte after the key is dropped, then the text runs to the line end: of the three spaces
  // before "lead", two stay. A line end straight after the key is not taken as that byte, or
  // "Name\nNext" would read "Next" as the text.
  const struct {
    const char* bytes;
    const char* text;
    const char* left;
  } Cases[] = {
      {"Name Ada Quill\r\nNext", "Ada Quill", "Next"},
      {"Name Ada Quill\nNext", "Ada Quill", "Next"},  // a lone line feed
      {"Name \r\nNext", "", "Next"},
      {"Name\r\nNext", "", "Next"},  // nothing at all after the key
      {"Name\nNext", "", "Next"},
      {"Name   lead and trail  \r\n", "  lead and trail  ", ""},
      {"Name\tAda\r\n", "Ada", ""},  // whatever single byte follows the key
      {"Name Ada", "Ada", ""},       // last line without its line end
      {"Name", "", ""},
      {"   \r\n\tName Ada\r\n", "Ada", ""},  // white space before the key
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.bytes);
    stub::Dialog Dialog;
    Dialog.add(1045);
    TextField Field("Name", nullptr, 1045);
    Field.bindControls(Dialog.window());
    // A text that is already there shows that an empty line really empties the field.
    Field.text = "old";
    // Drops what binding may have sent, so the WM_SETTEXT expected below comes from the read.
    Dialog.clearLogs();
    std::istringstream Stream(Case.bytes);

    Stream >> Field;
    EXPECT_FALSE(Stream.fail());
    EXPECT_EQ(Field.text, Case.text);
    EXPECT_EQ(Field.savedText, Case.text);
    // Exactly one message, also when the text is empty: the control has to lose what it showed
    // before.
    EXPECT_EQ(Dialog.at(1045).sent, std::vector<std::string>{"WM_SETTEXT " + std::string(Case.text)});
    EXPECT_EQ(rest(Stream), Case.left);
    EXPECT_TRUE(stub::messages.empty());
  }
}

// A key that is not the field's own, for every kind of field.
struct MismatchCase {
  // The input, up to the word that stands where the key should be.
  const char* bytes;
  // Empty when the stream ended before a word began.
  const char* wordRead;
  std::streamoff offset;  // where the word read starts
  const char* left;
  bool failed;  // only the end of the stream fails it
};

// Offsets count the white space skipped before the word. In the second case CR, LF and two blanks
// put "Other" at 4; in the last one five bytes of white space put the end of the stream at 5. The
// word read is consumed and the rest of its line is left.
const MismatchCase Mismatches[] = {
    {"name Ada\r\n", "name", 0, " Ada\r\n", false},  // keys compare exactly
    {"\r\n  Other 1\r\nNext", "Other", 4, " 1\r\nNext", false},
    {"", "", 0, "", true},          // a truncated file
    {" \r\n\r\n", "", 5, "", true},  // only white space left
};

// Runs the cases one after another on the same field, which must therefore come through each of
// them untouched. Just isChanged() is common to the kinds of field, so the callers compare the
// values themselves afterwards. The caller also binds the field, so that a redraw would be
// noticed.
template <typename Field>
void expectMismatchKeepsTheField(Field& Read, stub::Dialog& Dialog, const std::string& Key) {
  for (const MismatchCase& Case : Mismatches) {
    SCOPED_TRACE(Case.bytes);
    // expectMismatches also demands that no box was shown, so the log starts empty for each case.
    stub::resetWindow();
    Dialog.clearLogs();
    const Field Before = Read;
    std::istringstream Stream(Case.bytes);
    std::vector<KeyMismatch> Reported;
    // The vector belongs to this one stream, so a new stream has to be given its own before the
    // first read.
    reportMismatchesTo(Stream, &Reported);

    Stream >> Read;
    expectMismatches(Reported, {{Key, Case.wordRead, Case.offset}});
    EXPECT_EQ(Stream.fail(), Case.failed);
    // A mismatch must not redraw the controls either, since the field still holds what they show.
    EXPECT_EQ(Dialog.sentCount(), 0u);
    EXPECT_EQ(Read.isChanged(), Before.isChanged());
    EXPECT_EQ(rest(Stream), Case.left);
  }
}

TEST_F(RecordTest, TextFieldMismatchIsReportedAndKeepsEverything) {
  stub::Dialog Dialog;
  Dialog.add(1045);
  TextField Field("Name", Dialog.window(), 1045);
  // Text and saved text differ, so the field counts as changed and a reader that copied one over
  // the other would be caught.
  Field.text = "Ada";
  Field.savedText = "Bob";
  expectMismatchKeepsTheField(Field, Dialog, "Name");
  EXPECT_EQ(Field.text, "Ada");
  EXPECT_EQ(Field.savedText, "Bob");
}

// "Alpha one" and its CR LF take 11 bytes, so the second reader finds "Gamma" at 11. It consumes
// that word, and the third reader skips the blank and takes "three" at 17. Nobody goes back or on
// to the next line, so one missing line makes the readers after it mismatch too.
TEST_F(RecordTest, ReadersTakeTheNextWordAfterAMismatchWithoutResynchronising) {
  TextField First("Alpha", nullptr, 1);
  TextField Second("Beta", nullptr, 2);
  TextField Third("Gamma", nullptr, 3);
  // Beta's line is missing and Gamma's comes in its place.
  std::istringstream Stream("Alpha one\r\nGamma three\r\nDelta four\r\n");
  std::vector<KeyMismatch> Reported;
  reportMismatchesTo(Stream, &Reported);

  Stream >> First >> Second >> Third;
  EXPECT_EQ(First.text, "one");
  expectMismatches(Reported, {{"Beta", "Gamma", 11}, {"Gamma", "three", 17}});
  // A wrong word is no stream failure, so the readers behind it still run.
  EXPECT_FALSE(Stream.fail());
  EXPECT_EQ(rest(Stream), "\r\nDelta four\r\n");
}

// Ratings.

TEST_F(RecordTest, RatingLineIsKeySpaceDecimalValue) {
  // The value is written as it is, whatever the number of dots: 10 and -2 come out unchanged from
  // a run of five controls.
  const struct {
    int32_t value;
    const char* line;
  } Cases[] = {
      {3, "Strength 3\r\n"},
      {0, "Strength 0\r\n"},
      {10, "Strength 10\r\n"},
      {-2, "Strength -2\r\n"},
      {INT32_MAX, "Strength 2147483647\r\n"},
      {INT32_MIN, "Strength -2147483648\r\n"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.line);
    DotRating Rating("Strength", 1015, 1019, 0);
    Rating.value = Case.value;
    EXPECT_EQ(written(Rating), Case.line);
    EXPECT_EQ(Rating.savedValue, 0);
    EXPECT_EQ(Rating.value, Case.value);
  }
}

TEST_F(RecordTest, RatingReadsItsValueAsReadAndSkipsTheRestOfTheLine) {
  // A number above the dots or below zero is kept, not clamped. Reading stops at the first byte
  // that is no digit, so "3x" gives 3, and what follows on the line is thrown away. Leading zeros
  // do not make it octal: 007 is 7.
  const struct {
    const char* bytes;
    int32_t value;
    const char* left;
  } Cases[] = {
      {"Strength 3\r\nNext", 3, "Next"},
      {"Strength 3\nNext", 3, "Next"},
      {"Strength 7\r\n", 7, ""},  // more than its five dots
      {"Strength -2\r\n", -2, ""},
      {"Strength +4\r\n", 4, ""},
      {"Strength 007\r\n", 7, ""},
      {"Strength 3 and more\r\nNext", 3, "Next"},
      {"Strength 3x\r\nNext", 3, "Next"},
      {"Strength\t\t5\r\n", 5, ""},
      {"Strength 2147483647\r\n", INT32_MAX, ""},
      {"Strength -2147483648\r\n", INT32_MIN, ""},
      {"Strength 4", 4, ""},  // last line without its line end
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.bytes);
    stub::Dialog Dialog;
    Dialog.addRun(1015, 1019);
    DotRating Rating("Strength", 1015, 1019, 0);
    Rating.bindControls(Dialog.window());
    Dialog.clearLogs();
    std::istringstream Stream(Case.bytes);

    Stream >> Rating;
    EXPECT_FALSE(Stream.fail());
    EXPECT_EQ(Rating.value, Case.value);
    EXPECT_EQ(Rating.savedValue, Case.value);
    // The run from 1015 to 1019 is five controls, and each gets its message whatever the value: 7
    // sends no more than 3 does.
    EXPECT_EQ(Dialog.sentCount(), 5u);  // redrawn, within its own run
    EXPECT_EQ(rest(Stream), Case.left);
    EXPECT_TRUE(stub::messages.empty());
  }
}

// The key matches in these cases, so this is no mismatch but a failed stream. The two numbers next
// to the int32_t limits, 2147483648 and -2147483649, are the first that no longer fit.
TEST_F(RecordTest, RatingValueThatIsNoNumberOrOutOfRangeFailsTheStream) {
  const char* const Cases[] = {
      "Strength x\r\n",           "Strength three\r\n",   "Strength \r\n",
      "Strength",                 "Strength -\r\n",       "Strength 2147483648\r\n",
      "Strength -2147483649\r\n", "Strength 99999999999999999999\r\n",
  };
  for (const char* Bytes : Cases) {
    SCOPED_TRACE(Bytes);
    stub::Dialog Dialog;
    Dialog.addRun(1015, 1019);
    DotRating Rating("Strength", 1015, 1019, 0);
    Rating.bindControls(Dialog.window());
    Rating.value = 2;  // a click since the last save
    Dialog.clearLogs();
    std::istringstream Stream(Bytes);

    Stream >> Rating;
    EXPECT_TRUE(Stream.fail());
    // A failed extraction stores 0 or the nearest limit in its target, so the reader may not
    // extract straight into the rating.
    EXPECT_EQ(Rating.value, 2);
    // The old value becomes the saved one as well: 2 and 2, where saved was 0. The rating then
    // counts as unchanged and its run is drawn again.
    EXPECT_EQ(Rating.savedValue, 2);
    EXPECT_EQ(Dialog.sentCount(), 5u);
    EXPECT_TRUE(stub::messages.empty());
  }
}

TEST_F(RecordTest, RatingMismatchIsReportedAndKeepsEverything) {
  stub::Dialog Dialog;
  Dialog.addRun(1344, 1358);
  DotRating Rating("HealthMax", 1344, 1358, 0);
  Rating.bindControls(Dialog.window());
  // With 4 against a saved 0 the rating is changed before the mismatches and has to be so after
  // them.
  Rating.value = 4;
  expectMismatchKeepsTheField(Rating, Dialog, "HealthMax");
  EXPECT_EQ(Rating.value, 4);
  EXPECT_EQ(Rating.savedValue, 0);
}

// Flags.

TEST_F(RecordTest, FlagLineIsKeyAndTrueOrFalse) {
  FlagField Flag("Wisdom7", 1417);
  // Value and saved value are set apart in both directions, so a writer that copied one to the
  // other would show up.
  Flag.value = true;
  EXPECT_EQ(written(Flag), "Wisdom7 true\r\n");
  EXPECT_FALSE(Flag.savedValue);
  Flag.value = false;
  Flag.savedValue = true;
  EXPECT_EQ(written(Flag), "Wisdom7 false\r\n");
  EXPECT_TRUE(Flag.savedValue);
}

TEST_F(RecordTest, FlagIsSetOnlyByTheWordTrue) {
  // The whole word is compared, with its case: "truest" is not a match for its first four letters,
  // and 1 does not count as set. Another word, or none at all, clears the flag instead of leaving
  // it.
  const struct {
    const char* bytes;
    bool value;
    const char* left;
  } Cases[] = {
      {"Wisdom7 true\r\nNext", true, "Next"},
      {"Wisdom7 true\nNext", true, "Next"},
      {"Wisdom7 true", true, ""},
      {"Wisdom7 true and more\r\nNext", true, "Next"},
      {"Wisdom7 false\r\nNext", false, "Next"},
      {"Wisdom7 TRUE\r\n", false, ""},
      {"Wisdom7 True\r\n", false, ""},
      {"Wisdom7 1\r\n", false, ""},
      {"Wisdom7 truest\r\n", false, ""},
      {"Wisdom7", false, ""},  // the empty word
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.bytes);
    stub::Dialog Dialog;
    Dialog.add(1417);
    FlagField Flag("Wisdom7", 1417);
    Flag.bindControls(Dialog.window());
    // Starts from the opposite, so the read has to change the value in each case.
    Flag.value = !Case.value;
    Dialog.clearLogs();
    std::istringstream Stream(Case.bytes);

    Stream >> Flag;
    EXPECT_EQ(Flag.value, Case.value);
    EXPECT_EQ(Flag.savedValue, Case.value);
    EXPECT_EQ(Dialog.at(1417).sent,
              std::vector<std::string>{Case.value ? "BM_SETCHECK 1" : "BM_SETCHECK 0"});
    EXPECT_EQ(rest(Stream), Case.left);
    EXPECT_TRUE(stub::messages.empty());
  }
}

TEST_F(RecordTest, FlagMismatchIsReportedAndKeepsEverything) {
  stub::Dialog Dialog;
  Dialog.add(1062);
  // The colon is part of the key, as a key runs up to the next white space.
  FlagField Flag("Rote:InvestigationRote", 1062);
  Flag.bindControls(Dialog.window());
  Flag.value = true;
  expectMismatchKeepsTheField(Flag, Dialog, "Rote:InvestigationRote");
  EXPECT_TRUE(Flag.value);
  EXPECT_FALSE(Flag.savedValue);
}

// Rotes.

TEST_F(RecordTest, RoteIsTwoLinesAndTheEmptyRoteNone) {
  // The name has the first line to itself and may hold blanks. Attribute, skill and arcanum are
  // read back as single words, so "Animal Ken" goes out as "AnimalKen". " Gnosis" loses its blank,
  // and its skill is written as "*None*" although Occult was given. Notes come last and keep their
  // own blanks. A rote of 99 dots writes nothing, not even its name.
  const struct {
    Rote record;
    const char* lines;
  } Cases[] = {
      {Rote(2, "Quiet Step", "Wits", "Stealth", "Mind", "silent"),
       "Rote: Quiet Step\r\n2 Wits Stealth Mind silent\r\n"},
      {Rote(3, "  Far Sight ", "Intelligence", "Academics", "Forces", " one scene "),
       "Rote:   Far Sight \r\n3 Intelligence Academics Forces  one scene \r\n"},
      {Rote(2, "Quiet Step", "Wits", "Stealth", "Mind", ""),
       "Rote: Quiet Step\r\n2 Wits Stealth Mind \r\n"},
      {Rote(1, "Ward", " Gnosis", "Occult", "Prime", "warding"),
       "Rote: Ward\r\n1 Gnosis *None* Prime warding\r\n"},
      {Rote(-1, "", "Wits", "Animal Ken", "Life", ""), "Rote: \r\n-1 Wits AnimalKen Life \r\n"},
      {Rote(99, "Blank", "Wits", "Stealth", "Mind", "never written"), ""},
      {Rote(), ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.lines);
    Rote Record = Case.record;
    EXPECT_EQ(written(Record), Case.lines);
    // As with the fields, writing alone does not mark the rote as saved.
    EXPECT_EQ(Record.saved, Case.record.saved);
  }
}

// Compares member by member, the saved mark included, so a failure names the member that differs.
void expectRote(const Rote& Read, const Rote& Expected) {
  EXPECT_EQ(Read.dots, Expected.dots);
  EXPECT_EQ(Read.name, Expected.name);
  EXPECT_EQ(Read.attribute, Expected.attribute);
  EXPECT_EQ(Read.skill, Expected.skill);
  EXPECT_EQ(Read.arcanum, Expected.arcanum);
  EXPECT_EQ(Read.notes, Expected.notes);
  EXPECT_EQ(Read.saved, Expected.saved);
}

// Starts from the default Rote and sets the members directly, going round the constructor with six
// arguments. The saved mark stays as the default has it, which is what a rote read from a file is
// expected to carry.
Rote savedRote(int32_t Dots, const char* Name, const char* Attribute, const char* Skill,
               const char* Arcanum, const char* Notes) {
  Rote Made;
  Made.dots = Dots;
  Made.name = Name;
  Made.attribute = Attribute;
  Made.skill = Skill;
  Made.arcanum = Arcanum;
  Made.notes = Notes;
  return Made;
}

TEST_F(RecordTest, RoteReadsBothLines) {
  // One byte after the arcanum is dropped and the rest of the line is the notes, so two blanks
  // after Forces leave " one scene ". The notes may be missing altogether. 99 dots are read like
  // any number, although such a rote would not be written again. Reading stops after the second
  // line, so the next "Rote:" is still there.
  const struct {
    const char* bytes;
    Rote expected;
    const char* left;
  } Cases[] = {
      {"Rote: Quiet Step\r\n2 Wits Stealth Mind silent\r\nRote:",
       savedRote(2, "Quiet Step", "Wits", "Stealth", "Mind", "silent"), "Rote:"},
      {"Rote: Quiet Step\n2 Wits Stealth Mind silent\n",
       savedRote(2, "Quiet Step", "Wits", "Stealth", "Mind", "silent"), ""},
      {"Rote:   Far Sight \r\n3 Intelligence Academics Forces  one scene \r\n",
       savedRote(3, "  Far Sight ", "Intelligence", "Academics", "Forces", " one scene "), ""},
      {"Rote: Quiet Step\r\n2 Wits Stealth Mind \r\n",
       savedRote(2, "Quiet Step", "Wits", "Stealth", "Mind", ""), ""},
      {"Rote: Quiet Step\r\n2 Wits Stealth Mind\r\n",
       savedRote(2, "Quiet Step", "Wits", "Stealth", "Mind", ""), ""},
      {"Rote:\r\n-1\tWits  Stealth\tMind note\r\n",
       savedRote(-1, "", "Wits", "Stealth", "Mind", "note"), ""},
      {"  \r\nRote: x\r\n 0\r\nWits\r\nStealth Mind n\r\n",  // words may span lines
       savedRote(0, "x", "Wits", "Stealth", "Mind", "n"), ""},
      {"Rote: Ward\r\n99 Gnosis *None* Prime x\r\n",
       savedRote(99, "Ward", "Gnosis", "*None*", "Prime", "x"), ""},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.bytes);
    // Each member holds something old, so one the reader forgot to set would be seen.
    Rote Read(5, "old", "Wits", "Brawl", "Life", "old");
    std::istringstream Stream(Case.bytes);

    Stream >> Read;
    EXPECT_FALSE(Stream.fail());
    expectRote(Read, Case.expected);
    EXPECT_EQ(rest(Stream), Case.left);
  }
  EXPECT_TRUE(stub::messages.empty());
}

// Where a field reports a wrong key, a rote drops the word and stays as it was, and the stream
// does not fail. "Rote:Ward" is a single word without the blank, so it goes as a whole and just
// the line end is left.
TEST_F(RecordTest, StrayWordWhereARoteShouldStartIsConsumedSilently) {
  const struct {
    const char* bytes;
    const char* left;
  } Cases[] = {
      {"rote: Ward\r\n", " Ward\r\n"},
      {"Rote:Ward\r\n", "\r\n"},
      {"Spell words\r\n", " words\r\n"},
      {"HealthMax 7\r\n", " 7\r\n"},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.bytes);
    const Rote Before(5, "old", "Wits", "Brawl", "Life", "old");
    Rote Read = Before;
    std::istringstream Stream(Case.bytes);

    Stream >> Read;
    EXPECT_FALSE(Stream.fail());
    expectRote(Read, Before);
    EXPECT_EQ(rest(Stream), Case.left);
  }
  EXPECT_TRUE(stub::messages.empty());
}

// A rote needs everything up to its arcanum: "2 Wits Stealth" fails, while the same line with Mind
// reads with empty notes. An empty stream and one of white space fail too. What the rote holds
// after a failure is not checked.
TEST_F(RecordTest, RoteCutShortFailsTheStream) {
  const char* const Cases[] = {
      "",
      "  \r\n",
      "Rote:",
      "Rote: Quiet Step\r\n",
      "Rote: Quiet Step\r\n2 Wits Stealth",
      "Rote: Quiet Step\r\ntwo Wits Stealth Mind x\r\n",  // dots that are no number
      "Rote: Quiet Step\r\n99999999999 Wits Stealth Mind x\r\n",
  };
  for (const char* Bytes : Cases) {
    SCOPED_TRACE(Bytes);
    Rote Read;
    std::istringstream Stream(Bytes);
    Stream >> Read;
    EXPECT_TRUE(Stream.fail());
  }
  EXPECT_TRUE(stub::messages.empty());
}

}  // namespace
