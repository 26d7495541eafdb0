#include "files/character_file.h"

#include <limits>
#include <string>

namespace {

constexpr char LineEnd[] = "\r\n";

// Reads the rest of the current line, without its line end, into Into
// (reusing its buffer). A last line without a line end is no failure, even
// when nothing is left of it.
void readRestOfLine(std::istream& Stream, std::string& Into) {
  Into.clear();
  if (Stream.fail()) return;
  std::getline(Stream, Into);
  if (Stream.fail() && Stream.eof() && !Stream.bad()) Stream.clear(std::ios::eofbit);
  if (!Into.empty() && Into.back() == '\r') Into.pop_back();
}

// What follows the key on its line, less the one byte (a space when we wrote
// it) that separates the two.
void readLineValue(std::istream& Stream, std::string& Into) {
  readRestOfLine(Stream, Into);
  if (!Into.empty()) Into.erase(0, 1);
}

// At the end of the stream there is nothing to skip, and ignore() would
// fail the stream for a last line without its line end.
void skipLine(std::istream& Stream) {
  if (Stream.good()) Stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

// The slot of every stream that holds its list of mismatches.
const int MismatchSlot = std::ios_base::xalloc();

// Takes the next word; a word other than Key is reported and stays consumed.
bool keyMatches(std::istream& Stream, const std::string& Key) {
  std::string Word;
  if (Stream.good()) Stream >> std::ws;
  const std::streamoff Offset = readPosition(Stream);
  Stream >> Word;
  if (Word == Key) return true;
  auto* Mismatches = static_cast<std::vector<KeyMismatch>*>(Stream.pword(MismatchSlot));
  if (Mismatches) Mismatches->push_back({Key, Word, Offset});
  return false;
}

}  // namespace

std::streamoff readPosition(std::istream& Stream) {
  return Stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
}

void reportMismatchesTo(std::ios_base& Stream, std::vector<KeyMismatch>* Mismatches) {
  Stream.pword(MismatchSlot) = Mismatches;
}

std::ostream& operator<<(std::ostream& Stream, const TextField& Field) {
  return Stream << Field.key << ' ' << Field.text << LineEnd;
}

std::ostream& operator<<(std::ostream& Stream, const DotRating& Rating) {
  return Stream << Rating.key << ' ' << std::to_string(Rating.value) << LineEnd;
}

std::ostream& operator<<(std::ostream& Stream, const FlagField& Flag) {
  return Stream << Flag.key << (Flag.value ? " true" : " false") << LineEnd;
}

std::ostream& operator<<(std::ostream& Stream, const Rote& Record) {
  if (Record.dots == EmptyRoteDots) return Stream;
  return Stream << "Rote: " << Record.name << LineEnd << std::to_string(Record.dots) << ' '
                << Record.attribute << ' ' << Record.skill << ' ' << Record.arcanum << ' '
                << Record.notes << LineEnd;
}

std::istream& operator>>(std::istream& Stream, TextField& Field) {
  if (!keyMatches(Stream, Field.key)) return Stream;
  readLineValue(Stream, Field.text);
  Field.savedText = Field.text;
  Field.refreshControls();
  return Stream;
}

std::istream& operator>>(std::istream& Stream, DotRating& Rating) {
  if (!keyMatches(Stream, Rating.key)) return Stream;
  // Read aside: a failed extraction would store 0 or a range limit.
  int32_t Read = 0;
  if (Stream >> Read) {
    Rating.value = Read;
    skipLine(Stream);
  }
  Rating.savedValue = Rating.value;
  Rating.refreshControls();
  return Stream;
}

std::istream& operator>>(std::istream& Stream, FlagField& Flag) {
  if (!keyMatches(Stream, Flag.key)) return Stream;
  std::string Word;
  Stream >> Word;
  Flag.value = Word == "true";
  Flag.savedValue = Flag.value;
  skipLine(Stream);
  Flag.refreshControls();
  return Stream;
}

std::istream& operator>>(std::istream& Stream, Rote& Record) {
  if (!keyMatches(Stream, "Rote:")) return Stream;
  readLineValue(Stream, Record.name);
  Stream >> Record.dots >> Record.attribute >> Record.skill >> Record.arcanum;
  if (!Stream) return Stream;
  readLineValue(Stream, Record.notes);
  Record.saved = true;
  return Stream;
}
