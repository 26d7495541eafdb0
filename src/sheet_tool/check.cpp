/*
 * Turns what the program's own reading of a character file noticed into lines a person can act on.
 * The reading places each finding in the sheet by byte offset; reportOf looks up the word and line
 * there and puts the finding into words, while the ledger and spells findings need only the
 * numbers of the lines that were kept. runCheck reads the files once into a character of its own,
 * prints the findings in the order sheet, ledger, spells, then the message counts, and draws the
 * exit status from the same data.
 */
#include "sheet_tool/check.h"

#include "files/character_bytes.h"
#include "files/file_names.h"
#include "files/ledger_file.h"
#include "files/spells_file.h"

#include <algorithm>
#include <optional>

namespace {

// No locale is asked, so a byte above 127, such as an accented letter in an ANSI code page, always
// belongs to a word.
bool isBlank(char Byte) {
  return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\v' || Byte == '\f' ||
         Byte == '\r';
}

// Quotes inside the text are not escaped: the result is for people to read, not for parsing.
std::string quoted(const std::string& Text) { return '"' + Text + '"'; }

// A word of the file as the readers take it, and where it stands.
struct Word {
  size_t line = 0;  // counting from 1; one past the last line at the end
  std::string text;
  // Offset just past the word, so that at(end) finds the word after it.
  size_t end = 0;
};

// Finds the words of the bytes by offset, for telling where a reader was.
class WordFinder {
 public:
  // Keeps a reference, so the string must outlive the finder. The single pass here spares lineOf a
  // count from the start for each finding.
  explicit WordFinder(const std::string& Bytes) : bytes(Bytes) {
    for (size_t Index = 0; Index < Bytes.size(); ++Index)
      if (Bytes[Index] == '\n') lineEnds.push_back(Index);
  }

  // The next word at or after Offset.
  Word at(size_t Offset) const {
    // An offset past the end is cut to the end, where the word comes out empty and found() says
    // "the end of the file".
    size_t Start = std::min(Offset, bytes.size());
    while (Start < bytes.size() && isBlank(bytes[Start])) ++Start;
    size_t End = Start;
    while (End < bytes.size() && !isBlank(bytes[End])) ++End;
    return {lineOf(Start), bytes.substr(Start, End - Start), End};
  }

 private:
  size_t lineOf(size_t Offset) const {
    const auto Ends = std::lower_bound(lineEnds.begin(), lineEnds.end(), Offset);
    return static_cast<size_t>(Ends - lineEnds.begin()) + 1;
  }

  const std::string& bytes;
  std::vector<size_t> lineEnds;
};

std::string found(const Word& What) {
  return What.text.empty() ? "the end of the file" : quoted(What.text);
}

std::string atLine(size_t Line, const std::string& Text) {
  return "line " + std::to_string(Line) + ": " + Text;
}

// Where a finding stands, in file order.
size_t offsetOf(const SheetFinding& Found) {
  // The cast alone would make a negative offset huge, and at() would then cut it to the end of the
  // file; 0 puts the finding at the first word instead.
  return Found.offset < 0 ? 0 : static_cast<size_t>(Found.offset);
}

// Only the first stray word is quoted; how many there are comes from the reading, as does whether
// the program makes an empty rote of them.
std::string strayWordsText(const SheetFinding& Found, const Word& First) {
  std::string Text = Found.count == 1 ? "the stray word " + quoted(First.text)
                                      : std::to_string(Found.count) + " stray words from " + quoted(First.text);
  Text += " where a rote should start; the program ";
  if (Found.addedEmptyRote) return Text + "adds an empty rote";
  return Text + (Found.count == 1 ? "passes over it" : "passes over them");
}

// The findings of the reading as lines of the file; of the wrong keys and
// the value that is no number, only the first, as every record after it
// follows from it.
CheckReport reportOf(const std::string& Bytes, const std::vector<SheetFinding>& Findings) {
  const WordFinder Words(Bytes);
  CheckReport Report;
  bool BadLineFound = false;
  // Two kinds of fault share this: once either has given its line, later ones of both kinds give
  // none.
  const auto noteBadLine = [&](size_t Line, const std::string& Text) {
    if (BadLineFound) return;
    BadLineFound = true;
    Report.findings.push_back(atLine(Line, Text));
  };
  for (const SheetFinding& Found : Findings) {
    const Word At = Words.at(offsetOf(Found));
    // There is no default: a kind of fault without a case here adds no line, and runCheck could
    // then print "no problems found" for it.
    switch (Found.fault) {
      case SheetFault::WrongKey:
        // Counted before noteBadLine may drop the line: three wrong keys give one finding but
        // readErrors 3.
        ++Report.readErrors;
        noteBadLine(At.line, "expected the key " + quoted(Found.key) + ", found " + found(At));
        break;
      case SheetFault::NotANumber:
        // The offset is that of the key, so the word after it is the one that is no number. The
        // line told is the key's, even where the value stands on a later line.
        noteBadLine(At.line, "expected a number after the key " + quoted(Found.key) + ", found " +
                                 found(Words.at(At.end)));
        break;
      case SheetFault::BeyondDots:
        Report.findings.push_back(atLine(
            At.line, quoted(Found.key) + " is " + std::to_string(Found.value) + ", outside its 0 to " +
                         std::to_string(Found.most) + " dots; the program keeps it but cannot show it"));
        break;
      case SheetFault::StrayWords:
        Report.findings.push_back(atLine(At.line, strayWordsText(Found, At)));
        break;
      case SheetFault::SecondRote:
        Report.findings.push_back(
            atLine(At.line, "a second rote named " + quoted(Found.key) + "; the program keeps the first"));
        break;
      case SheetFault::CutRote:
        Report.findings.push_back(atLine(
            At.line, "the rote " + quoted(Found.key) + " cannot be read to its end; the program drops it"));
        break;
    }
  }
  return Report;
}

// One finding for each line kept as it is, of the file named FileName.
std::vector<std::string> keptLineFindings(const std::vector<size_t>& KeptLines, const std::string& FileName,
                                          const char* Why) {
  std::vector<std::string> Findings;
  Findings.reserve(KeptLines.size());
  for (size_t Line : KeptLines) Findings.push_back(FileName + " line " + std::to_string(Line) + ": " + Why);
  return Findings;
}

// Without its folders; a path with no "." names none beside the file, which reads as empty.
std::string fileNameOf(const std::string& Path) { return Path.substr(Path.find_last_of("/\\") + 1); }

}  // namespace

// Only the character bytes are filled in and only the sheet part of the reading is used, so the
// report holds nothing about a ledger or spells file.
CheckReport checkCharacter(const std::string& Bytes) {
  CharacterBytes Files;
  Files.character = Bytes;
  OwnCharacter Read;
  return reportOf(Bytes, readCharacter(Files, Read.values()).sheet);
}

std::vector<std::string> ledgerFindings(const std::vector<size_t>& KeptLines, const std::string& FileName) {
  return keptLineFindings(KeptLines, FileName,
                          "not an entry (a date, a TAB, a signed amount, a TAB and a text); the program keeps it "
                          "as it is and counts it as 0");
}

std::vector<std::string> spellFindings(const std::vector<size_t>& KeptLines, const std::string& FileName) {
  return keptLineFindings(KeptLines, FileName,
                          "not a spell (a name, a TAB, a Potency from 1 to 10, a TAB and \"you\" or \"other\"); "
                          "the program keeps it as it is and counts it as no spell");
}

int runCheck(const std::string& Path, std::ostream& Out, std::ostream& Errors) {
  const std::optional<CharacterBytes> Files = readCharacterFiles(Path);
  if (!Files) {
    Errors << "vellumark-sheet: cannot read " << Path << '\n';
    return 2;
  }
  OwnCharacter Character;
  // One reading serves all three files, so the findings, the counts and the exit status rest on
  // the same bytes.
  const CharacterReading Read = readCharacter(*Files, Character.values());
  const CheckReport Report = reportOf(Files->character, Read.sheet);
  for (const auto& Finding : Report.findings) Out << Finding << '\n';
  // The paths are worked out here only to name the files in the findings, such as Mirela.xp for
  // a/Mirela.char.
  const std::vector<std::string> Ledger = ledgerFindings(Read.keptLedgerLines, fileNameOf(ledgerPathFor(Path)));
  const std::vector<std::string> Spells = spellFindings(Read.keptSpellLines, fileNameOf(spellsPathFor(Path)));
  for (const auto& Finding : Ledger) Out << Finding << '\n';
  for (const auto& Finding : Spells) Out << Finding << '\n';
  if (Report.readErrors > 0)
    Out << "loading shows " << Report.readErrors << " \"" << FileReadError << "\" message"
        << (Report.readErrors == 1 ? "" : "s") << '\n';
  // One message however many lines were kept, unlike the wrong keys, which are counted one by one.
  if (!Ledger.empty()) Out << "loading shows 1 \"" << LedgerReadError << "\" message\n";
  if (!Spells.empty()) Out << "loading shows 1 \"" << SpellsReadError << "\" message\n";
  // A player who ran it sees that it ran.
  if (Report.findings.empty() && Ledger.empty() && Spells.empty()) Out << Path << ": no problems found.\n";
  // Findings that raise no message, such as a value beyond its dots or a stray word, are printed
  // and still end in 0.
  return Report.readErrors > 0 || !Ledger.empty() || !Spells.empty() ? 1 : 0;
}
