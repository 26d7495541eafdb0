#include "model/rote.h"

#include "model/copy_on_write.h"
#include "platform/window.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The whole characters of Text that fit in Most bytes: in a double-byte
// code page a character is not split. A lead byte cut off at the end of
// the text counts as one.
std::string firstBytes(const std::string& Text, size_t Most) {
  size_t Kept = 0;
  while (Kept < Text.size()) {
    const size_t Width = platform::isLeadByte(Text[Kept]) && Kept + 1 < Text.size() ? 2 : 1;
    if (Kept + Width > Most) break;
    Kept += Width;
  }
  return Text.substr(0, Kept);
}

// Text cut as firstBytes cuts it, then blanks: exactly Count bytes long.
std::string padOrCut(const std::string& Text, size_t Count) {
  const std::string Cut = firstBytes(Text, Count);
  return Cut + std::string(Count - Cut.size(), ' ');
}

}  // namespace

Rote::Rote(int32_t Dots, std::string Name, std::string Attribute, std::string Skill,
           std::string Arcanum, std::string Notes)
    : dots(Dots),
      name(std::move(Name)),
      attribute(std::move(Attribute)),
      skill(std::move(Skill)),
      arcanum(std::move(Arcanum)),
      notes(std::move(Notes)),
      saved(false) {
  // The members are tested, not the parameters, whose text has been moved out.
  if (attribute == " Gnosis" || attribute == "Gnosis") {
    attribute = "Gnosis";
    skill = NoSkill;
  }
  if (skill == "Animal Ken") skill = "AnimalKen";
}

std::string Rote::listLine() const {
  std::string Attribs = firstBytes(attribute, 4);
  if (attribute != "Gnosis") Attribs += "+" + firstBytes(skill, 4);
  Attribs += "+" + firstBytes(arcanum, 6);
  return std::to_string(dots) + "  " + padOrCut(name, 20) + "  " +
         padOrCut(Attribs, 16) + "  " + notes;
}

bool Rote::sameAs(const Rote& Other) const {
  return dots == Other.dots && name == Other.name && attribute == Other.attribute &&
         skill == Other.skill && arcanum == Other.arcanum && notes == Other.notes;
}

RoteTable::RoteTable() : entries(heldValue<Entries>()), savedEntries(entries) {}

bool RoteTable::insert(const Rote& NewRote) {
  if (entries->count(NewRote.name)) return false;
  // A file lists its rotes in name order, so each goes at the end: the hint
  // makes loading a long list linear.
  Entries& Rotes = unshared(entries);
  Rotes.emplace_hint(Rotes.end(), NewRote.name, NewRote);
  if (NewRote.saved) {
    Entries& Saved = unshared(savedEntries);
    Saved.emplace_hint(Saved.end(), NewRote.name, NewRote);
  }
  return true;
}

void RoteTable::removeAt(size_t Index) {
  if (Index >= entries->size()) return;
  Entries& Rotes = unshared(entries);
  Rotes.erase(std::next(Rotes.begin(), static_cast<std::ptrdiff_t>(Index)));
}

const Rote* RoteTable::atPosition(size_t Index) const {
  if (Index >= entries->size()) return nullptr;
  return &std::next(entries->begin(), static_cast<std::ptrdiff_t>(Index))->second;
}

void RoteTable::clear() {
  entries = heldValue<Entries>();
  savedEntries = entries;
}

void RoteTable::markSaved() {
  for (auto& Entry : unshared(entries)) Entry.second.saved = true;
  savedEntries = entries;
}

void RoteTable::forgetSaved() {
  for (auto& Entry : unshared(entries)) Entry.second.saved = false;
  savedEntries = heldValue<Entries>();
}

bool RoteTable::isChanged() const {
  return entries != savedEntries &&
         !std::equal(entries->begin(), entries->end(), savedEntries->begin(), savedEntries->end(),
                     [](const auto& A, const auto& B) { return A.second.sameAs(B.second); });
}
