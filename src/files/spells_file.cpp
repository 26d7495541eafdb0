#include "files/spells_file.h"

#include "files/line_file.h"
#include "model/numbers.h"
#include "model/text.h"

namespace {

constexpr const char* OnYou = "you";
constexpr const char* OnAnother = "other";

// Only as Keep makes one, so that every spell read is written back as it
// was: a name with more than blanks and no CR (Keep blanks a line break),
// a Potency as the writer spells it.
bool isSpellName(const std::string& Name) {
  return !trimSpaces(Name).empty() && Name.find('\r') == std::string::npos;
}

}  // namespace

KeptSpell readSpellLine(const std::string& Line) {
  const size_t NameEnd = Line.find('\t');
  const size_t PotencyEnd = NameEnd == std::string::npos ? NameEnd : Line.find('\t', NameEnd + 1);
  KeptSpell Read;
  if (PotencyEnd != std::string::npos && isSpellName(Line.substr(0, NameEnd)) &&
      readFiledNumber(Line.substr(NameEnd + 1, PotencyEnd - NameEnd - 1), Read.potency) &&
      Read.potency >= LeastPotency && Read.potency <= MostPotency) {
    const std::string Whom = Line.substr(PotencyEnd + 1);
    if (Whom == OnYou || Whom == OnAnother) {
      Read.name = Line.substr(0, NameEnd);
      Read.onYou = Whom == OnYou;
      return Read;
    }
  }
  return {false, Line, LeastPotency, false};
}

std::string spellFileLine(const KeptSpell& Spell) {
  if (!Spell.isSpell) return Spell.name;
  return Spell.name + '\t' + std::to_string(Spell.potency) + '\t' + (Spell.onYou ? OnYou : OnAnother);
}

std::ostream& writeSpells(std::ostream& Stream, const KeptSpells& Spells) {
  return writeFileLines(Stream, Spells, spellFileLine);
}

std::vector<size_t> readSpells(std::istream& Stream, KeptSpells& Spells) {
  return readFileLines(Stream, Spells, readSpellLine, &KeptSpell::isSpell);
}
