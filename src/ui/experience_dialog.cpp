#include "ui/experience_dialog.h"

#include "model/experience_prices.h"
#include "model/numbers.h"
#include "model/sheet.h"
#include "model/text.h"
#include "ui/accessible.h"
#include "ui/caret.h"
#include "ui/program_windows.h"
#include "ui/control_ids.h"
#include "ui/list_frame.h"
#include "ui/player_change.h"
#include "ui/undo.h"
#include "ui/window_messages.h"

#include <oleacc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The traits the list shows, as the sheet stood when it was last filled.
std::vector<RaisableTrait> traitsShown;
// The list holds the traits once it is first wanted: with many rotes its
// fill would be most of the window's opening. Until then nothing is picked.
bool traitsListed = false;
// The trait list's own window procedure.
WNDPROC traitListProcedure = nullptr;
// The figures of the ledger's list: what is left after each line, and the
// totals, of the lines they were worked out from, which a change of the
// ledger replaces. The list holds no lines, only their count, and draws
// each it shows: a long ledger fills it at once. Kept while the window is
// closed, as working them out again took a quarter of a millisecond of each
// opening at 10,000 lines; the lines are held with them, so that they can
// neither change nor be freed for others made in their place.
struct LedgerFigures {
  Ledger::Shared lines;
  std::vector<int64_t> leftAfterEach;
  LedgerTotals totals;
};
LedgerFigures shownFigures;
// The list's own window procedure.
WNDPROC listProcedure = nullptr;

// The ledger line selected, as it stood then: the ledger may have changed
// (an undo, say) by the time the list is filled again.
struct ChosenLine {
  size_t index = 0;
  LedgerLine line;
};
std::optional<ChosenLine> chosenLine;

std::string textOf(HWND Dialog, int Id) { return platform::controlText(GetDlgItem(Dialog, Id)); }

void show(HWND Dialog, int Id, const std::string& Text) { SetDlgItemTextA(Dialog, Id, Text.c_str()); }

LRESULT ask(HWND Dialog, int Id, UINT Message, WPARAM First = 0, LPARAM Second = 0) {
  return SendDlgItemMessageA(Dialog, Id, Message, First, Second);
}

TextField& experienceBox() { return textFields.at("Experience"); }

const std::string& sheetPath() { return textFields.at("Path").text; }

std::string today() {
  SYSTEMTIME Now = {};
  GetLocalTime(&Now);
  char Date[16] = {};
  std::snprintf(Date, sizeof Date, "%04d-%02d-%02d", Now.wYear, Now.wMonth, Now.wDay);
  return Date;
}

// At each selection, the player's or the window's own.
void noteChosenLine(HWND Dialog) {
  const LRESULT Index = ask(Dialog, IDC_EXPERIENCE_LEDGER, LB_GETCURSEL);
  const std::vector<LedgerLine>& Lines = ledger.lines();
  chosenLine.reset();
  if (Index >= 0 && static_cast<size_t>(Index) < Lines.size())
    chosenLine = ChosenLine{static_cast<size_t>(Index), Lines[Index]};
}

// Where the chosen line stands in Lines: the same line nearest its place
// before, as a step adds or takes out lines ahead of it; none when it is gone.
std::optional<size_t> placeOfChosen(const ChosenLine& Chosen, const std::vector<LedgerLine>& Lines) {
  const auto sameAt = [&](size_t Index) { return Index < Lines.size() && Lines[Index] == Chosen.line; };
  for (size_t Away = 0; Away <= std::max(Chosen.index, Lines.size()); ++Away) {
    if (sameAt(Chosen.index + Away)) return Chosen.index + Away;
    if (Away <= Chosen.index && sameAt(Chosen.index - Away)) return Chosen.index - Away;
  }
  return std::nullopt;
}

// After the list is filled again: the line chosen before, if it is still there.
void selectChosenLine(HWND Dialog) {
  const std::optional<size_t> Place = chosenLine ? placeOfChosen(*chosenLine, ledger.lines()) : std::nullopt;
  if (Place) ask(Dialog, IDC_EXPERIENCE_LEDGER, LB_SETCURSEL, *Place);
  noteChosenLine(Dialog);
}

// The list line at Index, as drawn and as a screen reader hears it: of the
// lines the list was filled from, with their own figures.
std::optional<std::string> shownLine(LONG Index) {
  const std::vector<int64_t>& Left = shownFigures.leftAfterEach;
  if (Index < 0 || static_cast<size_t>(Index) >= Left.size()) return std::nullopt;
  return ledgerListLine((*shownFigures.lines)[static_cast<size_t>(Index)], Left[static_cast<size_t>(Index)]);
}

void showLedger(HWND Dialog) {
  if (shownFigures.lines != ledger.shared())
    shownFigures = {ledger.shared(), ledger.leftAfterEach(), ledger.totals()};
  const size_t Count = shownFigures.leftAfterEach.size();
  ask(Dialog, IDC_EXPERIENCE_LEDGER, LB_RESETCONTENT);
  ask(Dialog, IDC_EXPERIENCE_LEDGER, LB_SETCOUNT, Count);
  // The newest lines in view.
  if (Count > 0) ask(Dialog, IDC_EXPERIENCE_LEDGER, LB_SETTOPINDEX, Count - 1);
  InvalidateRect(GetDlgItem(Dialog, IDC_EXPERIENCE_LEDGER), nullptr, TRUE);
  selectChosenLine(Dialog);
  show(Dialog, IDC_EXPERIENCE_TOTALS, totalsLine(shownFigures.totals));
}

// Fixed-pitch, so that the columns of the lines line up.
HGDIOBJ lineFont() { return GetStockObject(SYSTEM_FIXED_FONT); }

void drawLine(const DRAWITEMSTRUCT& Item) {
  const bool Chosen = Item.itemState & ODS_SELECTED;
  if (Item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
    // In the list's own font, the line font; the line's ground and its
    // text in one call.
    const std::optional<std::string> Line = shownLine(static_cast<LONG>(Item.itemID));
    SetBkColor(Item.hDC, GetSysColor(Chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(Item.hDC, GetSysColor(Chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ExtTextOutA(Item.hDC, Item.rcItem.left + 2, Item.rcItem.top, ETO_OPAQUE, &Item.rcItem, Line ? Line->c_str() : "",
                Line ? static_cast<UINT>(Line->size()) : 0, nullptr);
  }
  if ((Item.itemAction & ODA_FOCUS) || (Item.itemState & ODS_FOCUS)) DrawFocusRect(Item.hDC, &Item.rcItem);
}

// What a screen reader hears of the list: a list of its lines, each one
// chosen or not, where the list box would tell it no text.
std::optional<std::string> nameOfLine(HWND, LONG Child) {
  return Child == CHILDID_SELF ? std::nullopt : shownLine(Child - 1);
}

std::optional<LONG> roleOfLine(HWND, LONG Child) {
  return Child == CHILDID_SELF ? ROLE_SYSTEM_LIST : ROLE_SYSTEM_LISTITEM;
}

std::optional<LONG> chosenChildOf(HWND List) {
  const LRESULT Index = SendMessageA(List, LB_GETCURSEL, 0, 0);
  return Index >= 0 ? std::optional<LONG>(static_cast<LONG>(Index) + 1) : std::nullopt;
}

LONG stateOfLine(HWND List, LONG Child, LONG Standard) {
  if (Child == CHILDID_SELF) return Standard;
  LONG State = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
  if (chosenChildOf(List) == Child) State |= STATE_SYSTEM_SELECTED | (GetFocus() == List ? STATE_SYSTEM_FOCUSED : 0);
  return State;
}

std::optional<LONG> lineCount(HWND List) { return static_cast<LONG>(SendMessageA(List, LB_GETCOUNT, 0, 0)); }

std::optional<RECT> placeOfLine(HWND List, LONG Child) {
  RECT Place = {};
  if (SendMessageA(List, LB_GETITEMRECT, static_cast<WPARAM>(Child - 1), reinterpret_cast<LPARAM>(&Place)) == LB_ERR)
    return std::nullopt;
  MapWindowPoints(List, nullptr, reinterpret_cast<POINT*>(&Place), 2);
  return Place;
}

const AccessibleAnswers LedgerAnswers = [] {
  AccessibleAnswers Answers;
  Answers.name = nameOfLine;
  Answers.role = roleOfLine;
  Answers.state = stateOfLine;
  Answers.childCount = lineCount;
  Answers.chosenChild = chosenChildOf;
  Answers.childPlace = placeOfLine;
  return Answers;
}();

LRESULT CALLBACK ledgerListProcedure(HWND List, UINT Message, WPARAM First, LPARAM Second) {
  if (Message == WM_GETOBJECT)
    if (const LRESULT Answer = answerObjectQuery(List, First, Second, LedgerAnswers)) return Answer;
  if (Message == WM_NCPAINT && paintListFrame(List)) return 0;
  return CallWindowProcA(listProcedure, List, Message, First, Second);
}

const RaisableTrait* chosenTrait(HWND Dialog) {
  const LRESULT Index = ask(Dialog, IDC_EXPERIENCE_TRAIT, CB_GETCURSEL);
  return Index >= 0 && static_cast<size_t>(Index) < traitsShown.size() ? &traitsShown[Index] : nullptr;
}

// The rating picked; none while the list is empty or nothing is picked.
std::optional<int32_t> chosenRating(HWND Dialog) {
  int32_t Rating = 0;
  if (!readFiledNumber(textOf(Dialog, IDC_EXPERIENCE_RATING), Rating)) return std::nullopt;
  return Rating;
}

void showPrice(HWND Dialog) {
  const RaisableTrait* Trait = chosenTrait(Dialog);
  show(Dialog, IDC_EXPERIENCE_PRICE, Trait ? priceLine(*Trait, chosenRating(Dialog), sheetPath()) : "");
}

// Fills the ratings of the picked trait, picking Kept when it is offered
// and else the first, one dot more.
void fillRatings(HWND Dialog, std::optional<int32_t> Kept) {
  ask(Dialog, IDC_EXPERIENCE_RATING, CB_RESETCONTENT);
  const RaisableTrait* Trait = chosenTrait(Dialog);
  const std::vector<int32_t> Offered = Trait ? ratingsAbove(*Trait) : std::vector<int32_t>();
  LRESULT Picked = Offered.empty() ? -1 : 0;
  for (size_t Index = 0; Index < Offered.size(); ++Index) {
    const std::string Rating = std::to_string(Offered[Index]);
    ask(Dialog, IDC_EXPERIENCE_RATING, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Rating.c_str()));
    if (Kept == Offered[Index]) Picked = static_cast<LRESULT>(Index);
  }
  ask(Dialog, IDC_EXPERIENCE_RATING, CB_SETCURSEL, static_cast<WPARAM>(Picked));
  showPrice(Dialog);
}

// Fills the traits from the sheet as it stands, keeping the picks; answers
// whether the picks still name the raise they named before.
bool sameTraits(const std::vector<RaisableTrait>& A, const std::vector<RaisableTrait>& B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const RaisableTrait& X, const RaisableTrait& Y) {
    return std::tie(X.name, X.kind, X.tableKey, X.rating, X.most) ==
           std::tie(Y.name, Y.kind, Y.tableKey, Y.rating, Y.most);
  });
}

bool fillTraits(HWND Dialog) {
  if (!traitsListed) {
    showPrice(Dialog);
    return false;
  }
  std::vector<RaisableTrait> Traits = raisableTraits(ratings, textFields, flags, rotes);
  // Nothing the lists show has changed: they stay as they are, and so do
  // the picks; only the Path, in the price, may have.
  if (!traitsShown.empty() && sameTraits(Traits, traitsShown)) {
    showPrice(Dialog);
    return chosenTrait(Dialog) != nullptr;
  }
  const RaisableTrait* Before = chosenTrait(Dialog);
  const std::string Name = Before ? Before->name : std::string();
  const int32_t From = Before ? Before->rating : 0;
  const std::optional<int32_t> To = chosenRating(Dialog);
  const LRESULT Picked = ask(Dialog, IDC_EXPERIENCE_TRAIT, CB_GETCURSEL);
  traitsShown = std::move(Traits);
  ask(Dialog, IDC_EXPERIENCE_TRAIT, CB_RESETCONTENT);
  // Each rote is a trait: the list is looked up once, not for every one,
  // and drawn once, not at every line.
  HWND TraitList = GetDlgItem(Dialog, IDC_EXPERIENCE_TRAIT);
  SendMessageA(TraitList, WM_SETREDRAW, FALSE, 0);
  SendMessageA(TraitList, CB_INITSTORAGE, traitsShown.size(), 0);
  for (const RaisableTrait& Trait : traitsShown)
    SendMessageA(TraitList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Trait.name.c_str()));
  SendMessageA(TraitList, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(TraitList, nullptr, TRUE);
  if (Picked >= 0 && static_cast<size_t>(Picked) < traitsShown.size())
    ask(Dialog, IDC_EXPERIENCE_TRAIT, CB_SETCURSEL, static_cast<WPARAM>(Picked));
  fillRatings(Dialog, To);
  const RaisableTrait* After = chosenTrait(Dialog);
  return After && After->name == Name && After->rating == From && chosenRating(Dialog) == To;
}

// The player, a screen reader or another program asking for its entries
// wants the trait list: it is filled first, if it is not yet.
LRESULT CALLBACK traitListWanted(HWND List, UINT Message, WPARAM First, LPARAM Second) {
  // Which is picked needs no entries: until then none is.
  const bool AskedEntries = Message >= CB_GETEDITSEL && Message < CB_MSGMAX && Message != CB_GETCURSEL;
  if (!traitsListed && (Message == WM_SETFOCUS || Message == WM_GETOBJECT || AskedEntries)) {
    traitsListed = true;
    fillTraits(GetParent(List));
  }
  return CallWindowProcA(traitListProcedure, List, Message, First, Second);
}

// After an Add, a Spend or a Delete: the box follows as the ledger said.
void showOutcome(HWND Dialog, const LedgerOutcome& Done) {
  if (!Done.refusal.empty()) {
    show(Dialog, IDC_EXPERIENCE_PRICE, Done.refusal);
    return;
  }
  changeTextByPlayer(experienceBox(), Done.box);
  showLedger(Dialog);
}

void add(HWND Dialog) {
  const PlayerStep Step(IDC_EXPERIENCE_LEDGER);
  const LedgerOutcome Done = addEntry(ledger, textOf(Dialog, IDC_EXPERIENCE_DATE),
                                      textOf(Dialog, IDC_EXPERIENCE_AMOUNT), textOf(Dialog, IDC_EXPERIENCE_TEXT),
                                      experienceBox());
  showOutcome(Dialog, Done);
  if (!Done.refusal.empty()) return;
  show(Dialog, IDC_EXPERIENCE_AMOUNT, "");
  show(Dialog, IDC_EXPERIENCE_TEXT, "");
  showPrice(Dialog);
}

// The raise on the sheet, as the player's clicks would make it.
void makeOnSheet(const SheetRaise& Raise) {
  if (!Raise.ratingKey.empty()) changeRatingByPlayer(ratings.at(Raise.ratingKey), Raise.rating);
  for (const std::string& Mark : Raise.marks) changeFlagByPlayer(flags.at(Mark), true);
}

void spend(HWND Dialog) {
  // The sheet may have changed since the lists were filled; a raise that
  // is no longer the one shown is not bought.
  if (!fillTraits(Dialog)) return;
  const RaisableTrait* Trait = chosenTrait(Dialog);
  const std::optional<int32_t> To = chosenRating(Dialog);
  if (!Trait || (takesRating(*Trait) && !To)) return;
  if (const std::string Refusal = raiseRefusal(*Trait); !Refusal.empty()) {
    show(Dialog, IDC_EXPERIENCE_PRICE, Refusal);
    return;
  }
  const std::string Specialty = trimSpaces(textOf(Dialog, IDC_EXPERIENCE_TEXT));
  if (Trait->kind == TraitKind::Specialty && Specialty.empty()) {
    show(Dialog, IDC_EXPERIENCE_PRICE, "Type the Specialty as the text.");
    return;
  }
  // The entry and the raise are one step.
  const PlayerStep Step(IDC_EXPERIENCE_LEDGER);
  // A copy: the lists are filled again once it is bought.
  const RaisableTrait Raise = *Trait;
  const int64_t Price = priceOfRaise(Raise, To.value_or(0), sheetPath()).experience;
  const LedgerOutcome Done = spendEntry(ledger, textOf(Dialog, IDC_EXPERIENCE_DATE), Price,
                                        raiseText(Raise, To.value_or(0), Specialty), experienceBox());
  if (Done.refusal.empty()) makeOnSheet(sheetRaise(Raise, To.value_or(0), flags));
  showOutcome(Dialog, Done);
  if (!Done.refusal.empty()) return;
  if (Raise.kind == TraitKind::Specialty) show(Dialog, IDC_EXPERIENCE_TEXT, "");
  fillTraits(Dialog);
}

void deleteSelected(HWND Dialog) {
  const PlayerStep Step(IDC_EXPERIENCE_LEDGER);
  const LRESULT Line = ask(Dialog, IDC_EXPERIENCE_LEDGER, LB_GETCURSEL);
  const LedgerOutcome Done = deleteLine(ledger, Line < 0 ? ledger.lines().size() : static_cast<size_t>(Line),
                                        experienceBox());
  showOutcome(Dialog, Done);
  if (!Done.refusal.empty()) return;
  // The next line takes its place, so that Delete goes on from there.
  const auto Count = static_cast<LRESULT>(ledger.lines().size());
  if (Count > 0)
    ask(Dialog, IDC_EXPERIENCE_LEDGER, LB_SETCURSEL, static_cast<WPARAM>(Line < Count ? Line : Count - 1));
  noteChosenLine(Dialog);
  showPrice(Dialog);
}

// A line as high as its font.
void setLineHeight(HWND List) {
  HDC Surface = GetDC(List);
  const HGDIOBJ Before = SelectObject(Surface, lineFont());
  TEXTMETRICA Metrics = {};
  GetTextMetricsA(Surface, &Metrics);
  SelectObject(Surface, Before);
  ReleaseDC(List, Surface);
  SendMessageA(List, LB_SETITEMHEIGHT, 0, Metrics.tmHeight);
}

void open(HWND Dialog) {
  HWND List = GetDlgItem(Dialog, IDC_EXPERIENCE_LEDGER);
  SendMessageA(List, WM_SETFONT, reinterpret_cast<WPARAM>(lineFont()), FALSE);
  setLineHeight(List);
  listProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(List, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ledgerListProcedure)));
  showLedger(Dialog);
  show(Dialog, IDC_EXPERIENCE_DATE, today());
  traitListProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      GetDlgItem(Dialog, IDC_EXPERIENCE_TRAIT), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(traitListWanted)));
  fillTraits(Dialog);
  focusAtEnd(GetDlgItem(Dialog, IDC_EXPERIENCE_AMOUNT));
}

bool onCommand(HWND Dialog, int32_t ControlId, UINT Code) {
  if (ControlId == IDC_EXPERIENCE_TRAIT && Code == CBN_SELCHANGE) {
    fillRatings(Dialog, std::nullopt);
    return true;
  }
  if (ControlId == IDC_EXPERIENCE_RATING && Code == CBN_SELCHANGE) {
    showPrice(Dialog);
    return true;
  }
  if (ControlId == IDC_EXPERIENCE_LEDGER && Code == LBN_SELCHANGE) {
    noteChosenLine(Dialog);
    return true;
  }
  if (Code != BN_CLICKED) return false;
  switch (ControlId) {
    case IDC_EXPERIENCE_ADD:
      add(Dialog);
      return true;
    case IDC_EXPERIENCE_SPEND:
      spend(Dialog);
      return true;
    case IDC_EXPERIENCE_DELETE:
      deleteSelected(Dialog);
      return true;
    case IDC_EXPERIENCE_CLOSE:
      DestroyWindow(Dialog);
      return true;
  }
  return false;
}

}  // namespace

INT_PTR CALLBACK ExperienceDialogProc(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam) {
  switch (Message) {
    case WM_INITDIALOG:
      open(Dialog);
      // The focus is set.
      return FALSE;
    case WM_COMMAND:
      return onCommand(Dialog, LOWORD(WParam), HIWORD(WParam));
    case WM_DRAWITEM:
      if (WParam != IDC_EXPERIENCE_LEDGER) return FALSE;
      drawLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(LParam));
      return TRUE;
    // A rating, a merit's name, the Path, the rotes or the ledger may have
    // changed, on the sheet, in the Rotes window or by an undo.
    case CharacterChangedMessage:
      if (shownFigures.lines != ledger.shared()) showLedger(Dialog);
      fillTraits(Dialog);
      return TRUE;
    case WM_DESTROY:
      // However the window ends, its own Close, the sheet's load or its end.
      forgetModeless(Dialog);
      traitsShown.clear();
      traitsListed = false;
      chosenLine.reset();
      // The lists leave with their own procedures.
      SetWindowLongPtrA(GetDlgItem(Dialog, IDC_EXPERIENCE_LEDGER), GWLP_WNDPROC,
                        reinterpret_cast<LONG_PTR>(listProcedure));
      SetWindowLongPtrA(GetDlgItem(Dialog, IDC_EXPERIENCE_TRAIT), GWLP_WNDPROC,
                        reinterpret_cast<LONG_PTR>(traitListProcedure));
      return TRUE;
  }
  return FALSE;
}

void drawLedgerLinesAhead(HDC Surface) {
  char Printable[127 - ' '] = {};
  for (size_t Index = 0; Index < sizeof Printable; ++Index) Printable[Index] = static_cast<char>(' ' + Index);
  const HGDIOBJ Before = SelectObject(Surface, lineFont());
  TextOutA(Surface, 0, 0, Printable, sizeof Printable);
  SelectObject(Surface, Before);
}
