#include "ui/sheet_keys.h"

#include "model/run_keys.h"
#include "model/sheet.h"
#include "model/sheet_rows.h"
#include "ui/accessible.h"
#include "ui/player_change.h"
#include "ui/program_windows.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The buttons' own window procedure; every dot and mark shares it.
WNDPROC ButtonProcedure = nullptr;
HWND Arriving = nullptr;
// Whether the button arriving checked itself as it took the focus.
bool CheckedOnArrival = false;
DigitEntry Digits;
const RatingRow* DigitsRun = nullptr;

const RatingRow* runOf(HWND Control) { return ratingRowOfControl(GetDlgCtrlID(Control)); }
const FlagRow* markOf(HWND Control) { return flagRowOfControl(GetDlgCtrlID(Control)); }

// The dot of the run that takes the focus.
HWND entryDot(const RatingRow& Run) {
  return GetDlgItem(sheetWindow, entryDotOf(Run, ratings.at(Run.tableKey).value));
}

// The run's dots, or the mark, in the sheet's client coordinates.
RECT frameOf(HWND Control) {
  RECT Frame = {};
  const RatingRow* Run = runOf(Control);
  // The run's own controls: a search of the sheet for each would ask the
  // Wine server.
  const std::vector<platform::Window> Mark = {Control};
  for (platform::Window Each : Run ? ratings.at(Run->tableKey).controls : Mark) {
    RECT Dot = {};
    const auto Window = static_cast<HWND>(Each);
    if (!Window || !GetWindowRect(Window, &Dot)) continue;
    MapWindowPoints(nullptr, sheetWindow, reinterpret_cast<POINT*>(&Dot), 2);
    UnionRect(&Frame, &Frame, &Dot);
  }
  // One dialog unit clear of the dots, in the gap to their neighbours at
  // any scale.
  RECT Unit = {0, 0, 1, 1};
  MapDialogRect(sheetWindow, &Unit);
  InflateRect(&Frame, std::max<LONG>(1, Unit.right), std::max<LONG>(1, Unit.bottom));
  return Frame;
}

// Whether the focus moves inside one run, whose frame stays as it is.
bool sameFrame(HWND Other, HWND Control) {
  const RatingRow* Run = runOf(Control);
  return Run && Other && GetParent(Other) == sheetWindow && runOf(Other) == Run;
}

// As wide as DrawFocusRect draws it: the system's focus border, which
// "make the focus rectangle thicker" widens.
SIZE focusBorder() {
  UINT Width = 1, Height = 1;
  SystemParametersInfoA(SPI_GETFOCUSBORDERWIDTH, 0, &Width, 0);
  SystemParametersInfoA(SPI_GETFOCUSBORDERHEIGHT, 0, &Height, 0);
  return {static_cast<LONG>(std::max(Width, 1u)), static_cast<LONG>(std::max(Height, 1u))};
}

// The band that the frame of a run or mark takes.
HRGN frameRing(const RECT& Frame) {
  RECT Inner = Frame;
  const SIZE Border = focusBorder();
  InflateRect(&Inner, -Border.cx, -Border.cy);
  HRGN Ring = CreateRectRgnIndirect(&Frame);
  HRGN Hole = CreateRectRgnIndirect(&Inner);
  CombineRgn(Ring, Ring, Hole, RGN_DIFF);
  DeleteObject(Hole);
  return Ring;
}

// Drawn or erased at once as the focus arrives or leaves, not left to the
// sheet's paint, which would cost a round of paint messages to the sheet
// and every neighbour in the click that moves the focus.
void paintFrame(HWND Control, bool Framed) {
  // Once the sheet is going nothing is drawn; a null window would be the desktop.
  if (!sheetWindow) return;
  const RECT Frame = frameOf(Control);
  // Clear of the neighbours, as frameOf places it; clipping the sheet's
  // hundreds of children would cost more than the paint. The surface is
  // clipped to the ring, which it takes in screen coordinates and keeps.
  HRGN Ring = frameRing(Frame);
  POINT Origin = {0, 0};
  ClientToScreen(sheetWindow, &Origin);
  OffsetRgn(Ring, Origin.x, Origin.y);
  HDC Surface = GetDCEx(sheetWindow, Ring, DCX_CACHE | DCX_INTERSECTRGN);
  if (!Surface) {
    DeleteObject(Ring);
    return;
  }
  // The dialog's own background, then the frame as the paint draws it.
  FillRect(Surface, &Frame, GetSysColorBrush(COLOR_3DFACE));
  if (Framed) DrawFocusRect(Surface, &Frame);
  ReleaseDC(sheetWindow, Surface);
}

bool takeRunKey(HWND Control, WPARAM Key, DWORD Time);
bool plainKey();

// The release of a pressed dot, by the mouse or by Space, ends as the
// button's own would, less its check: the run's rating draws the dots. Under
// Wine the radio button's check walks the sheet's hundreds of children for
// its group, which took most of a click.
bool releaseDot(HWND Control) {
  if (!runOf(Control) || GetCapture() != Control) return false;
  // Still pushed while the pointer is on the dot; dragged off, it is no click.
  const bool Pushed = (CallWindowProcA(ButtonProcedure, Control, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  // The button drops its pushed look as it loses the capture.
  ReleaseCapture();
  if (Pushed)
    SendMessageA(GetParent(Control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(Control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(Control));
  return true;
}

LRESULT CALLBACK dotProcedure(HWND Control, UINT Message, WPARAM First, LPARAM Second) {
  switch (Message) {
    // The dialog manager hands the run's keys to it, and keeps Tab.
    case WM_GETDLGCODE:
      return CallWindowProcA(ButtonProcedure, Control, Message, First, Second) | DLGC_WANTARROWS |
             DLGC_WANTCHARS;
    case WM_KEYDOWN:
      if (plainKey() && takeRunKey(Control, First, static_cast<DWORD>(GetMessageTime()))) return 0;
      break;
    case WM_LBUTTONUP:
      if (releaseDot(Control)) return 0;
      break;
    case WM_KEYUP:
      if (First == VK_SPACE && releaseDot(Control)) return 0;
      break;
    // A digit was taken with its key; no mnemonic is looked for.
    case WM_CHAR:
      if (First >= '0' && First <= '9') return 0;
      break;
    case WM_GETOBJECT:
      if (const LRESULT Answer = answerObjectQuery(Control, First, Second, DotAnswers)) return Answer;
      break;
    // Whoever sends it, the run's rating knows what its dot shows.
    case BM_SETCHECK:
      if (Control == Arriving) CheckedOnArrival = true;
      if (const RatingRow* Run = runOf(Control))
        ratings.at(Run->tableKey).noteCheck(GetDlgCtrlID(Control), First == BST_CHECKED);
      break;
    case WM_SETFOCUS: {
      Arriving = Control;
      CheckedOnArrival = false;
      const LRESULT Result = CallWindowProcA(ButtonProcedure, Control, Message, First, Second);
      Arriving = nullptr;
      // A radio button that checked itself on the focus shows the rating again.
      const RatingRow* Run = runOf(Control);
      if (Run && CheckedOnArrival) ratings.at(Run->tableKey).refreshControls();
      if (!sameFrame(reinterpret_cast<HWND>(First), Control)) paintFrame(Control, true);
      return Result;
    }
    case WM_KILLFOCUS:
      if (!sameFrame(reinterpret_cast<HWND>(First), Control)) paintFrame(Control, false);
      break;
    // The last message a window gets: it leaves with its own procedure.
    case WM_NCDESTROY:
      SetWindowLongPtrA(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ButtonProcedure));
      break;
  }
  return CallWindowProcA(ButtonProcedure, Control, Message, First, Second);
}

// A radio button carries the tab stop style only while it is checked, as
// the system sets it; a run's stop is its first dot, and a mark is a stop.
bool isStop(HWND Control) {
  const LONG Style = GetWindowLongA(Control, GWL_STYLE);
  if ((Style & (WS_VISIBLE | WS_DISABLED)) != WS_VISIBLE) return false;
  if (const RatingRow* Run = runOf(Control)) return GetDlgCtrlID(Control) == Run->firstId;
  return markOf(Control) || (Style & WS_TABSTOP);
}

// The next stop in the template's order, going round. Asked here, not of
// the dialog manager, which passes over every radio button not checked.
HWND nextStop(HWND From, bool Back) {
  for (HWND Each = From;;) {
    Each = GetWindow(Each, Back ? GW_HWNDPREV : GW_HWNDNEXT);
    if (!Each) Each = GetWindow(From, Back ? GW_HWNDLAST : GW_HWNDFIRST);
    if (Each == From) return nullptr;
    if (isStop(Each)) return Each;
  }
}

}  // namespace

void tabFrom(HWND From, bool Back) {
  if (!sheetWindow) return;
  HWND Next = nullptr;
  if (From && GetParent(From) == sheetWindow) {
    // From inside a run, Tab counts from the run's own stop, its first dot.
    const RatingRow* Run = runOf(From);
    Next = nextStop(Run ? GetDlgItem(sheetWindow, Run->firstId) : From, Back);
  } else if (HWND Edge = GetWindow(GetWindow(sheetWindow, GW_CHILD), Back ? GW_HWNDLAST : GW_HWNDFIRST)) {
    // From the sheet itself Tab enters at its first stop, Shift+Tab at its
    // last; a walk from a window that is not its child would go through
    // other programs' windows.
    Next = isStop(Edge) ? Edge : nextStop(Edge, Back);
  }
  if (!Next) return;
  if (const RatingRow* Into = runOf(Next)) Next = entryDot(*Into);
  SendMessageA(sheetWindow, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Next), TRUE);
}

namespace {

std::optional<RunKey> runKeyOf(WPARAM Key, int32_t& Digit) {
  if (Key >= '0' && Key <= '9') Digit = static_cast<int32_t>(Key - '0');
  if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD9) Digit = static_cast<int32_t>(Key - VK_NUMPAD0);
  if (Digit >= 0) return RunKey::Digit;
  switch (Key) {
    case VK_RIGHT:
    case VK_UP: return RunKey::More;
    case VK_LEFT:
    case VK_DOWN: return RunKey::Less;
    case VK_HOME: return RunKey::Clear;
    case VK_END: return RunKey::Fill;
  }
  return std::nullopt;
}

bool takeRunKey(HWND Control, WPARAM Key, DWORD Time) {
  int32_t Digit = -1;
  const std::optional<RunKey> Pressed = runKeyOf(Key, Digit);
  if (!Pressed) return false;
  if (const RatingRow* Run = runOf(Control)) {
    if (DigitsRun != Run) Digits = DigitEntry{};
    DigitsRun = Run;
    DotRating& Rating = ratings.at(Run->tableKey);
    changeRatingByPlayer(Rating, valueAfterKey(Rating.value, Rating.size, *Pressed, Digit, Time, Digits));
    HWND Entry = entryDot(*Run);
    if (Entry != Control) SendMessageA(sheetWindow, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Entry), TRUE);
    return true;
  }
  const FlagRow* Mark = markOf(Control);
  if (!Mark) return false;
  DigitEntry None;
  const FlagField& Flag = flags.at(Mark->tableKey);
  const bool Wanted = valueAfterKey(Flag.value ? 1 : 0, 1, *Pressed, Digit, Time, None) == 1;
  // A change of a mark is its click.
  if (Wanted != Flag.value)
    SendMessageA(sheetWindow, WM_COMMAND, MAKEWPARAM(Mark->id, BN_CLICKED), reinterpret_cast<LPARAM>(Control));
  return true;
}

// Keys that come with Ctrl or Alt are the system's and the dialog's.
bool plainKey() { return GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0; }

}  // namespace

void attachSheetKeys(const platform::ControlMap& Controls) {
  for (const auto& [Id, Child] : Controls) {
    if (!ratingRowOfControl(Id) && !flagRowOfControl(Id)) continue;
    const auto Previous = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        static_cast<HWND>(Child), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(dotProcedure)));
    if (!ButtonProcedure) ButtonProcedure = Previous;
  }
}

void paintFocusFrame(HWND Dialog) {
  PAINTSTRUCT Paint;
  HDC Surface = BeginPaint(Dialog, &Paint);
  HWND Focused = GetFocus();
  if (Focused && GetParent(Focused) == Dialog && (runOf(Focused) || markOf(Focused))) {
    const RECT Frame = frameOf(Focused);
    DrawFocusRect(Surface, &Frame);
  }
  EndPaint(Dialog, &Paint);
}

bool isFocusArriving(HWND Control) { return Control && Control == Arriving; }
