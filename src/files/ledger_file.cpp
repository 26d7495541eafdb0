/*
 * Converts between a ledger line and its entry of date, amount and text, parted by tabs. A line
 * that does not fit exactly travels whole in the text, so both directions must agree on the form;
 * the loops over a stream are those of line_file.h.
 */
#include "files/ledger_file.h"

#include "model/numbers.h"

#include <string>

namespace {

// Only as the writer puts it: a sign, no leading zeros, within the bounds,
// so that every entry read is written back as it was.
bool readFiledAmount(const std::string& Text, int32_t& Amount) {
  if (Text.empty() || (Text[0] != '+' && Text[0] != '-')) return false;
  int32_t Value = 0;
  // The sign is compared with the value because "+-5" loses its "+" and could read as -5; "-0" is
  // refused as well.
  if (!readFiledNumber(Text[0] == '+' ? Text.substr(1) : Text, Value) || (Text[0] == '+') != (Value >= 0) ||
      Value < -MostFiled || Value > MostFiled)
    return false;
  Amount = Value;
  return true;
}

}  // namespace

LedgerLine readLedgerLine(const std::string& Line) {
  LedgerLine Read;
  const size_t DateEnd = Line.find('\t');
  // A missing first tab is passed on, since npos + 1 would wrap to 0 and search from the start.
  const size_t AmountEnd = DateEnd == std::string::npos ? DateEnd : Line.find('\t', DateEnd + 1);
  if (AmountEnd != std::string::npos && isLedgerDate(Line.substr(0, DateEnd)) &&
      readFiledAmount(Line.substr(DateEnd + 1, AmountEnd - DateEnd - 1), Read.amount)) {
    Read.date = Line.substr(0, DateEnd);
    // Only the first two tabs part the line, so the text may hold more.
    Read.text = Line.substr(AmountEnd + 1);
    return Read;
  }
  return {false, std::string(), 0, Line};
}

std::string ledgerFileLine(const LedgerLine& Line) {
  if (!Line.isEntry) return Line.text;
  return Line.date + '\t' + signedNumber(Line.amount) + '\t' + Line.text;
}

std::ostream& writeLedger(std::ostream& Stream, const Ledger& Book) {
  return writeFileLines(Stream, Book, ledgerFileLine);
}

std::vector<size_t> readLedger(std::istream& Stream, Ledger& Book) {
  return readFileLines(Stream, Book, readLedgerLine, &LedgerLine::isEntry);
}
