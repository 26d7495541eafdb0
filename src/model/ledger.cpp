/*
 * Checks and enters gains and spends, deletes lines, and works out the totals and the text of the
 * Experience box. addEntry and spendEntry test the file, the date and the amount, then share
 * enter, which tests what is left and appends. Every refusal comes before the first change to the
 * ledger and hands the box's text back as it was. After a change, followingBox needs what was left
 * before it, so that figure is taken first.
 */
#include "model/ledger.h"

#include "model/numbers.h"
#include "model/text.h"

#include <optional>
#include <tuple>
#include <utility>

namespace {

bool isDigit(char Byte) { return Byte >= '0' && Byte <= '9'; }

int32_t digitsAt(const std::string& Text, size_t At, size_t Count) {
  int32_t Value = 0;
  for (size_t Index = At; Index < At + Count; ++Index) Value = Value * 10 + (Text[Index] - '0');
  return Value;
}

// Month must be from 1 to 12, as it indexes the table; isLedgerDate tests it before calling.
// February 2000 has 29 days, February 1900 has 28.
int32_t daysIn(int32_t Month, int32_t Year) {
  static const int32_t Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool Leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
  return Month == 2 && Leap ? 29 : Days[Month - 1];
}

std::string padLeft(const std::string& Text, size_t Width) {
  return Text.size() >= Width ? Text : std::string(Width - Text.size(), ' ') + Text;
}

std::string padRight(const std::string& Text, size_t Width) {
  return Text.size() >= Width ? Text : Text + std::string(Width - Text.size(), ' ');
}

std::optional<int32_t> readTypedAmount(const std::string& Text) {
  const std::optional<int64_t> Value = readTypedNumber(Text, TypedSign::Allowed);
  // A number too long for int64_t arrives here as the bound, so it is refused too and the cast
  // below cannot lose anything.
  if (!Value || *Value == 0 || *Value < -MostTyped || *Value > MostTyped) return std::nullopt;
  return static_cast<int32_t>(*Value);
}

const char* const DateRefusal = "Write the date as YYYY-MM-DD.";

LedgerOutcome enter(Ledger& Book, const std::string& Date, int64_t Amount, const std::string& Text,
                    const TextField& Box) {
  // Read before anything is appended, since it is 0 once the ledger has a line. With an empty
  // ledger, a box of "14" and a spend of 10, Left is 14, the entries are +14 and -10, and the box
  // turns to "4".
  const int32_t Carried = carriedOver(Book, Box.text);
  const int64_t Left = Book.totals().left() + Carried;
  // A gain is never refused, even where a file left less than nothing.
  if (Amount < 0 && Left + Amount < 0)
    return {"Needs " + std::to_string(-Amount) + ", " + std::to_string(Left) + " left.", Box.text};
  if (Carried > 0) Book.append({true, Date, Carried, "Carried over"});
  Book.append({true, Date, static_cast<int32_t>(Amount), blankedBreaks(Text)});
  return {std::string(), followingBox(Box, Left, Book)};
}

}  // namespace

bool LedgerLine::operator==(const LedgerLine& Other) const {
  return std::tie(isEntry, date, amount, text) ==
         std::tie(Other.isEntry, Other.date, Other.amount, Other.text);
}

// Lines that are no entry hold the amount 0 and so add to neither sum. Amounts of +40, -20 and -6
// give earned 40, spent 26.
LedgerTotals Ledger::totals() const {
  LedgerTotals Totals;
  for (const LedgerLine& Line : lines()) {
    if (Line.amount > 0) Totals.earned += Line.amount;
    if (Line.amount < 0) Totals.spent -= Line.amount;
  }
  return Totals;
}

std::vector<int64_t> Ledger::leftAfterEach() const {
  std::vector<int64_t> Left;
  int64_t Now = 0;
  Left.reserve(lines().size());
  // One figure is made for each line, kept lines too, so the result can be indexed like lines().
  // Amounts +40 and -26 give 40 and 14.
  for (const LedgerLine& Line : lines()) Left.push_back(Now += Line.amount);
  return Left;
}

bool isLedgerDate(const std::string& Text) {
  if (Text.size() != 10 || Text[4] != '-' || Text[7] != '-') return false;
  for (size_t Index : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!isDigit(Text[Index])) return false;
  const int32_t Year = digitsAt(Text, 0, 4), Month = digitsAt(Text, 5, 2), Day = digitsAt(Text, 8, 2);
  // The month is tested before daysIn is called, which relies on it.
  return Year >= 1900 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= daysIn(Month, Year);
}

std::string totalsLine(const LedgerTotals& Totals) {
  return "Earned " + std::to_string(Totals.earned) + ", spent " + std::to_string(Totals.spent) +
         ", left " + std::to_string(Totals.left());
}

std::string ledgerListLine(const LedgerLine& Line, int64_t LeftAfter) {
  if (!Line.isEntry) return Line.text;
  // Six places fit the longest filed amount with its sign, "+99999". A text longer than 28 is not
  // cut; it pushes the last column to the right.
  return Line.date + "  " + padLeft(signedNumber(Line.amount), 6) + "  " + padRight(Line.text, 28) +
         "  left " + std::to_string(LeftAfter);
}

int32_t carriedOver(const Ledger& Book, const std::string& Box) {
  int32_t Left = 0;
  // A box such as "014" or " 14" is no filed number and carries nothing over.
  if (!Book.lines().empty() || !readFiledNumber(Box, Left) || Left < 1 || Left > MostFiled) return 0;
  return Left;
}

std::string followingBox(const TextField& Box, int64_t LeftBefore, const Ledger& Book) {
  // The comparison is of text, so a box of "014" counts as typed by the player and stays even when
  // 14 was left.
  if (!Box.text.empty() && Box.text != std::to_string(LeftBefore)) return Box.text;
  return Book.isChanged() ? std::to_string(Book.totals().left()) : Box.savedText;
}

LedgerOutcome addEntry(Ledger& Book, const std::string& Date, const std::string& TypedAmount,
                       const std::string& Text, const TextField& Box) {
  if (Book.fileUnread) return {LedgerFileUnread, Box.text};
  if (!isLedgerDate(Date)) return {DateRefusal, Box.text};
  const std::optional<int32_t> Amount = readTypedAmount(TypedAmount);
  if (!Amount) return {"Write the amount as a whole number from -999 to 999, not 0.", Box.text};
  return enter(Book, Date, *Amount, Text, Box);
}

LedgerOutcome spendEntry(Ledger& Book, const std::string& Date, int64_t Price, const std::string& Text,
                         const TextField& Box) {
  if (Book.fileUnread) return {LedgerFileUnread, Box.text};
  if (!isLedgerDate(Date)) return {DateRefusal, Box.text};
  // More than a file's line holds; no price of the rules comes near.
  if (Price > MostFiled) return {"No spend above " + std::to_string(MostFiled) + " is entered.", Box.text};
  return enter(Book, Date, -Price, Text, Box);
}

LedgerOutcome deleteLine(Ledger& Book, size_t Index, const TextField& Box) {
  if (Book.fileUnread) return {LedgerFileUnread, Box.text};
  if (Index >= Book.lines().size()) return {"Select the line to delete.", Box.text};
  // Taken before the removal: with 14 left and a line of -6 deleted, a box of "14" is known to
  // follow the ledger and turns to "20".
  const int64_t Before = Book.totals().left();
  Book.removeAt(Index);
  return {std::string(), followingBox(Box, Before, Book)};
}
