// Loads arbitrary bytes as a character file, as a notes file, as a ledger
// file, as a spells file and as a recovery copy. Beyond what the sanitizers
// catch, whatever was read must survive a save: the bytes written for it
// read back into a sheet that writes the same bytes; a ledger or spells file
// of CR LF lines is written back byte for byte; and a copy that was read is
// exactly what its writer makes, or one of an older version that its writer
// makes again as the newest.
#include "files/ledger_file.h"
#include "files/recovery_copy.h"
#include "files/spells_file.h"
#include "model/sheet.h"
#include "support/sheet_streams.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

template <typename Lines>
Lines linesFrom(std::vector<size_t> (*Read)(std::istream&, Lines&), const std::string& Bytes) {
  Lines Made;
  std::istringstream Stream(Bytes);
  Read(Stream, Made);
  return Made;
}

template <typename Lines>
std::string writtenLines(std::ostream& (*Write)(std::ostream&, const Lines&), const Lines& From) {
  std::ostringstream Stream;
  Write(Stream, From);
  return Stream.str();
}

// What a file of lines reads, written and read again, reads the same; a
// file of CR LF lines is written back as it was.
template <typename Lines>
bool survivesASave(std::vector<size_t> (*Read)(std::istream&, Lines&),
                   std::ostream& (*Write)(std::ostream&, const Lines&), const std::string& Bytes, bool OfCrLfLines) {
  const Lines First = linesFrom(Read, Bytes);
  const std::string Written = writtenLines(Write, First);
  return linesFrom(Read, Written).lines() == First.lines() && (!OfCrLfLines || Written == Bytes);
}

// Every line ends in CR LF, the last one too.
bool ofCrLfLines(const std::string& Bytes) {
  for (size_t At = Bytes.find('\n'); At != std::string::npos; At = Bytes.find('\n', At + 1))
    if (At == 0 || Bytes[At - 1] != '\r') return false;
  return Bytes.empty() || Bytes.back() == '\n';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool Built = (buildSheetFields(ratings, textFields, flags), true);
  (void)Built;
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);

  readSheetFrom(Bytes);
  const std::string Saved = writtenSheet();
  if (wrongKeys(readSheetFrom(Saved)) > 0 || writtenSheet() != Saved) std::abort();

  const std::string Notes = readNotesFrom(Bytes);
  if (notesField.isChanged() || readNotesFrom(writtenNotes()) != Notes) std::abort();

  const bool OfCrLfLines = ofCrLfLines(Bytes);
  if (!survivesASave(readLedger, writeLedger, Bytes, OfCrLfLines) ||
      !survivesASave(readSpells, writeSpells, Bytes, OfCrLfLines))
    std::abort();

  const std::optional<RecoveryCopy> Copy = decodeCopy(Bytes);
  if (Copy) {
    const std::string Encoded = encodeCopy(*Copy);
    const std::optional<RecoveryCopy> Again = decodeCopy(Encoded);
    const bool Older = Bytes.rfind("Vellumark recovery copy 3\r\n", 0) != 0;
    if (!Again || encodeCopy(*Again) != Encoded || (!Older && Encoded != Bytes)) std::abort();
  }
  return 0;
}
