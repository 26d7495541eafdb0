// Loads arbitrary bytes as a character file, as a notes file and as a
// recovery copy. Beyond what the sanitizers catch, whatever was read must
// survive a save: the bytes written for it read back into a sheet that writes
// the same bytes; and a copy that was read is exactly what its writer makes.
#include "files/recovery_copy.h"
#include "model/sheet.h"
#include "support/window_stub.h"
#include "support/sheet_streams.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  static const bool Built = (buildSheetFields(ratings, textFields, flags), true);
  (void)Built;
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);

  stub::resetWindow();
  readSheetFrom(Bytes);
  const std::string Saved = writtenSheet();
  stub::resetWindow();
  readSheetFrom(Saved);
  if (!stub::messages.empty() || writtenSheet() != Saved) std::abort();

  const std::string Notes = readNotesFrom(Bytes);
  if (notesField.isChanged() || readNotesFrom(writtenNotes()) != Notes) std::abort();

  const std::optional<RecoveryCopy> Copy = decodeCopy(Bytes);
  if (Copy && encodeCopy(*Copy) != Bytes) std::abort();
  return 0;
}
