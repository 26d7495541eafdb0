// Loads arbitrary bytes as a character file, as a notes file, as a ledger
// file and as a recovery copy. Beyond what the sanitizers catch, whatever
// was read must survive a save: the bytes written for it read back into a
// sheet that writes the same bytes; a ledger file of CR LF lines is written
// back byte for byte; and a copy that was read is exactly what its writer
// makes, or one of version 1 that its writer makes again as version 2.
#include "files/ledger_file.h"
#include "files/recovery_copy.h"
#include "model/sheet.h"
#include "support/sheet_streams.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

Ledger ledgerFrom(const std::string& Bytes) {
  Ledger Book;
  std::istringstream Stream(Bytes);
  readLedger(Stream, Book);
  return Book;
}

std::string writtenLedger(const Ledger& Book) {
  std::ostringstream Stream;
  writeLedger(Stream, Book);
  return Stream.str();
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

  const Ledger Book = ledgerFrom(Bytes);
  const std::string Ledgered = writtenLedger(Book);
  if (ledgerFrom(Ledgered).lines() != Book.lines() || (ofCrLfLines(Bytes) && Ledgered != Bytes)) std::abort();

  const std::optional<RecoveryCopy> Copy = decodeCopy(Bytes);
  if (Copy) {
    const std::string Encoded = encodeCopy(*Copy);
    const std::optional<RecoveryCopy> Again = decodeCopy(Encoded);
    const bool VersionOne = Bytes.rfind("Vellumark recovery copy 1\r\n", 0) == 0;
    if (!Again || encodeCopy(*Again) != Encoded || (!VersionOne && Encoded != Bytes)) std::abort();
  }
  return 0;
}
