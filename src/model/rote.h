// One prepared spell and the table of the character's rotes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

// The dots of the empty rote, which the character file never writes.
constexpr int32_t EmptyRoteDots = 99;
// The skill of a Gnosis rote, which adds no skill to the pool.
constexpr const char* NoSkill = "*None*";

struct Rote {
  // The empty rote, of EmptyRoteDots.
  Rote() = default;
  // A rote as the Rotes dialog gives it: unsaved, with " Gnosis" or "Gnosis"
  // turned into "Gnosis" with skill NoSkill, and "Animal Ken" into its key.
  Rote(int32_t Dots, std::string Name, std::string Attribute, std::string Skill,
       std::string Arcanum, std::string Notes);

  // The rote's line in the Rotes list: dots, the name padded or cut to 20
  // bytes, the pool cut to 16 bytes and the notes, two blanks apart. A cut
  // keeps whole characters of a double-byte code page, and the padding
  // fills what a cut character leaves.
  std::string listLine() const;

  int32_t dots = EmptyRoteDots;
  std::string name;
  std::string attribute;
  std::string skill;
  std::string arcanum;
  std::string notes;
  // As read from the character file, which then holds it.
  bool saved = true;

  // The same rote, whether saved or not.
  bool sameAs(const Rote& Other) const;
};

// The rotes by name, in byte order of the names.
class RoteTable {
 public:
  RoteTable();

  using Entries = std::map<std::string, Rote>;
  // The rotes as they stand, shared with whoever keeps them (the history's
  // steps): a change makes the table a map of its own, so that keeping an
  // unchanged table costs nothing.
  using Shared = std::shared_ptr<const Entries>;

  // Files the rote under its name; a rote of that name already present wins
  // and the new one is dropped (answers false). A saved rote is one the
  // character file holds.
  bool insert(const Rote& NewRote);
  // Removes the rote at Index in table order; an index past the end does
  // nothing. Removing a rote the character file holds counts as a change.
  void removeAt(size_t Index);
  // Makes the table hold exactly these rotes; what the file holds stays.
  void replaceEntries(Shared NewEntries) { entries = std::move(NewEntries); }
  // Whether a rote of that name is filed.
  bool contains(const std::string& Name) const { return entries->count(Name) > 0; }
  // The rote at Index in table order, or null past the end.
  const Rote* atPosition(size_t Index) const;
  // Empties the table; what it held no longer counts as removed.
  void clear();
  // True when the rotes differ from those the character file holds: a rote
  // added or a saved one removed. Changed back, the table is unchanged.
  bool isChanged() const;
  // The character file now holds the table as it stands: no rote is
  // unsaved and earlier removals are no longer a change.
  void markSaved();
  // No rote is known to be in a file any more: each counts as added.
  void forgetSaved();

  Shared shared() const { return entries; }
  size_t size() const { return entries->size(); }
  bool empty() const { return entries->empty(); }
  Entries::const_iterator begin() const { return entries->begin(); }
  Entries::const_iterator end() const { return entries->end(); }

 private:
  Shared entries;
  // What the character file holds; the same map as entries while they agree.
  Shared savedEntries;
};
