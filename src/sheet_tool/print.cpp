/*
 * Reads a character file into the program-wide sheet and writes that sheet as one HTML page with
 * its style inside. The block and column functions each read the shared tables and return finished
 * markup, which sheetPage joins in page order; runPrint does the reading first and the writing
 * last. The sheet's fields must have been built before runPrint is called, as main does, since the
 * lookups here expect every key to be there. Texts from the file pass through htmlText, while
 * labels and headings go in as they are.
 */
#include "sheet_tool/print.h"

#include "dice/roll_expression.h"
#include "files/character_bytes.h"
#include "model/derived_traits.h"
#include "model/kept_spells.h"
#include "model/numbers.h"
#include "model/sheet.h"
#include "model/sheet_rows.h"
#include "sheet_tool/html_text.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace {

// The page's own order of the identity fields, three to a row, and of the
// traits, which differ from the sheet's window.
const char* const Identity[] = {"Name",      "Virtue",  "Path",  "Player", "Vice",
                                "Order",     "Chronicle", "Concept", "Cabal"};
// Keys into textFields, printed with the label textRow gives, so an entry needs both a field and a
// row of that name.
const char* const Traits[] = {"Size", "Speed", "Defense", "Initiative_Mod", "Experience"};

// Mental, physical and social across; power, finesse and resistance down.
const char* const AttributeRows[] = {"Power", "Finesse", "Resistance"};

// The area picks both the skills listed under the heading and the unskilled penalty shown beside
// it.
struct SkillGroup {
  SheetArea area;
  const char* heading;
};

const SkillGroup SkillGroups[] = {
    {SheetArea::MentalSkill, "Mental"},
    {SheetArea::PhysicalSkill, "Physical"},
    {SheetArea::SocialSkill, "Social"},
};

// Looked up by key; the page shows every field, so a missing key is a fault
// of these tables, caught by the tests.
const std::string& text(const std::string& Key) { return textFields.at(Key).text; }
// A reference into the shared table, not a copy: it shows whatever the last reading left there.
const DotRating& rating(const std::string& Key) { return ratings.at(Key); }
bool flag(const std::string& Key) { return flags.at(Key).value; }

// Draws Size signs, the first Value of them filled. A value out of range is cut for the drawing
// and added as a number: 7 of 5 gives five filled signs and "(7)", -1 of 5 gives five empty ones
// and "(-1)". Size must not be negative, as std::clamp needs its bounds in order. Filled, Empty
// and Kind go into the markup unescaped.
std::string circles(int32_t Value, int32_t Size, const char* Filled, const char* Empty,
                    const char* Kind) {
  const int32_t Shown = std::clamp(Value, 0, Size);
  std::string Html = std::string("<span class=\"") + Kind + "\">";
  for (int32_t Dot = 0; Dot < Size; ++Dot) Html += Dot < Shown ? Filled : Empty;
  Html += "</span>";
  // The program keeps such a value but cannot show it; the page can.
  if (Value != Shown) Html += "<span class=\"beyond\">(" + std::to_string(Value) + ")</span>";
  return Html;
}

// Round signs are for lasting ratings and maxima; boxes() draws the square ones for what is spent
// and regained, such as Mana.
std::string dots(const DotRating& Rating) {
  return circles(Rating.value, Rating.size, "&#9679;", "&#9675;", "dots");
}

std::string boxes(const DotRating& Rating) {
  return circles(Rating.value, Rating.size, "&#9632;", "&#9633;", "boxes");
}

// The same two squares as in boxes(), but for a yes or no, and in a class of its own for the
// spacing.
std::string mark(bool Set) {
  return std::string("<span class=\"mark\">") + (Set ? "&#9632;" : "&#9633;") + "</span>";
}

// Both arguments are taken as markup and not escaped: skillColumn puts a mark() in front of its
// label. A text from the file must go through htmlText before it comes here.
std::string row(const std::string& Label, const std::string& Track) {
  return "<div class=\"row\"><span class=\"label\">" + Label + "</span>" + Track + "</div>\n";
}

// Escapes the field's text but not the label, which therefore has to be valid HTML already.
std::string line(const std::string& Label, const std::string& Key) {
  return "<div class=\"line\"><span class=\"caption\">" + Label +
         "</span><span class=\"value\">" + htmlText(text(Key)) + "</span></div>\n";
}

std::string heading(const std::string& Title) { return "<h2>" + Title + "</h2>\n"; }

// For fields that carry their usual label; the label is looked up by the same key as the text.
std::string line(const char* Key) { return line(textRow(Key).label, Key); }

std::string identityBlock() {
  std::string Html = "<section class=\"identity\">\n";
  for (const char* Key : Identity) Html += line(Key);
  return Html + "</section>\n";
}

// Nine attributes are expected, three for each column; with fewer, at() throws rather than reading
// past the end.
std::string attributeBlock() {
  std::string Html = "<section class=\"attributes\">\n" + heading("Attributes") +
                     "<div class=\"grid\">\n";
  // The sheet's rows give the attributes column by column.
  const std::vector<RatingRow> Attributes = rowsOf(ratingRows(), SheetArea::Attribute);
  // Each pass writes four cells, the row's name and three attributes, which fill one line of the
  // four-column grid in Style. A cell more or less would shift all that follow.
  for (size_t Row = 0; Row < 3; ++Row) {
    Html += std::string("<span class=\"kind\">") + AttributeRows[Row] + "</span>\n";
    for (size_t Column = 0; Column < 3; ++Column) {
      // Turns the column-by-column order into rows: Finesse (Row 1) under the third column (Column
      // 2) is entry 2 * 3 + 1 = 7, counting from 0.
      const RatingRow& Attribute = Attributes.at(Column * 3 + Row);
      Html += row(Attribute.label, dots(rating(Attribute.tableKey)));
    }
  }
  return Html + "</div>\n</section>\n";
}

std::string skillColumn() {
  std::string Html = "<div class=\"column\">\n" + heading("Skills");
  for (const SkillGroup& Group : SkillGroups) {
    // The penalty comes from the same function the model offers for the area, so the page holds no
    // number of its own for it.
    Html += std::string("<h3>") + Group.heading + " <small>(" +
            std::to_string(unskilledPenalty(Group.area)) + " unskilled)</small></h3>\n";
    // A skill's rote mark is a flag stored under "Rote:" and the skill's own key, so renaming the
    // key of a skill means renaming its flag too.
    for (const RatingRow& Skill : rowsOf(ratingRows(), Group.area))
      Html += row(mark(flag(std::string("Rote:") + Skill.tableKey)) + Skill.label,
                  dots(rating(Skill.tableKey)));
  }
  return Html + "<p class=\"legend\">&#9632; rote skill</p>\n</div>\n";
}

std::string traitColumn() {
  std::string Html = "<div class=\"column\">\n" + heading("Arcana");
  for (const RatingRow& Arcanum : rowsOf(ratingRows(), SheetArea::Arcanum))
    Html += row(Arcanum.label, dots(rating(Arcanum.tableKey)));
  Html += heading("Merits");
  // A merit has one key in two tables: its name is in textFields and its dots are in ratings. The
  // name is the player's text and is escaped, unlike the fixed labels of the Arcana above.
  for (const RatingRow& Merit : rowsOf(ratingRows(), SheetArea::Merit))
    Html += "<div class=\"row\"><span class=\"value\">" + htmlText(text(Merit.tableKey)) +
            "</span>" + dots(rating(Merit.tableKey)) + "</div>\n";
  Html += heading("Flaws");
  // Flaws have a text only, so they come from the text rows and get no dots. An empty one still
  // gives its line, which leaves room to write on paper.
  for (const TextRow& Flaw : rowsOf(textRows(), SheetArea::Flaw))
    Html += "<div class=\"line\"><span class=\"value\">" + htmlText(text(Flaw.tableKey)) +
            "</span></div>\n";
  Html += heading("Traits");
  for (const char* Key : Traits) Html += line(Key);
  Html += heading("Armor");
  for (const TextRow& Part : rowsOf(textRows(), SheetArea::Armor)) Html += line(Part.tableKey);
  return Html + "</div>\n";
}

// What changes in play is drawn with boxes and its maximum with dots. Mana and Gnosis stand alone
// under their headings and so get an empty label.
std::string trackColumn() {
  // Current above maximum, as the sheet shows them.
  std::string Html = "<div class=\"column\">\n" + heading("Health");
  Html += row(ratingRow("HealthCurrent").label, boxes(rating("HealthCurrent")));
  Html += row(ratingRow("HealMax").label, dots(rating("HealMax")));
  Html += heading("Willpower");
  Html += row(ratingRow("WillpowerCurrent").label, boxes(rating("WillpowerCurrent")));
  Html += row(ratingRow("WillpowerMax").label, dots(rating("WillpowerMax")));
  Html += heading("Mana") + row("", boxes(rating("Mana")));
  // Worked out from Gnosis, as the sheet shows it; no file holds it.
  Html += heading("Gnosis") + row("", dots(rating("Gnosis")) + "<span class=\"points\">Mana per turn " +
                                          std::to_string(manaPerTurn(rating("Gnosis").value)) + "</span>");
  Html += heading("Wisdom");
  // Runs from 10 down to 1 so that the highest level is on top. The keys are built from the level:
  // 10 reads the flag "Wisdom10" and the text "WisdomText10".
  for (int Level = 10; Level >= 1; --Level) {
    const std::string Number = std::to_string(Level);
    Html += "<div class=\"wisdom\"><span class=\"level\">" + Number + "</span>" +
            mark(flag("Wisdom" + Number)) + "<span class=\"value\">" +
            htmlText(text("WisdomText" + Number)) + "</span></div>\n";
  }
  Html += heading("Protective Spells");
  // The two spells are numbered from 1 in their keys: ProtSpellName1 with ProtSpellPoints1, then
  // the same with 2.
  for (int Spell = 1; Spell <= 2; ++Spell) {
    const std::string Number = std::to_string(Spell);
    Html += "<div class=\"row\"><span class=\"value\">" +
            htmlText(text("ProtSpellName" + Number)) + "</span><span class=\"points\">" +
            htmlText(text("ProtSpellPoints" + Number)) + "</span></div>\n";
  }
  return Html + "</div>\n";
}

// Gives an empty string, without even a heading, when there are no rotes. The three blocks below
// do the same for their parts, and sheetPage relies on it.
std::string roteTable() {
  if (rotes.empty()) return std::string();
  std::string Html = heading("Rotes") +
                     "<table class=\"rotes\">\n<tr><th>Dots</th><th>Rote</th><th>Attribute</th>"
                     "<th>Skill</th><th>Arcanum</th><th>Notes</th></tr>\n";
  for (const auto& Entry : rotes) {
    const Rote& Spell = Entry.second;
    // Each rote has a tbody of its own around its two rows, because Style forbids a page break
    // inside a tbody: the cast line stays with its rote in print. The empty cell and the colspan
    // of 5 make up the six columns of the heading.
    Html += "<tbody><tr><td class=\"number\">" + std::to_string(Spell.dots) + "</td><td>" +
            htmlText(Spell.name) + "</td><td>" + htmlText(Spell.attribute) + "</td><td>" +
            htmlText(Spell.skill) + "</td><td>" + htmlText(Spell.arcanum) + "</td><td>" +
            htmlText(Spell.notes) + "</td></tr>\n<tr class=\"cast\"><td></td><td colspan=\"5\">"
            "Cast: <code>" + htmlText(buildSpellString(Spell)) + "</code></td></tr></tbody>\n";
  }
  return Html + "</table>\n";
}

std::string ledgerBlock() {
  if (ledger.lines().empty()) return std::string();
  std::string Html = heading("Experience") +
                     "<table class=\"ledger\">\n<tr><th>Date</th><th class=\"number\">Amount</th><th>Text</th>"
                     "<th class=\"number\">Left</th></tr>\n";
  // Holds one balance for each ledger line, kept lines included, so that the same index serves
  // both lists. Leaving kept lines out of either would put balances beside the wrong entries.
  const std::vector<int64_t> Left = ledger.leftAfterEach();
  for (size_t Index = 0; Index < Left.size(); ++Index) {
    const LedgerLine& Line = ledger.lines()[Index];
    // A line that is no entry, as the file holds it.
    if (!Line.isEntry) {
      // One cell spans all four columns, as such a line has no date or amount to split off. Its
      // blanks and TABs survive because Style sets pre-wrap for kept rows.
      Html += "<tr class=\"kept\"><td colspan=\"4\">" + htmlText(Line.text) + "</td></tr>\n";
      continue;
    }
    // The amount is written with its sign, the balance as a plain number.
    Html += "<tr><td>" + htmlText(Line.date) + "</td><td class=\"number\">" + signedNumber(Line.amount) +
            "</td><td>" + htmlText(Line.text) + "</td><td class=\"number\">" + std::to_string(Left[Index]) +
            "</td></tr>\n";
  }
  return Html + "</table>\n<p class=\"totals\">" + totalsLine(ledger.totals()) + "</p>\n";
}

// The count line below the list depends on the Gnosis and Stamina ratings as well as on the
// spells, so the sheet must be read before this is called.
std::string spellsBlock() {
  if (keptSpells.lines().empty()) return std::string();
  std::string Html = heading("Spells") + "<ul class=\"spells\">\n";
  // A line that is no spell shows as the file holds it.
  for (const KeptSpell& Spell : keptSpells.lines())
    Html += std::string(Spell.isSpell ? "<li>" : "<li class=\"kept\">") + htmlText(spellListLine(Spell)) + "</li>\n";
  return Html + "</ul>\n<p class=\"totals\">" +
         htmlText(spellsCountLine(keptSpells, rating("Gnosis").value, rating("Stamina").value)) + "</p>\n";
}

std::string notesBlock() {
  if (notesField.text.empty()) return std::string();
  // The line breaks of the notes go in as they are; the pre-wrap of the notes class in Style makes
  // them show.
  return heading("Notes") + "<div class=\"notes\">" + htmlText(notesField.text) + "</div>\n";
}

// Kept inside the page so that it needs no other file. The class names are those the functions
// above write and must be changed in both places. Sizes are in millimetres for paper, and the
// print rules at the end drop the background, frame and padding that are only for the screen.
const char Style[] = R"(
@page { margin: 11mm; }
* { box-sizing: border-box; }
html { background: #d9d6cf; }
body { margin: 0; font: 8.4pt/1.35 "DejaVu Sans", "Verdana", sans-serif; color: #1d1a16; }
.page { width: 193mm; margin: 8mm auto; padding: 9mm 10mm; background: #fffdf8;
        box-shadow: 0 1mm 4mm rgba(0,0,0,.25); }
header { text-align: center; border-bottom: 0.6mm double #1d1a16; margin-bottom: 2.5mm;
         padding-bottom: 1mm; }
h1 { font: small-caps bold 21pt/1 "DejaVu Serif", Georgia, serif; margin: 0; letter-spacing: 1pt; }
h1 small { display: block; font-size: 9pt; letter-spacing: 4pt; font-weight: normal; }
h2 { font: small-caps bold 10pt/1.2 "DejaVu Serif", Georgia, serif; text-align: center;
     margin: 2.2mm 0 1mm; border-bottom: 0.25mm solid #1d1a16; }
h3 { font-size: 8pt; text-transform: uppercase; letter-spacing: .5pt; margin: 1.4mm 0 .4mm; }
h3 small { text-transform: none; font-weight: normal; }
.identity { display: grid; grid-template-columns: repeat(3, 1fr); column-gap: 6mm; row-gap: .6mm; }
.line { display: flex; min-height: 5mm; align-items: baseline; }
.caption { margin-right: 1.5mm; white-space: nowrap; }
.value { flex: 1; border-bottom: 0.2mm solid #8a8378; min-height: 4mm; padding: 0 .5mm;
         overflow-wrap: anywhere; }
.attributes .grid { display: grid; grid-template-columns: 17mm repeat(3, 1fr); column-gap: 6mm; }
.kind { font-style: italic; color: #5c564d; }
.columns { display: grid; grid-template-columns: repeat(3, 1fr); column-gap: 6mm; }
.row { display: flex; align-items: baseline; min-height: 5mm; gap: 1mm; }
.row .label { flex: 1; white-space: nowrap; }
.row .value { flex: 1; }
.dots, .boxes { white-space: nowrap; letter-spacing: .3pt; font-size: 9pt; }
.mark { margin-right: 1mm; }
.beyond { margin-left: 1mm; font-weight: bold; }
.legend { font-size: 7pt; color: #5c564d; margin: 1mm 0 0; }
.wisdom { display: flex; align-items: baseline; min-height: 5mm; }
.level { width: 5mm; text-align: right; margin-right: 1.5mm; }
.points { width: 12mm; text-align: center; border-bottom: 0.2mm solid #8a8378; margin-left: 1mm; }
.more { break-inside: avoid; margin-top: 3mm; }
table.rotes { width: 100%; border-collapse: collapse; }
.rotes th { text-align: left; font-weight: bold; border-bottom: 0.25mm solid #1d1a16; padding: .5mm 1mm; }
.rotes td { padding: .6mm 1mm 0; vertical-align: top; overflow-wrap: anywhere; }
.rotes tbody { break-inside: avoid; border-bottom: 0.2mm solid #c9c2b6; }
.rotes .number { text-align: center; }
.rotes .cast td { padding-bottom: .8mm; color: #3d372f; }
code { font: 7.8pt "DejaVu Sans Mono", monospace; }
table.ledger { border-collapse: collapse; }
.ledger th { text-align: left; border-bottom: 0.25mm solid #1d1a16; padding: .5mm 2mm .5mm 0; }
.ledger td { padding: .4mm 2mm 0 0; vertical-align: top; overflow-wrap: anywhere; }
.ledger .number { text-align: right; }
.ledger .kept td { font-style: italic; color: #5c564d; white-space: pre-wrap; }
.totals { margin: 1mm 0 0; font-weight: bold; }
ul.spells { margin: 0; padding-left: 4mm; }
.spells li { overflow-wrap: anywhere; }
.spells .kept { font-style: italic; color: #5c564d; white-space: pre-wrap; }
.notes { white-space: pre-wrap; overflow-wrap: anywhere; }
@media print {
  html { background: none; }
  .page { width: auto; margin: 0; padding: 0; box-shadow: none; background: none; }
}
)";

}  // namespace

// Only reads the shared sheet, so it shows the character read last and can be called again with
// the same result.
std::string sheetPage() {
  // Escaped once here and then used as it is in the title; a second htmlText would turn the
  // references themselves into text.
  const std::string Name = htmlText(text("Name"));
  std::string Html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  Html += Name.empty() ? std::string("Character sheet") : Name;
  Html += " - Mage The Awakening</title>\n<style>";
  Html += Style;
  // Opens two nested divs: "sheet" is closed after the three columns, "page" only at the very end,
  // so the further parts stand inside the page but below the sheet.
  Html += "</style>\n</head>\n<body>\n<div class=\"page\">\n<div class=\"sheet\">\n";
  Html += "<header><h1>Mage<small>The Awakening</small></h1></header>\n";
  Html += identityBlock() + attributeBlock();
  // Three columns for the three tracks of the columns grid in Style, in order from left to right.
  Html += "<section class=\"columns\">\n" + skillColumn() + traitColumn() + trackColumn() +
          "</section>\n</div>\n";
  // Joined first to learn whether there is anything at all: with no rotes, ledger, spells or
  // notes, the section and its top margin are left out.
  const std::string More = roteTable() + ledgerBlock() + spellsBlock() + notesBlock();
  if (!More.empty()) Html += "<section class=\"more\">\n" + More + "</section>\n";
  return Html + "</div>\n</body>\n</html>\n";
}

// Answers 0 when the page was written and 2 when the file could not be read or the page not
// written.
int runPrint(const std::string& Path, const std::string& OutputPath, std::ostream& Out,
             std::ostream& Errors) {
  const std::optional<CharacterBytes> Files = readCharacterFiles(Path);
  if (!Files) {
    Errors << "vellumark-sheet: cannot read " << Path << '\n';
    return 2;
  }
  // Without a target of its own, unlike the check command, the reading goes into the program-wide
  // sheet, which is where sheetPage looks.
  const CharacterReading Read = readCharacter(*Files);
  // The same three causes make the check command answer 1. Here they only give a notice, and the
  // page is still written. It goes to Errors so that a page sent to Out stays pure HTML.
  if (wrongKeys(Read.sheet) > 0 || !Read.keptLedgerLines.empty() || !Read.keptSpellLines.empty())
    Errors << "vellumark-sheet: the program shows messages when loading " << Path
           << "; \"vellumark-sheet check\" tells why\n";
  // Built whole before the output file is opened, so that a failure while building leaves an
  // existing file as it was.
  const std::string Page = sheetPage();
  if (OutputPath.empty()) {
    Out << Page;
    // A failed write may show only when the buffer is emptied, so the flush decides the status.
    return Out.flush() ? 0 : 2;
  }
  // Binary keeps each line end a single byte on Windows too, where text mode would add a carriage
  // return, also inside the player's notes. Opening empties a file that is already there.
  std::ofstream File(OutputPath, std::ios::binary);
  // One test covers every step: a file that did not open makes the first write fail, and the flush
  // brings out errors still waiting in the buffer.
  if (!(File << Page) || !File.flush()) {
    Errors << "vellumark-sheet: cannot write " << OutputPath << '\n';
    return 2;
  }
  return 0;
}
