/*
 * Checks that notes have CR LF for each line break both in the file and in the text field,
 * whatever kind of break came in, and that the other bytes pass untouched. Writing and reading
 * differ on one sequence: CR CR LF is two breaks when written from text but one when read from a
 * file. The helpers run writeNotes and readNotes over string streams, and one test binds a stub
 * control to see what it is sent.
 */
#include "files/notes_file.h"
#include "support/window_stub.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

using namespace std::string_literals;

std::string writtenNotes(const std::string& Text) {
  NotesField Notes("Notes", nullptr, 1454);
  Notes.text = Text;
  std::ostringstream Stream;
  writeNotes(Stream, Notes);
  EXPECT_EQ(Notes.savedText, "") << "a save marks the notes saved, not their writer";
  return Stream.str();
}

std::string readBack(const std::string& Bytes) {
  NotesField Notes("Notes", nullptr, 1454);
  // Old text in both fields shows that a read replaces them together, even when the file is empty.
  Notes.text = Notes.savedText = "earlier notes";
  std::istringstream Stream(Bytes);
  readNotes(Stream, Notes);
  EXPECT_EQ(Notes.savedText, Notes.text);
  return Notes.text;
}

TEST(NotesFile, WritesEveryLineBreakAsCrLfAndAddsNone) {
  const struct {
    std::string text;
    std::string bytes;
  } Cases[] = {
      {"", ""},
      {"one line", "one line"},
      {"a\r\nb", "a\r\nb"},
      {"a\nb", "a\r\nb"},
      {"a\rb", "a\r\nb"},
      {"a\r\n", "a\r\n"},
      {"\r\n\r\n", "\r\n\r\n"},
      {"a\n\rb", "a\r\n\r\nb"},  // LF then a lone CR: two breaks
      {"a\r\r\nb", "a\r\n\r\nb"},
      {"  \tblanks  and\ttabs \t", "  \tblanks  and\ttabs \t"},
      {"zero\0byte and \x1a end"s, "zero\0byte and \x1a end"s},
  };
  // A CR directly before an LF pairs with it, and any CR or LF left over is a break of its own.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.text);
    EXPECT_EQ(writtenNotes(Case.text), Case.bytes);
  }
}

TEST(NotesFile, ReadsEveryKindOfLineBreakAsCrLfAndKeepsEveryOtherByte) {
  const struct {
    std::string bytes;
    std::string text;
  } Cases[] = {
      {"", ""},
      {"a\r\nb", "a\r\nb"},
      {"a\nb\n", "a\r\nb\r\n"},  // as a text editor writes it
      {"a\rb\r", "a\r\nb\r\n"},
      {"a\r\r\nb", "a\r\nb"},  // what earlier files hold for one break
      {"a\r\r\n\r\nb", "a\r\n\r\nb"},
      {"a\r\r\r\nb", "a\r\n\r\nb"},
      {"a\n\rb", "a\r\n\r\nb"},
      {"two words\nthird", "two words\r\nthird"},
      {"\r\n\r\n\r\n", "\r\n\r\n\r\n"},
      {"  \t  ", "  \t  "},
      {" lead\t\v\ftrail ", " lead\t\v\ftrail "},
      {"zero\0byte and \x1a end"s, "zero\0byte and \x1a end"s},
      {"\xe9t\xe9\xff", "\xe9t\xe9\xff"},
  };
  // In CR CR CR LF the last three bytes make one break and the first CR another, hence two.
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.bytes);
    EXPECT_EQ(readBack(Case.bytes), Case.text);
  }
}

TEST(NotesFile, TextWithCrLfBreaksComesBackByteForByte) {
  const std::string Texts[] = {
      "",
      "First line\r\n\r\n\tIndented,  two blanks\r\nLast line, no break",
      "\r\nstarts with a break and ends with two\r\n\r\n",
  };
  for (const std::string& Text : Texts) {
    SCOPED_TRACE(Text);
    EXPECT_EQ(readBack(writtenNotes(Text)), Text);
  }
}

TEST(NotesFile, ReadingShowsTheTextInTheBoundControl) {
  stub::Dialog Dialog;
  Dialog.add(1454);
  NotesField Notes("Notes", nullptr, 1454);
  Notes.bindControls(Dialog.window());
  // Binding may send messages of its own; dropping them leaves only what the read sends.
  Dialog.clearLogs();
  std::istringstream Stream("a\nb");

  readNotes(Stream, Notes);
  EXPECT_EQ(Dialog.at(1454).sent, std::vector<std::string>{"WM_SETTEXT a\r\nb"});
  // The read sets the saved text too, so showing the notes does not count as an edit.
  EXPECT_FALSE(Notes.isChanged());
}

}  // namespace
