#include "sheet_tool/check.h"

#include "files/character_file.h"
#include "files/file_names.h"
#include "files/ledger_file.h"
#include "files/load_sheet.h"
#include "model/sheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

bool isBlank(char Byte) {
  return Byte == ' ' || Byte == '\t' || Byte == '\n' || Byte == '\v' || Byte == '\f' ||
         Byte == '\r';
}

std::string quoted(const std::string& Text) { return '"' + Text + '"'; }

// A word of the file as the readers take it, and where it stands.
struct Word {
  size_t line = 0;  // counting from 1; one past the last line at the end
  std::string text;
  size_t end = 0;
};

// Finds the words of the bytes by offset, for telling where a reader was.
class WordFinder {
 public:
  explicit WordFinder(const std::string& Bytes) : bytes(Bytes) {
    for (size_t Index = 0; Index < Bytes.size(); ++Index)
      if (Bytes[Index] == '\n') lineEnds.push_back(Index);
  }

  // The next word at or after Offset.
  Word at(size_t Offset) const {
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

// Walks the bytes record by record with the program's readers, watching the
// mismatches they report and the stream they leave.
class Checker {
 public:
  Checker(const std::string& Bytes, CheckReport& Report)
      : stream(Bytes), words(Bytes), report(Report) {
    reportMismatchesTo(stream, &mismatches);
  }
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;

  template <typename Field>
  void readField(Field& Record) {
    const bool WasFailed = stream.fail();
    const Word Start = words.at(offset());
    const size_t Before = mismatches.size();
    stream >> Record;
    // Every record after the first bad line follows from it.
    if (mismatches.size() > Before) {
      const Word Read = words.at(static_cast<size_t>(mismatches.back().offset));
      noteBadLine(Read.line, "expected the key " + quoted(Record.key) + ", found " + found(Read));
      return;
    }
    if (!WasFailed && stream.fail()) {
      noteBadLine(Start.line, "expected a number after the key " + quoted(Record.key) +
                                  ", found " + found(words.at(Start.end)));
      return;
    }
    checkRange(Start.line, Record);
  }

  // The "File Read Error" boxes a load of the bytes shows.
  int readErrors() const { return static_cast<int>(mismatches.size()); }

  void readRotes() {
    if (stream.fail()) return;  // the loader then finds no rote either
    RoteTable Rotes;
    Rote Buffer;
    for (;;) {
      const Word Start = words.at(offset());
      if (!(stream >> Buffer)) {
        reportStrayWords();
        if (Start.text == "Rote:")
          report.findings.push_back(atLine(
              Start.line,
              "the rote " + quoted(Buffer.name) + " cannot be read to its end; the program drops it"));
        return;
      }
      // The loader files the buffer after a stray word too.
      const bool Inserted = Rotes.insert(Buffer);
      if (Start.text != "Rote:") {
        if (strays.count++ == 0) strays.first = Start;
        strays.addedEmptyRote = strays.addedEmptyRote || Inserted;
        continue;
      }
      reportStrayWords();
      if (!Inserted)
        report.findings.push_back(atLine(
            Start.line, "a second rote named " + quoted(Buffer.name) + "; the program keeps the first"));
    }
  }

 private:
  size_t offset() {
    const std::streamoff Offset = readPosition(stream);
    return Offset < 0 ? 0 : static_cast<size_t>(Offset);
  }

  void noteBadLine(size_t Line, const std::string& Text) {
    if (badLineFound) return;
    badLineFound = true;
    report.findings.push_back(atLine(Line, Text));
  }

  void checkRange(size_t, const TextField&) {}
  void checkRange(size_t, const FlagField&) {}
  void checkRange(size_t Line, const DotRating& Rating) {
    if (Rating.value >= 0 && Rating.value <= Rating.size) return;
    report.findings.push_back(atLine(
        Line, quoted(Rating.key) + " is " + std::to_string(Rating.value) + ", outside its 0 to " +
                  std::to_string(Rating.size) + " dots; the program keeps it but cannot show it"));
  }

  // One finding for a run of words where rotes should start.
  void reportStrayWords() {
    if (strays.count == 0) return;
    std::string Text = strays.count == 1 ? "the stray word " + quoted(strays.first.text)
                                         : std::to_string(strays.count) + " stray words from " +
                                               quoted(strays.first.text);
    Text += " where a rote should start; the program ";
    if (strays.addedEmptyRote)
      Text += "adds an empty rote";
    else
      Text += strays.count == 1 ? "passes over it" : "passes over them";
    report.findings.push_back(atLine(strays.first.line, Text));
    strays = StrayWords();
  }

  struct StrayWords {
    size_t count = 0;
    Word first;
    bool addedEmptyRote = false;
  };

  std::istringstream stream;
  WordFinder words;
  CheckReport& report;
  std::vector<KeyMismatch> mismatches;
  bool badLineFound = false;
  StrayWords strays;
};

std::string bytesOf(std::ifstream& File) {
  return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}

}  // namespace

CheckReport checkCharacter(const std::string& Bytes) {
  RatingTable Ratings;
  TextFieldTable TextFields;
  FlagTable Flags;
  buildSheetFields(Ratings, TextFields, Flags);
  CheckReport Report;
  Checker Reader(Bytes, Report);
  // In the order of the program's loader.
  forEachField(TextFields, Ratings, Flags, [&Reader](auto& Field) { Reader.readField(Field); });
  Reader.readRotes();
  Report.readErrors = Reader.readErrors();
  return Report;
}

std::vector<std::string> checkLedger(const std::string& Bytes, const std::string& FileName) {
  Ledger Book;
  std::istringstream Stream(Bytes);
  std::vector<std::string> Findings;
  for (size_t Line : readLedger(Stream, Book))
    Findings.push_back(FileName + " line " + std::to_string(Line) +
                       ": not an entry (a date, a TAB, a signed amount, a TAB and a text); the program "
                       "keeps it as it is and counts it as 0");
  return Findings;
}

int runCheck(const std::string& Path, std::ostream& Out, std::ostream& Errors) {
  std::ifstream File(Path, std::ios::binary);
  const std::string Bytes = bytesOf(File);
  if (!File.is_open() || File.bad()) {
    Errors << "vellumark-sheet: cannot read " << Path << '\n';
    return 2;
  }
  const CheckReport Report = checkCharacter(Bytes);
  for (const auto& Finding : Report.findings) Out << Finding << '\n';
  // None beside the file is an empty ledger.
  const std::string LedgerPath = ledgerPathFor(Path);
  std::ifstream Xp(LedgerPath, std::ios::binary);
  const std::string LedgerBytes = bytesOf(Xp);
  const std::vector<std::string> Kept =
      checkLedger(LedgerBytes, LedgerPath.substr(LedgerPath.find_last_of("/\\") + 1));
  for (const auto& Finding : Kept) Out << Finding << '\n';
  if (Report.readErrors > 0)
    Out << "loading shows " << Report.readErrors << " \"" << FileReadError << "\" message"
        << (Report.readErrors == 1 ? "" : "s") << '\n';
  if (!Kept.empty()) Out << "loading shows 1 \"" << LedgerReadError << "\" message\n";
  // A player who ran it sees that it ran.
  if (Report.findings.empty() && Kept.empty()) Out << Path << ": no problems found.\n";
  return Report.readErrors > 0 || !Kept.empty() ? 1 : 0;
}
