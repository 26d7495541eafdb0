#include "sheet_tool/print.h"

#include "model/sheet.h"
#include "sheet_tool/html_text.h"
#include "tool_fixture.h"

#include <filesystem>
#include <sstream>

namespace {

using PrintPage = ToolTest;

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t countOf(const std::string& Text, const std::string& Part) {
  size_t Count = 0;
  for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1)) ++Count;
  return Count;
}

// The run of dots or boxes that follows Label on the page.
std::string trackAfter(const std::string& Page, const std::string& Label) {
  // Takes the first place where the label is the whole text between two tags. "Maximum" and
  // "Current" therefore mean the first tracks so named on the page, those of health.
  const size_t At = Page.find(">" + Label + "<");
  // Returned as a track so that the failed comparison names the label that is absent.
  if (At == std::string::npos) return "no " + Label;
  // Searches behind the label, so a rote-skill mark standing in front of it is not mistaken for
  // the track.
  const size_t Start = Page.find("class=\"", Page.find("<span class=\"", At + 1));
  const size_t Open = Page.find('>', Start) + 1;
  const size_t Close = Page.find("</span>", Open);
  std::string Track = Page.substr(Open, Close - Open);
  // A value outside its dots follows the track in a span of its own. The closing tag has 7
  // characters and the opening one 21, so its text starts at Close + 28, and "(7)" is added to the
  // track.
  if (Page.compare(Close + 7, 21, "<span class=\"beyond\">") == 0)
    Track += Page.substr(Close + 28, Page.find("</span>", Close + 28) - Close - 28);
  return Track;
}

// Builds the expected track: "*" stands for a filled dot, any other character for a filled box.
// The first character also picks the shape of the empty ones, and an empty Filled means dots.
// run("****", 1) is four filled dots and an empty one; run("#####", 10) is five filled boxes and
// ten empty ones.
std::string run(const std::string& Filled, int Empty) {
  std::string Track;
  for (char Dot : Filled) Track += Dot == '*' ? "&#9679;" : "&#9632;";
  for (int Dot = 0; Dot < Empty; ++Dot)
    Track += Filled.empty() || Filled[0] == '*' ? "&#9675;" : "&#9633;";
  return Track;
}

TEST_F(PrintPage, ShowsEveryTextOfTheSheet) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  const std::string Page = sheetPage();
  // The page holds the texts escaped, so they must go through htmlText before the search.
  for (const auto& Entry : textFields)
    EXPECT_NE(Page.find(">" + htmlText(Entry.second.text) + "<"), std::string::npos)
        << Entry.first;
}

TEST_F(PrintPage, DrawsRatingsAsDotsAndTracksAsBoxes) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  const std::string Page = sheetPage();
  EXPECT_EQ(trackAfter(Page, "Intelligence"), run("****", 1));
  EXPECT_EQ(trackAfter(Page, "Brawl"), run("", 5));
  EXPECT_EQ(trackAfter(Page, "Time"), run("****", 1));
  EXPECT_EQ(trackAfter(Page, "Maximum"), run("*******", 8));  // health
  EXPECT_EQ(trackAfter(Page, "Current"), run("#####", 10));
  // Rote-skill marks: Academics, Investigation and Occult.
  EXPECT_EQ(countOf(Page, "<span class=\"mark\">&#9632;</span>"), 3u + 1u);  // and Wisdom 7
  EXPECT_NE(Page.find("<span class=\"mark\">&#9632;</span>Academics<"), std::string::npos);
  EXPECT_NE(Page.find("<span class=\"mark\">&#9633;</span>Animal Ken<"), std::string::npos);
  // Wisdom has its mark behind the number, whereas the skills above have theirs in front of the
  // label.
  EXPECT_NE(Page.find(">7</span><span class=\"mark\">&#9632;"), std::string::npos);
}

TEST_F(PrintPage, PutsEachTracksCurrentRowAboveItsMaximumAsTheSheetDoes) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  const std::string Page = sheetPage();
  for (const char* Track : {"Health", "Willpower"}) {
    const size_t At = Page.find(std::string("<h2>") + Track + "</h2>");
    ASSERT_NE(At, std::string::npos) << Track;
    EXPECT_LT(Page.find(">Current<", At), Page.find(">Maximum<", At)) << Track;
  }
}

TEST_F(PrintPage, ShowsTheManaPerTurnBesideGnosis) {
  // Gnosis 3: three a turn.
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  EXPECT_NE(sheetPage().find("<span class=\"points\">Mana per turn 3</span></div>"), std::string::npos);
}

TEST_F(PrintPage, ShowsAValueBeyondItsDots) {
  ASSERT_TRUE(loadSheet(dataPath("beyond-dots.char")));
  // Set directly in the sheet, after the load, because loading would replace it.
  ratings.at("Wits").value = -2;
  const std::string Page = sheetPage();
  // The track is held to its five dots: 7 fills all five and -2 fills none, and the true value
  // follows in brackets.
  EXPECT_EQ(trackAfter(Page, "Strength"), run("*****", 0) + "(7)");
  EXPECT_EQ(trackAfter(Page, "Wits"), run("", 5) + "(-2)");
}

// The dice are the sum of the ratings named: 4 + 5 + 3 = 12 for the first rote. Temporal Eddies
// has no skill, so only Gnosis and Time add up, 3 + 4 = 7.
TEST_F(PrintPage, ListsTheRotesWithTheExpressionACastMakes) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  const std::string Page = sheetPage();
  // Worked out by hand from the sample's ratings.
  const char* const Casts[] = {
      "Exceptional Luck(2) Intelligence(4)+Occult(5)+Fate(3) [12d10.open(10).vs(8)]",
      "Glimpse the Threads(1) Wits(3)+Investigation(3)+Fate(3) [9d10.open(10).vs(8)]",
      "Temporal Eddies(1) Gnosis(3)+Time(4) [7d10.open(10).vs(8)]",
      "Unseen Shield(2) Composure(3)+Athletics(2)+Fate(3) [8d10.open(10).vs(8)]",
  };
  // The page does not begin with a rote, so the first position is above 0; after that each cast
  // must stand further down than the one before it.
  size_t Previous = 0;
  for (const char* Cast : Casts) {
    const size_t At = Page.find(std::string("Cast: <code>") + Cast + "</code>");
    ASSERT_NE(At, std::string::npos) << Cast;
    EXPECT_GT(At, Previous) << "rotes out of table order";
    Previous = At;
  }
  EXPECT_NE(Page.find("<td>Glimpse the Threads</td><td>Wits</td><td>Investigation</td><td>Fate</td>"
                      "<td>see who pulls the strings</td>"),
            std::string::npos);
}

TEST_F(PrintPage, TakesTheNotesFromBesideTheFile) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  // Line ends, the blank line and the TAB must reach the page as they are in the file.
  EXPECT_NE(sheetPage().find("<div class=\"notes\">Met the Consilium on the first new moon.\r\n"
                             "Owes Brother Anselm a favour: a book from the Prague athenaeum.\r\n"
                             "\r\n\tWatch the mirror in the hall.</div>"),
            std::string::npos);
}

TEST_F(PrintPage, ShowsTheLedgerFromBesideTheFileWithItsTotals) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  // A line that is not an entry, as the loader keeps them. It has to show as one cell across the
  // four columns, escaped, and must not change the totals.
  ledger.append({false, "", 0, "by hand: <5>"});
  const std::string Page = sheetPage();
  const size_t At = Page.find("<h2>Experience</h2>");
  ASSERT_NE(At, std::string::npos);
  EXPECT_LT(Page.find("<h2>Rotes</h2>"), At);
  EXPECT_GT(Page.find("<h2>Notes</h2>"), At);
  // The last column is the running balance: 35, then 35 - 24 = 11. The entries after these two
  // bring it to 47 - 33 = 14, the amount left in the totals.
  EXPECT_NE(Page.find("<tr><td>2025-09-06</td><td class=\"number\">+35</td><td>Prelude: the Awakening</td>"
                      "<td class=\"number\">35</td></tr>\n<tr><td>2025-09-20</td><td class=\"number\">-24</td>"
                      "<td>Time 3 to 4</td><td class=\"number\">11</td></tr>"),
            std::string::npos);
  EXPECT_NE(Page.find("<tr class=\"kept\"><td colspan=\"4\">by hand: &lt;5&gt;</td></tr>"), std::string::npos);
  EXPECT_NE(Page.find("<p class=\"totals\">Earned 47, spent 33, left 14</p>"), std::string::npos);
}

TEST_F(PrintPage, ListsTheSpellsFromBesideTheFileWithTheirCountLine) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  keptSpells.append({false, "by hand: <Veil>", LeastPotency, false});
  const std::string Page = sheetPage();
  const size_t At = Page.find("<h2>Spells</h2>");
  ASSERT_NE(At, std::string::npos);
  EXPECT_LT(Page.find("<h2>Experience</h2>"), At);
  EXPECT_GT(Page.find("<h2>Notes</h2>"), At);
  EXPECT_NE(Page.find("<ul class=\"spells\">\n<li>Shield, Potency 2, on you</li>\n"
                      "<li>Mage Sight, Potency 1, on you</li>\n<li>Unseen Aegis, Potency 3, on you</li>\n"
                      "<li>Ward of the Athenaeum, Potency 4, on another</li>\n"
                      "<li class=\"kept\">by hand: &lt;Veil&gt;</li>\n</ul>"),
            std::string::npos);
  // Gnosis 3 and Stamina 2 in sample.char.
  EXPECT_NE(Page.find("<p class=\"totals\">Kept 4 of 6 (Gnosis 3 + 3). On you: 3 of Stamina 2, -1 to every "
                      "casting.</p>"),
            std::string::npos);
}

TEST_F(PrintPage, LeavesOutRotesAndNotesWhenThereAreNone) {
  ASSERT_TRUE(loadSheet(dataPath("truncated.char")));
  const std::string Page = sheetPage();
  EXPECT_EQ(Page.find("<h2>Rotes</h2>"), std::string::npos);
  EXPECT_EQ(Page.find("<h2>Experience</h2>"), std::string::npos);
  EXPECT_EQ(Page.find("<h2>Spells</h2>"), std::string::npos);
  EXPECT_EQ(Page.find("<h2>Notes</h2>"), std::string::npos);
  EXPECT_EQ(Page.find("class=\"more\""), std::string::npos);
}

TEST_F(PrintPage, IsSelfContained) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  const std::string Page = sheetPage();
  // The two slashes at the end of the list catch any address with a scheme. They would also catch
  // a text of the sample that contained them.
  for (const char* Outside : {"<script", "<img", "<link", "<iframe", "src=", "href=", "url(",
                              "@import", "//"})
    EXPECT_EQ(Page.find(Outside), std::string::npos) << Outside;
}

TEST_F(PrintPage, EscapesWhatTheFileHolds) {
  ASSERT_TRUE(loadSheet(dataPath("sample.char")));
  // The name appears in the page's title as well as in its body, so both places need the escaping.
  textFields.at("Name").text = "<img src=x onerror=alert(1)>";
  textFields.at("Flaws1").text = "</style><script>";
  // The rote's texts reach the table and the cast expression. Its dice are Wits 3, Occult 5 and
  // Mind 2, so 10.
  rotes.insert(Rote(1, "<b>", "Wits", "Occult", "Mind", "&"));
  const std::string Page = sheetPage();
  EXPECT_EQ(Page.find("<img"), std::string::npos);
  EXPECT_EQ(Page.find("<script"), std::string::npos);
  EXPECT_EQ(Page.find("<b>"), std::string::npos);
  // The one closing tag is that of the page's own style sheet; a second would come from the Flaws1
  // text.
  EXPECT_EQ(countOf(Page, "</style>"), 1u);
  EXPECT_NE(Page.find("<title>&lt;img src=x onerror=alert(1)&gt; - Mage The Awakening</title>"),
            std::string::npos);
  EXPECT_NE(Page.find("Cast: <code>&lt;b&gt;(1) Wits(3)+Occult(5)+Mind(2) [10d10.open(10).vs(8)]"),
            std::string::npos);
}

using PrintCommand = ToolTest;

TEST_F(PrintCommand, WritesThePageToTheGivenFile) {
  std::ostringstream Out, Errors;
  ASSERT_EQ(runPrint(dataPath("sample.char"), scratch("sheet.html"), Out, Errors), 0);
  EXPECT_EQ(Out.str(), "");
  EXPECT_EQ(Errors.str(), "");
  // runPrint loads into the program-wide sheet and leaves it there, so sheetPage can make the same
  // page again for the comparison.
  EXPECT_EQ(readBytes(scratch("sheet.html")), sheetPage());
}

TEST_F(PrintCommand, WritesToStandardOutputWithoutAFile) {
  std::ostringstream Out, Errors;
  ASSERT_EQ(runPrint(dataPath("sample.char"), "", Out, Errors), 0);
  // rfind from position 0 can match only at the very start, so this tests how the page begins.
  EXPECT_EQ(Out.str().rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_EQ(Out.str(), sheetPage());
}

TEST_F(PrintCommand, LooksForTheNotesAsTheProgramDoes) {
  // The only dot is in the folder's name, so the notes lie beside the folder.
  std::filesystem::create_directory(scratch("party.v2"));
  writeBytes(scratch("party.v2/mirela"), readBytes(dataPath("sample.char")));
  // The path is cut at its last dot: "party.v2/mirela" becomes "party", and with the ending added
  // "party.notes".
  writeBytes(scratch("party.notes"), "From beside the folder");
  std::ostringstream Out, Errors;
  ASSERT_EQ(runPrint(scratch("party.v2/mirela"), "", Out, Errors), 0);
  EXPECT_NE(Out.str().find(">From beside the folder</div>"), std::string::npos);
}

TEST_F(PrintCommand, WarnsOfAFileTheProgramComplainsAbout) {
  std::ostringstream Out, Errors;
  // Messages while loading do not fail the command: the page is still written with status 0, and a
  // single warning stands for all of the messages.
  ASSERT_EQ(runPrint(dataPath("truncated.char"), "", Out, Errors), 0);
  EXPECT_EQ(Errors.str(), "vellumark-sheet: the program shows messages when loading " +
                              dataPath("truncated.char") +
                              "; \"vellumark-sheet check\" tells why\n");
}

TEST_F(PrintCommand, WarnsOfLinesKeptAsTheyAre) {
  const struct {
    const char* file;
    const char* bytes;
  } Cases[] = {{"mirela.xp", "35 more\r\n"}, {"mirela.spells", "Shield\t02\tyou\r\n"}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.file);
    std::filesystem::remove_all(scratch(""));
    std::filesystem::create_directories(scratch(""));
    writeBytes(scratch("mirela.char"), readBytes(dataPath("sample.char")));
    writeBytes(scratch(Case.file), Case.bytes);
    std::ostringstream Out, Errors;
    ASSERT_EQ(runPrint(scratch("mirela.char"), "", Out, Errors), 0);
    EXPECT_EQ(Errors.str(), "vellumark-sheet: the program shows messages when loading " + scratch("mirela.char") +
                                "; \"vellumark-sheet check\" tells why\n");
  }
}

TEST_F(PrintCommand, FailsWithStatusTwo) {
  std::ostringstream Out, Errors;
  EXPECT_EQ(runPrint(scratch("missing.char"), "", Out, Errors), 2);
  EXPECT_EQ(Out.str(), "");
  // The folder is not there and runPrint does not make it. Errors still holds the text of the
  // first run, hence a search below instead of a comparison of the whole.
  EXPECT_EQ(runPrint(dataPath("sample.char"), scratch("no-folder/sheet.html"), Out, Errors), 2);
  EXPECT_NE(Errors.str().find("cannot write " + scratch("no-folder/sheet.html")),
            std::string::npos);
}

}  // namespace
