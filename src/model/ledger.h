// The experience ledger: every gain and spend of experience, dated, oldest
// first, with its totals; the operations of the Experience window (Add,
// Spend, Delete); and the rule by which the sheet's Experience box follows
// what is left.
#pragma once

#include "model/filed_lines.h"
#include "model/sheet_fields.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bounds of an amount the player types, and of one a file holds.
constexpr int32_t MostTyped = 999;
constexpr int32_t MostFiled = 99999;

// One line of the ledger: an entry, or a line of the ledger file that is
// none, kept as its bytes and counted as 0.
struct LedgerLine {
  bool isEntry = true;
  // YYYY-MM-DD
  std::string date;
  int32_t amount = 0;
  // The entry's text; for a kept line, all of its bytes.
  std::string text;

  bool operator==(const LedgerLine& Other) const;
  bool operator!=(const LedgerLine& Other) const { return !(*this == Other); }
};

struct LedgerTotals {
  int64_t earned = 0;
  // What the negative amounts add up to, as a number above 0.
  int64_t spent = 0;

  int64_t left() const { return earned - spent; }
};

// The lines of the ledger file, with their totals.
class Ledger : public FiledLines<LedgerLine> {
 public:
  LedgerTotals totals() const;
  // What is left after each line, in order.
  std::vector<int64_t> leftAfterEach() const;
};

// A real date written YYYY-MM-DD, from the year 1900 on.
bool isLedgerDate(const std::string& Text);

// "Earned 40, spent 26, left 14"
std::string totalsLine(const LedgerTotals& Totals);

// The line of the window's list for a ledger line and what is left after
// it: date, amount and text in columns, then "left N"; a kept line as it is.
std::string ledgerListLine(const LedgerLine& Line, int64_t LeftAfter);

// What the Load says of a ledger file that is there but does not open, and
// what each change of the ledger is refused with until a Load reads it: no
// save writes the file then, so a change would be lost.
constexpr const char* LedgerFileUnread = "The ledger file could not be read; it is left as it is.";

// What an Add, a Spend or a Delete came to.
struct LedgerOutcome {
  // Why nothing changed; empty when the ledger changed.
  std::string refusal;
  // The Experience box's text now (followingBox).
  std::string box;
};

// The carried-over amount the first Add or Spend enters: the Experience
// box's whole number N from 1 to MostFiled while the ledger has no line;
// 0 otherwise.
int32_t carriedOver(const Ledger& Book, const std::string& Box);

// The rule by which the Experience box follows the ledger, as a derived
// trait follows its inputs: a box that held what was left before (as
// "14") or nothing shows what is left now, and once the ledger is back as
// the file holds it, what the file holds for the box; a text the player
// typed stays.
std::string followingBox(const TextField& Box, int64_t LeftBefore, const Ledger& Book);

// Add and Spend make an entry of the date, an amount and a text (each TAB,
// CR or LF in it a blank), after the carried-over entry of the same date
// when it is due. Each is refused, changing nothing, when the date is no
// ledger date ("Write the date as YYYY-MM-DD.") or when it would leave less
// than 0 ("Needs 30, 14 left.", counting the carried-over entry).

// Add: the amount as the player typed it, a whole number from -MostTyped
// to MostTyped other than 0, with or without "+", blanks around it allowed
// (else "Write the amount as a whole number from -999 to 999, not 0.").
// A gain is never refused.
LedgerOutcome addEntry(Ledger& Book, const std::string& Date, const std::string& TypedAmount,
                       const std::string& Text, const TextField& Box);

// Spend: the price of a raise, entered as a negative amount.
LedgerOutcome spendEntry(Ledger& Book, const std::string& Date, int64_t Price, const std::string& Text,
                         const TextField& Box);

// Delete: removes the line at Index; an index past the end (none selected)
// is refused ("Select the line to delete.").
//
// While the ledger's file is unread, each of the three is refused with
// LedgerFileUnread.
LedgerOutcome deleteLine(Ledger& Book, size_t Index, const TextField& Box);
