// The lines of a file beside the character file, one entry to a line, as
// the character holds them: shared with whoever keeps them (the history's
// steps), so that keeping them unchanged costs nothing, and told apart from
// what the file holds.
#pragma once

#include "model/copy_on_write.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename Line>
class FiledLines {
 public:
  using Lines = std::vector<Line>;
  // A change makes lines of its own; what shares them keeps the old ones.
  using Shared = std::shared_ptr<const Lines>;

  FiledLines() : entries(heldValue<Lines>()), savedEntries(entries) {}

  const Lines& lines() const { return *entries; }
  Shared shared() const { return entries; }

  void append(Line Made) { unshared(entries).push_back(std::move(Made)); }
  void removeAt(size_t Index) {
    if (Index >= entries->size()) return;
    Lines& Edited = unshared(entries);
    Edited.erase(Edited.begin() + static_cast<std::ptrdiff_t>(Index));
  }
  // Makes the character hold exactly these lines; what the file holds stays.
  void replaceLines(Shared NewLines) { entries = std::move(NewLines); }
  // No lines and no file: a blank sheet's.
  void clear() {
    entries = heldValue<Lines>();
    savedEntries = entries;
    hasFile = false;
    fileUnread = false;
  }

  // Whether the lines differ from what the file holds; lines changed and
  // changed back are unchanged.
  bool isChanged() const { return entries != savedEntries && *entries != *savedEntries; }
  // The file now holds the lines as they stand.
  void markSaved() {
    savedEntries = entries;
    hasFile = true;
  }
  // No line is known to be in a file any more.
  void forgetSaved() { savedEntries = heldValue<Lines>(); }

  // Whether the character has the file: one was read at the load, or a
  // save wrote it.
  bool hasFile = false;
  // Whether the file was there at the load but could not be read: the
  // lines are not the file's, so no save writes over it.
  bool fileUnread = false;
  // Whether a save writes the file: when there is a line, or a file that
  // lines emptied since must empty too.
  bool writesFile() const { return hasFile || !entries->empty(); }

 private:
  Shared entries;
  // What the file holds; the same lines as entries while they agree.
  Shared savedEntries;
};
