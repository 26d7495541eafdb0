// The Notes and Rotes windows opened in this process with the program's own
// templates and dialog procedures.
#include "model/sheet.h"
#include "ui/control_ids.h"
#include "ui/created_controls.h"
#include "ui/drawn_ahead.h"
#include "ui/list_frame.h"
#include "ui/modeless_keys.h"
#include "ui/program_windows.h"
#include "ui/sheet_dialog.h"
#include "ui/sheet_keys.h"
#include "ui/shortcuts.h"

#include <windows.h>
#include <richedit.h>
#include <uxtheme.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

namespace {

class WindowsInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading the library registers the rich edit window class; a dialog whose template names that
    // class cannot be created before then.
    ASSERT_NE(LoadLibraryA("RICHED20.DLL"), nullptr);
    buildSheetFields(ratings, textFields, flags);
  }

  void TearDown() override { closeModelessWindows(); }

  // The table's window opened by the sheet's button Opener.
  static HWND openBeside(int32_t Opener) {
    ModelessWindow& Window = *modelessWindowOpenedBy(Opener);
    openModeless(Window);
    return Window.open;
  }

  // The procedure handles WM_INITDIALOG inside CreateDialogParamA, before the caller has stored
  // the returned handle. A failed creation comes back as null, which callers must check.
  static HWND open(int Template, DLGPROC Procedure) {
    HWND Window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(Template), nullptr, Procedure, 0);
    ShowWindow(Window, SW_SHOW);
    return Window;
  }
};

TEST_F(WindowsInProcess, NotesOpenWithTheCaretAfterTheTextAndRoomForLongNotes) {
  notesField.text = "Owes the Lantern Circle a favour.\r\nFamiliar: a grey cat";
  HWND Notes = openBeside(IDC_SHEET_NOTES);
  ASSERT_NE(Notes, nullptr);
  HWND Text = GetDlgItem(Notes, IDC_NOTES_TEXT);

  // A rich edit takes 32,767 characters of typing unless told otherwise.
  EXPECT_GE(SendMessageA(Text, EM_GETLIMITTEXT, 0, 0), 0x1000000);

  GETTEXTLENGTHEX Length = {GTL_NUMCHARS, CP_ACP};
  const auto End = static_cast<LONG>(SendMessageA(Text, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&Length), 0));
  CHARRANGE Selection = {-2, -2};
  SendMessageA(Text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&Selection));
  EXPECT_EQ(Selection.cpMin, End) << "nothing selected, the caret at the end";
  EXPECT_EQ(Selection.cpMax, End);
  EXPECT_EQ(GetFocus(), Text);
}

// A desktop handle without the right to hook is how the system refuses the
// keyboard hook: this thread's own desktop, opened again without it.
bool moveToDesktopWithoutHooks() {
  char Name[256] = {};
  if (!GetUserObjectInformationA(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, Name,
                                 sizeof Name, nullptr))
    return false;
  // Each specific desktop right is here except DESKTOP_HOOKCONTROL, which setting a hook requires.
  const ACCESS_MASK AllButHooks = DESKTOP_READOBJECTS | DESKTOP_CREATEWINDOW | DESKTOP_CREATEMENU |
                                  DESKTOP_JOURNALRECORD | DESKTOP_JOURNALPLAYBACK |
                                  DESKTOP_ENUMERATE | DESKTOP_WRITEOBJECTS | DESKTOP_SWITCHDESKTOP |
                                  STANDARD_RIGHTS_REQUIRED;
  HDESK Desktop = OpenDesktopA(Name, 0, FALSE, AllButHooks);
  return Desktop && SetThreadDesktop(Desktop);
}

TEST_F(WindowsInProcess, RotesWindowAddsWithTheMouseWhenTheKeyboardHookIsRefused) {
  // A thread of its own: one that has made windows cannot change desktops.
  std::thread([] {
    ASSERT_TRUE(moveToDesktopWithoutHooks());
    HWND Rotes = openBeside(IDC_SHEET_ROTES);
    ASSERT_NE(Rotes, nullptr);
    EXPECT_FALSE(installModelessKeys()) << "the window got its hook";
    const struct {
      int id;
      const char* choice;
    } Picks[] = {
        {IDC_ROTES_DOTS, "2"}, {IDC_ROTES_ATTRIBUTE, " Gnosis"}, {IDC_ROTES_ARCANUM, "Prime"}};
    for (const auto& Pick : Picks) {
      HWND Combo = GetDlgItem(Rotes, Pick.id);
      const LRESULT Index = SendMessageA(Combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(Pick.choice));
      ASSERT_GE(Index, 0) << Pick.choice;
      SendMessageA(Combo, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
      // Picking with the mouse tells the window; setting the selection does not.
      SendMessageA(Rotes, WM_COMMAND, MAKEWPARAM(Pick.id, CBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(Combo));
    }
    SetDlgItemTextA(Rotes, IDC_ROTES_NAME, "Quiet Lamp");
    SendMessageA(GetDlgItem(Rotes, IDC_ROTES_ADD), BM_CLICK, 0, 0);

    EXPECT_EQ(SendDlgItemMessageA(Rotes, IDC_ROTES_LIST, LB_GETCOUNT, 0, 0), 1);
    // Only the thread that made a window may destroy it.
    DestroyWindow(Rotes);
  }).join();

  ASSERT_EQ(rotes.size(), 1u);
  EXPECT_EQ(rotes.begin()->second.listLine(), "2  Quiet Lamp            Gnos+Prime        ");
}

// The sheet as it opens with its keys, in this process.
INT_PTR CALLBACK sheetWithKeys(HWND Dialog, UINT Message, WPARAM First, LPARAM Second) {
  if (Message != WM_INITDIALOG) return SheetDialogProc(Dialog, Message, First, Second);
  sheetWindow = Dialog;
  const platform::ControlMap Controls = platform::dialogItems(Dialog);
  forEachField([&Controls](auto& Field) { Field.bindControls(Controls); });
  attachSheetKeys(Controls);
  return TRUE;
}

INT_PTR CALLBACK plainDialog(HWND, UINT Message, WPARAM, LPARAM) { return Message == WM_INITDIALOG; }

// Every class of the sheet's template is collected, and each control and
// class is left with the system's own procedure.
TEST_F(WindowsInProcess, TheSheetsControlsCollectedAsTheyAreMadeAreTheOnesAWalkFinds) {
  HWND Probe = CreateWindowExA(0, "Button", "", WS_CHILD, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  const LONG_PTR ButtonProcedure = GetClassLongPtrA(Probe, GCLP_WNDPROC);
  platform::ControlMap Collected;
  HWND Sheet = nullptr;
  {
    CreatedControls Controls;
    Sheet = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(IDD_SHEET), nullptr, plainDialog, 0);
    ASSERT_NE(Sheet, nullptr);
    Collected = Controls.controlsOf(Sheet);
  }
  const platform::ControlMap Walked = platform::dialogItems(Sheet);
  EXPECT_GT(Walked.size(), 400u);
  EXPECT_EQ(Collected, Walked);
  EXPECT_EQ(GetClassLongPtrA(Probe, GCLP_WNDPROC), ButtonProcedure);
  EXPECT_EQ(GetWindowLongPtrA(GetDlgItem(Sheet, IDC_ATTR_STRENGTH_FIRST), GWLP_WNDPROC), ButtonProcedure);
  DestroyWindow(Sheet);
  DestroyWindow(Probe);
}

// Start-up says so when the hook of Ctrl+S, Ctrl+Z and Ctrl+Y is refused.
TEST_F(WindowsInProcess, TheShortcutsHookAnswersWhetherTheSystemSetIt) {
  EXPECT_TRUE(watchShortcuts());
  unwatchShortcuts();
  std::thread([] {
    ASSERT_TRUE(moveToDesktopWithoutHooks());
    EXPECT_FALSE(watchShortcuts()) << "the sheet got its hook";
    unwatchShortcuts();
  }).join();
}

TEST_F(WindowsInProcess, TabFromTheSheetItselfEntersItsOwnFirstAndLastStops) {
  HWND Sheet = open(IDD_SHEET, sheetWithKeys);
  ASSERT_NE(Sheet, nullptr);
  tabFrom(Sheet, false);
  EXPECT_EQ(GetFocus(), GetDlgItem(Sheet, IDC_IDENTITY_NAME));
  // The starting point is again the sheet, not the focused Name box, so Shift+Tab has to come in
  // at the far end.
  tabFrom(Sheet, true);
  EXPECT_EQ(GetParent(GetFocus()), Sheet) << "Shift+Tab stays on the sheet";
  EXPECT_NE(GetFocus(), GetDlgItem(Sheet, IDC_IDENTITY_NAME));
  DestroyWindow(Sheet);
}

// The pixels of a memory surface from its origin, row by row.
std::vector<COLORREF> pixelsIn(HDC Memory, int Width, int Height) {
  std::vector<COLORREF> Pixels;
  for (int Row = 0; Row < Height; ++Row)
    for (int Column = 0; Column < Width; ++Column) Pixels.push_back(GetPixel(Memory, Column, Row));
  return Pixels;
}

// How many pixels of two pictures of one size differ.
size_t differing(const std::vector<COLORREF>& A, const std::vector<COLORREF>& B) {
  size_t Count = 0;
  for (size_t Index = 0; Index < A.size() && Index < B.size(); ++Index) Count += A[Index] != B[Index];
  return Count;
}

// The pixels of the sheet's client area in Box as the screen shows them,
// row by row, once what was drawn has reached the screen: Wine puts a
// window's drawing on the screen while its thread takes messages.
std::vector<COLORREF> pixelsOf(HWND Sheet, const RECT& Box) {
  for (int Turn = 0; Turn < 20; ++Turn) {
    MSG Message;
    while (PeekMessageA(&Message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&Message);
    Sleep(10);
  }
  RECT OnScreen = Box;
  MapWindowPoints(Sheet, nullptr, reinterpret_cast<POINT*>(&OnScreen), 2);
  const int Width = OnScreen.right - OnScreen.left, Height = OnScreen.bottom - OnScreen.top;
  HDC Screen = GetDC(nullptr);
  HDC Memory = CreateCompatibleDC(Screen);
  HBITMAP Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
  const HGDIOBJ Old = SelectObject(Memory, Bitmap);
  BitBlt(Memory, 0, 0, Width, Height, Screen, OnScreen.left, OnScreen.top, SRCCOPY);
  std::vector<COLORREF> Pixels = pixelsIn(Memory, Width, Height);
  SelectObject(Memory, Old);
  DeleteObject(Bitmap);
  DeleteDC(Memory);
  ReleaseDC(nullptr, Screen);
  return Pixels;
}

// The focus frame is drawn at once as the focus arrives, and erased as
// it leaves as wide as the system's focus border, which "make the focus
// rectangle thicker" sets to 2, and no wider. It lies around the run's dots.
TEST_F(WindowsInProcess, TheFocusFrameIsErasedAsWideAsTheSystemDrawsIt) {
  UINT Width = 1, Height = 1;
  SystemParametersInfoA(SPI_GETFOCUSBORDERWIDTH, 0, &Width, 0);
  SystemParametersInfoA(SPI_GETFOCUSBORDERHEIGHT, 0, &Height, 0);
  ASSERT_TRUE(SystemParametersInfoA(SPI_SETFOCUSBORDERWIDTH, 0, reinterpret_cast<PVOID>(2), 0));
  ASSERT_TRUE(SystemParametersInfoA(SPI_SETFOCUSBORDERHEIGHT, 0, reinterpret_cast<PVOID>(2), 0));
  HWND Sheet = open(IDD_SHEET, sheetWithKeys);
  ASSERT_NE(Sheet, nullptr);
  UpdateWindow(Sheet);
  RECT Dots = {};
  for (int Id = IDC_ATTR_STRENGTH_FIRST; Id <= IDC_ATTR_STRENGTH_LAST; ++Id) {
    RECT Dot = {};
    GetWindowRect(GetDlgItem(Sheet, Id), &Dot);
    MapWindowPoints(nullptr, Sheet, reinterpret_cast<POINT*>(&Dot), 2);
    UnionRect(&Dots, &Dots, &Dot);
  }
  RECT Around = Dots;
  InflateRect(&Around, 6, 6);
  const auto AroundWidth = static_cast<size_t>(Around.right - Around.left);
  const auto pointAt = [&](size_t Index) {
    return POINT{Around.left + static_cast<LONG>(Index % AroundWidth), Around.top + static_cast<LONG>(Index / AroundWidth)};
  };
  const auto changedOutsideTheDots = [&](const std::vector<COLORREF>& From, const std::vector<COLORREF>& To) {
    size_t Changed = 0;
    for (size_t Index = 0; Index < From.size(); ++Index)
      if (!PtInRect(&Dots, pointAt(Index)) && From[Index] != To[Index]) ++Changed;
    return Changed;
  };
  HWND FirstDot = GetDlgItem(Sheet, IDC_ATTR_STRENGTH_FIRST), Name = GetDlgItem(Sheet, IDC_IDENTITY_NAME);

  const std::vector<COLORREF> Before = pixelsOf(Sheet, Around);
  SetFocus(FirstDot);
  EXPECT_GT(changedOutsideTheDots(Before, pixelsOf(Sheet, Around)), 0u) << "the frame is drawn as the focus arrives";
  SetFocus(Name);
  EXPECT_EQ(changedOutsideTheDots(Before, pixelsOf(Sheet, Around)), 0u) << "pixels of the frame left behind";

  // Black all round the dots: what the frame's erasing clears of it, left of
  // the dots on their middle row, is as wide as the focus border.
  HDC Surface = GetDC(Sheet);
  ExcludeClipRect(Surface, Dots.left, Dots.top, Dots.right, Dots.bottom);
  FillRect(Surface, &Around, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(Sheet, Surface);
  SetFocus(FirstDot);
  SetFocus(Name);
  const std::vector<COLORREF> Marked = pixelsOf(Sheet, Around);
  size_t Cleared = 0;
  for (size_t Index = 0; Index < Marked.size(); ++Index) {
    const POINT At = pointAt(Index);
    if (At.y == (Dots.top + Dots.bottom) / 2 && At.x < Dots.left && Marked[Index] != RGB(0, 0, 0)) ++Cleared;
  }
  EXPECT_EQ(Cleared, 2u) << "columns of the frame erased";
  DestroyWindow(Sheet);
  SystemParametersInfoA(SPI_SETFOCUSBORDERWIDTH, 0, reinterpret_cast<PVOID>(static_cast<UINT_PTR>(Width)), 0);
  SystemParametersInfoA(SPI_SETFOCUSBORDERHEIGHT, 0, reinterpret_cast<PVOID>(static_cast<UINT_PTR>(Height)), 0);
}

// What a dot's procedure was when its last message had been handled.
WNDPROC ProcedureAtTheEnd = nullptr;
WNDPROC SheetsDotProcedure = nullptr;

LRESULT CALLBACK watchTheEnd(HWND Dot, UINT Message, WPARAM First, LPARAM Second) {
  // The sheet's procedure runs first, so a procedure it puts back during WM_NCDESTROY, the
  // window's last message, is in place when it is read below.
  const LRESULT Result = CallWindowProcA(SheetsDotProcedure, Dot, Message, First, Second);
  if (Message == WM_NCDESTROY)
    ProcedureAtTheEnd = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Dot, GWLP_WNDPROC));
  return Result;
}

TEST_F(WindowsInProcess, EachDotLeavesWithItsOwnProcedure) {
  HWND Sheet = open(IDD_SHEET, sheetWithKeys);
  ASSERT_NE(Sheet, nullptr);
  HWND Dot = GetDlgItem(Sheet, IDC_ATTR_STRENGTH_FIRST);
  HWND Plain = CreateWindowExA(0, "Button", "", BS_AUTORADIOBUTTON, 0, 0, 1, 1, nullptr, nullptr,
                               nullptr, nullptr);
  const auto ButtonsOwn = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Plain, GWLP_WNDPROC));
  DestroyWindow(Plain);
  ASSERT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(Dot, GWLP_WNDPROC)), ButtonsOwn)
      << "the sheet takes over its dots";
  // The watcher now sits on top of the sheet's procedure. Unless the sheet puts the button's own
  // procedure back, the value read at the end is still the watcher.
  SheetsDotProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(Dot, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watchTheEnd)));
  DestroyWindow(Sheet);
  EXPECT_EQ(ProcedureAtTheEnd, ButtonsOwn);
}

// The rows the caption takes as the button itself draws it, wrapped where
// its width makes it wrap: measured on a copy of the same width and ample
// height, painted into a bitmap.
int drawnCaptionHeight(HWND Button) {
  RECT Room = {};
  GetClientRect(Button, &Room);
  constexpr int Tall = 300;
  char Caption[256] = {};
  GetWindowTextA(Button, Caption, sizeof Caption);
  // The copy stays hidden, and without the default button's style bit it has no dark default
  // border to be mistaken for text.
  const auto Style = static_cast<DWORD>(GetWindowLongA(Button, GWL_STYLE));
  HWND Copy = CreateWindowExA(0, "Button", Caption, (Style & ~WS_VISIBLE & ~BS_DEFPUSHBUTTON) | WS_CHILD,
                              0, 0, Room.right, Tall, GetParent(Button), nullptr, nullptr, nullptr);
  SendMessageA(Copy, WM_SETFONT, SendMessageA(Button, WM_GETFONT, 0, 0), FALSE);
  HDC Screen = GetDC(nullptr);
  HDC Memory = CreateCompatibleDC(Screen);
  // Made from the screen's context because a new memory context holds a monochrome bitmap, and a
  // match to that would lose the colours.
  HBITMAP Bitmap = CreateCompatibleBitmap(Screen, Room.right, Tall);
  const HGDIOBJ Old = SelectObject(Memory, Bitmap);
  SendMessageA(Copy, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(Memory), PRF_CLIENT | PRF_ERASEBKGND);
  // The text is what is dark inside the edges.
  int Top = Tall, Bottom = -1;
  for (int Row = 4; Row < Tall - 4; ++Row)
    for (int Column = 4; Column < Room.right - 4; ++Column) {
      const COLORREF Pixel = GetPixel(Memory, Column, Row);
      // Dark means the three channels average below 128: black sums to 0 and counts, a light grey
      // of 192 sums to 576 and does not.
      if (GetRValue(Pixel) + GetGValue(Pixel) + GetBValue(Pixel) < 3 * 128) {
        Top = std::min(Top, Row);
        Bottom = std::max(Bottom, Row);
      }
    }
  SelectObject(Memory, Old);
  DeleteObject(Bitmap);
  DeleteDC(Memory);
  ReleaseDC(nullptr, Screen);
  DestroyWindow(Copy);
  // With no dark pixel Top stays 300 and Bottom -1, which gives 0. Dark rows from 10 to 22 give
  // 13.
  return Bottom < Top ? 0 : Bottom - Top + 1;
}

BOOL CALLBACK collectPushButton(HWND Child, LPARAM Buttons) {
  char Class[16] = {};
  GetClassNameA(Child, Class, sizeof Class);
  // The button's kind is a number in the low style bits, not a set of flags, so it is masked out
  // and compared whole.
  const LONG Kind = GetWindowLongA(Child, GWL_STYLE) & BS_TYPEMASK;
  if (lstrcmpiA(Class, "Button") == 0 && (Kind == BS_PUSHBUTTON || Kind == BS_DEFPUSHBUTTON))
    reinterpret_cast<std::vector<HWND>*>(Buttons)->push_back(Child);
  return TRUE;
}

TEST_F(WindowsInProcess, EveryCommandOfTheRotesWindowShowsItsWholeCaption) {
  HWND Rotes = openBeside(IDC_SHEET_ROTES);
  ASSERT_NE(Rotes, nullptr);
  std::vector<HWND> Buttons;
  EnumChildWindows(Rotes, collectPushButton, reinterpret_cast<LPARAM>(&Buttons));
  ASSERT_GE(Buttons.size(), 5u);
  for (HWND Button : Buttons) {
    char Caption[256] = {};
    GetWindowTextA(Button, Caption, sizeof Caption);
    RECT Room = {};
    GetClientRect(Button, &Room);
    const int Drawn = drawnCaptionHeight(Button);
    EXPECT_GT(Drawn, 0) << Caption << ": nothing drawn";
    // Inside the edges the button draws and its focus frame.
    EXPECT_LE(Drawn, Room.bottom - 8) << Caption;
  }
}

// The list's own procedure, and whether its frame was last drawn by the
// program rather than the system.
WNDPROC SystemListProcedure = nullptr;
bool FrameOurs = false;

LRESULT CALLBACK listWithItsFrame(HWND List, UINT Message, WPARAM First, LPARAM Second) {
  if (Message == WM_NCPAINT && (FrameOurs = paintListFrame(List))) return 0;
  return CallWindowProcA(SystemListProcedure, List, Message, First, Second);
}

// The ledger list's frame, drawn with the arrows kept from their first
// drawing, and kept whole for a frame that shows the same, is the system's
// to the pixel: a long ledger at its end and its middle, a short one whose
// thumb has room for its gripper, and that one at its end, enabled and
// disabled. An enabled list's arrows are those drawn ahead in a thread of
// their own, as the program draws them once the sheet shows; the disabled
// list's are drawn by its first frame, and kept for the frames after.
TEST_F(WindowsInProcess, TheLedgerListsFrameIsTheSystemsToThePixel) {
  ASSERT_TRUE(IsThemeActive()) << "Wine's theme, as a new prefix has it";
  drawAheadOnceIdle();
  MSG Message = {};
  while (Message.message != WM_TIMER && GetMessageA(&Message, nullptr, 0, 0) > 0) DispatchMessageA(&Message);
  finishDrawingAhead();
  HWND Window = open(IDD_EXPERIENCE, plainDialog);
  ASSERT_NE(Window, nullptr);
  HWND List = GetDlgItem(Window, IDC_EXPERIENCE_LEDGER);
  SystemListProcedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(List, GWLP_WNDPROC));
  RECT Frame = {};
  GetWindowRect(List, &Frame);
  MapWindowPoints(nullptr, Window, reinterpret_cast<POINT*>(&Frame), 2);
  const auto redrawWith = [&](WNDPROC Procedure) {
    SetWindowLongPtrA(List, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Procedure));
    RedrawWindow(List, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    return pixelsOf(Window, Frame);
  };
  struct Case {
    int lines, top;
    bool enabled;
  };
  for (const Case& One : {Case{10000, 9999, true}, Case{10000, 5000, true}, Case{40, 0, true}, Case{40, 39, true},
                          Case{40, 39, false}}) {
    SCOPED_TRACE(testing::Message() << One.lines << " lines from " << One.top << (One.enabled ? "" : ", disabled"));
    SendMessageA(List, LB_SETCOUNT, static_cast<WPARAM>(One.lines), 0);
    SendMessageA(List, LB_SETTOPINDEX, static_cast<WPARAM>(One.top), 0);
    EnableWindow(List, One.enabled);
    const std::vector<COLORREF> System = redrawWith(SystemListProcedure);
    // The bar drawn for the case, then the same bar kept from that drawing.
    for (const char* Frame : {"drawn", "kept"}) {
      SCOPED_TRACE(Frame);
      // Black over the frame, so that a part left undrawn shows.
      RECT OnScreen = {}, Inside = {};
      GetWindowRect(List, &OnScreen);
      GetClientRect(List, &Inside);
      MapWindowPoints(List, nullptr, reinterpret_cast<POINT*>(&Inside), 2);
      OffsetRect(&Inside, -OnScreen.left, -OnScreen.top);
      HDC Surface = GetWindowDC(List);
      ExcludeClipRect(Surface, Inside.left, Inside.top, Inside.right, Inside.bottom);
      const RECT Whole = {0, 0, OnScreen.right - OnScreen.left, OnScreen.bottom - OnScreen.top};
      FillRect(Surface, &Whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
      ReleaseDC(List, Surface);
      FrameOurs = false;
      const std::vector<COLORREF> Ours = redrawWith(listWithItsFrame);
      EXPECT_TRUE(FrameOurs);
      ASSERT_EQ(Ours.size(), System.size());
      EXPECT_EQ(differing(Ours, System), 0u) << "pixels of " << Ours.size();
    }
  }
  DestroyWindow(Window);
}

// The ledger's lines as the player sees them: each in the fixed-pitch
// font from the list's left edge, in the file's order, the chosen one in
// the system's highlight, and the window's ground below the last.
TEST_F(WindowsInProcess, TheLedgerListShowsItsLinesInTheFixedFontAndTheChosenOneHighlighted) {
  ledger.clear();
  const LedgerLine Lines[] = {{true, "2026-01-02", 5, "Session 1"},
                              {true, "2026-01-09", -3, "Occult 3"},
                              {false, "", 0, "# kept as it was"}};
  const int64_t LeftAfter[] = {5, 2, 2};
  for (const LedgerLine& Line : Lines) ledger.append(Line);
  HWND Window = openBeside(IDC_SHEET_EXPERIENCE);
  ASSERT_NE(Window, nullptr);
  HWND List = GetDlgItem(Window, IDC_EXPERIENCE_LEDGER);
  const int Chosen = 1;
  SendMessageA(List, LB_SETCURSEL, Chosen, 0);
  RECT Inside = {};
  GetClientRect(List, &Inside);
  const int Width = Inside.right, Height = Inside.bottom;
  MapWindowPoints(List, Window, reinterpret_cast<POINT*>(&Inside), 2);
  const std::vector<COLORREF> Shown = pixelsOf(Window, Inside);

  HDC Screen = GetDC(nullptr);
  HDC Memory = CreateCompatibleDC(Screen);
  const HGDIOBJ OldBitmap = SelectObject(Memory, CreateCompatibleBitmap(Screen, Width, Height));
  ReleaseDC(nullptr, Screen);
  const HGDIOBJ OldFont = SelectObject(Memory, GetStockObject(SYSTEM_FIXED_FONT));
  TEXTMETRICA Metrics = {};
  GetTextMetricsA(Memory, &Metrics);
  const RECT Whole = {0, 0, Width, Height};
  FillRect(Memory, &Whole, GetSysColorBrush(COLOR_WINDOW));
  SetBkMode(Memory, TRANSPARENT);
  for (int Index = 0; Index < 3; ++Index) {
    const RECT Row = {0, Index * Metrics.tmHeight, Width, (Index + 1) * Metrics.tmHeight};
    FillRect(Memory, &Row, GetSysColorBrush(Index == Chosen ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetTextColor(Memory, GetSysColor(Index == Chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::string Text = ledgerListLine(Lines[Index], LeftAfter[Index]);
    TextOutA(Memory, 2, Row.top, Text.c_str(), static_cast<int>(Text.size()));
  }
  const std::vector<COLORREF> Drawn = pixelsIn(Memory, Width, Height);
  EXPECT_EQ(Drawn.size(), Shown.size());
  EXPECT_EQ(differing(Drawn, Shown), 0u) << "pixels of " << Shown.size();
  SelectObject(Memory, OldFont);
  DeleteObject(SelectObject(Memory, OldBitmap));
  DeleteDC(Memory);
  ledger.clear();
}

}  // namespace
