/*
 * Turns a recovery copy into one string of bytes and back, and a process stamp into file names and
 * back. Texts are stored behind their length, so they may hold line ends or words that look like
 * keys. Decoding moves a PartReader through the bytes in the order encodeCopy wrote them, so a
 * change to the parts or their order has to be made in both.
 */
#include "files/recovery_copy.h"

#include "files/replace_file.h"
#include "model/numbers.h"

#include <algorithm>
#include <iterator>

namespace {

// The decoder chooses the parts to expect by this line alone, so another layout needs another
// first line.
constexpr const char* FirstLine = "Vellumark recovery copy 3\r\n";
// Written before the spells, and before the ledger; still read.
constexpr const char* FirstLineWithoutSpells = "Vellumark recovery copy 2\r\n";
constexpr const char* FirstLineWithoutLedger = "Vellumark recovery copy 1\r\n";
constexpr const char* CopyExtension = ".recovery";
constexpr const char* EndedExtension = ".ended";

// A text of any bytes: its length on the key's line, then the bytes and a
// line end of their own.
void putPart(std::string& Out, const char* Key, const std::string& Bytes) {
  // Key "Name" with the bytes "Ann" gives "Name 3", a line end, "Ann" and a line end.
  Out += Key;
  Out += ' ' + std::to_string(Bytes.size()) + "\r\n";
  Out += Bytes;
  Out += "\r\n";
}

void putFilePart(std::string& Out, const char* Key, const std::string& Bytes, bool HadFile) {
  putPart(Out, Key, Bytes);
  // An empty file and no file both give a part of length 0; only this line, such as "LedgerFile
  // yes", tells them apart.
  Out += std::string(Key) + "File " + (HadFile ? "yes" : "no") + "\r\n";
}

// A cursor over bytes it does not own, which must outlive it. A failed literal leaves the cursor
// where it was, but the other reads may fail after moving it, so nothing else can be tried in
// their place.
class PartReader {
 public:
  explicit PartReader(const std::string& Bytes) : bytes(Bytes) {}

  bool literal(const std::string& Text) {
    if (bytes.compare(at, Text.size(), Text) != 0) return false;
    at += Text.size();
    return true;
  }

  // The rest of a line that starts with Key and a blank.
  bool keyLine(const char* Key, std::string& Value) {
    if (!literal(std::string(Key) + ' ')) return false;
    const size_t End = bytes.find("\r\n", at);
    if (End == std::string::npos) return false;
    Value = bytes.substr(at, End - at);
    at = End + 2;
    return true;
  }

  bool part(const char* Key, std::string& Value) {
    std::string Length;
    size_t Size = 0;
    // The cursor never passes the end, so the subtraction cannot wrap, while adding a huge damaged
    // length to the cursor could. With 10 bytes left, a length of 11 is refused.
    if (!keyLine(Key, Length) || !readFiledNumber(Length, Size) || Size > bytes.size() - at) return false;
    Value = bytes.substr(at, Size);
    at += Size;
    return literal("\r\n");
  }

  // The bytes of a file of lines, and the line that says whether the
  // character had the file.
  bool filePart(const char* Key, std::string& Value, bool& HadFile) {
    std::string Had;
    if (!part(Key, Value) || !keyLine((std::string(Key) + "File").c_str(), Had) || (Had != "yes" && Had != "no"))
      return false;
    HadFile = Had == "yes";
    return true;
  }

  bool atEnd() const { return at == bytes.size(); }

 private:
  const std::string& bytes;
  size_t at = 0;
};

bool endsWith(const std::string& Text, const std::string& End) {
  return Text.size() >= End.size() && Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

// What every name of a program's files starts with.
std::string ownerStem(const platform::ProcessStamp& Owner) {
  // A system may give an ended process's id to a new one, so the start is part of the name: id 42
  // with start 1000 gives "42-1000".
  return std::to_string(Owner.id) + "-" + std::to_string(Owner.started);
}

}  // namespace

std::string encodeCopy(const RecoveryCopy& Copy) {
  std::string Out = FirstLine;
  putPart(Out, "Folder", Copy.folder);
  Out += "Time " + std::to_string(Copy.time) + "\r\n";
  putPart(Out, "Name", Copy.name);
  putPart(Out, "Character", Copy.character);
  putPart(Out, "Notes", Copy.notes);
  putFilePart(Out, "Ledger", Copy.ledger, Copy.ledgerFile);
  putFilePart(Out, "Spells", Copy.spells, Copy.spellsFile);
  Out += "End\r\n";
  return Out;
}

std::optional<RecoveryCopy> decodeCopy(const std::string& Bytes) {
  PartReader Reader(Bytes);
  RecoveryCopy Copy;
  std::string Time;
  // The first lines are tried in turn at the same place. The first one brings ledger and spells,
  // the second the ledger alone, the third neither; fields without a part keep their defaults.
  const bool WithSpells = Reader.literal(FirstLine);
  const bool WithLedger = WithSpells || Reader.literal(FirstLineWithoutSpells);
  bool Read = (WithLedger || Reader.literal(FirstLineWithoutLedger)) && Reader.part("Folder", Copy.folder) &&
              Reader.keyLine("Time", Time) && readFiledNumber(Time, Copy.time) && Reader.part("Name", Copy.name) &&
              Reader.part("Character", Copy.character) && Reader.part("Notes", Copy.notes);
  if (WithLedger) Read = Read && Reader.filePart("Ledger", Copy.ledger, Copy.ledgerFile);
  if (WithSpells) Read = Read && Reader.filePart("Spells", Copy.spells, Copy.spellsFile);
  Read = Read && Reader.literal("End\r\n") && Reader.atEnd();
  if (!Read) return std::nullopt;
  return Copy;
}

std::string copyFileName(const platform::ProcessStamp& Owner) { return ownerStem(Owner) + CopyExtension; }

std::string endedMarkerName(const platform::ProcessStamp& Owner) { return ownerStem(Owner) + EndedExtension; }

std::optional<RecoveryFileName> readRecoveryFileName(const std::string& FileName) {
  // The durable write's temporary file lies beside its target.
  const struct {
    std::string tail;
    RecoveryFileKind kind;
  } Kinds[] = {
      {std::string(CopyExtension) + TemporarySuffix, RecoveryFileKind::UnfinishedWrite},
      {CopyExtension, RecoveryFileKind::Copy},
      {EndedExtension, RecoveryFileKind::EndedMarker},
  };
  const auto Kind = std::find_if(std::begin(Kinds), std::end(Kinds),
                                 [&FileName](const auto& Each) { return endsWith(FileName, Each.tail); });
  if (Kind == std::end(Kinds)) return std::nullopt;
  RecoveryFileName File;
  File.kind = Kind->kind;
  // "42-1000.recovery" leaves "42-1000", split at the first dash into id 42 and start 1000.
  const std::string Stem = FileName.substr(0, FileName.size() - Kind->tail.size());
  const size_t Dash = Stem.find('-');
  // The recovery clean-up skips a file whose name gives no answer here, so accepting more names
  // would let it delete more files.
  if (Dash == std::string::npos || !readFiledNumber(Stem.substr(0, Dash), File.owner.id) ||
      !readFiledNumber(Stem.substr(Dash + 1), File.owner.started))
    return std::nullopt;
  return File;
}
