/*
 * Converts the notes between memory and their file byte by byte, with every line break as CR LF on
 * both sides. Text that readNotes has taken in passes through writeNotes unchanged.
 */
#include "files/notes_file.h"

#include <iterator>
#include <string>

namespace {

constexpr char LineEnd[] = "\r\n";

}  // namespace

std::ostream& writeNotes(std::ostream& Stream, const NotesField& Notes) {
  const std::string& Text = Notes.text;
  std::string Bytes;
  Bytes.reserve(Text.size() + Text.size() / 8);
  for (size_t Index = 0; Index < Text.size(); ++Index) {
    const char Byte = Text[Index];
    if (Byte == '\r' || Byte == '\n') {
      // Takes the LF of a pair along with its CR, so that CR LF gives one break. CR CR LF gives
      // two here; only readNotes folds it into one.
      if (Byte == '\r' && Index + 1 < Text.size() && Text[Index + 1] == '\n') ++Index;
      Bytes += LineEnd;
    } else {
      Bytes += Byte;
    }
  }
  Stream.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  return Stream;
}

std::istream& readNotes(std::istream& Stream, NotesField& Notes) {
  const std::string Bytes{std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
  std::string Text;
  Text.reserve(Bytes.size() + Bytes.size() / 8);
  for (size_t Index = 0; Index < Bytes.size(); ++Index) {
    const char Byte = Bytes[Index];
    if (Byte == '\r') {
      // Earlier files wrote CR CR LF for one break of the notes control.
      const bool Doubled = Index + 2 < Bytes.size() && Bytes[Index + 1] == '\r' &&
                           Bytes[Index + 2] == '\n';
      // Tested before the plain pair: the first CR of CR CR LF has another CR after it, so the
      // pair test alone would give two breaks.
      if (Doubled)
        Index += 2;
      else if (Index + 1 < Bytes.size() && Bytes[Index + 1] == '\n')
        ++Index;
      Text += LineEnd;
    } else if (Byte == '\n') {
      Text += LineEnd;
    } else {
      Text += Byte;
    }
  }
  Notes.setText(Text);
  Notes.savedText = Text;
  return Stream;
}
