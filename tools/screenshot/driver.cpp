// Drives vellumark.exe from outside for the screenshots: starts it, checks
// the sheet's layout, loads a character through the Open dialog, opens the
// Rotes window beside the sheet, checks its layout and captures both, then
// the Experience window on the character's ledger with a raise priced, the
// Roll window and the Spells window with spells kept, then lowers Academics
// by one dot and closes the program, saving the sheet.
//
// screenshot_driver.exe PROGRAM CHARACTER OUTDIR
// runs the program in OUTDIR and writes OUTDIR\report.txt, sheet.bmp,
// focus.bmp, rotes.bmp, experience.bmp, roll.bmp and spells.bmp there;
// exits 1 when the layout or the run went wrong, saying why in report.txt.
#include "e2e/harness.h"
#include "ui/control_ids.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Problems;
FILE* Report = nullptr;

void note(const std::string& Line) {
  fprintf(Report, "%s\n", Line.c_str());
  fflush(Report);
}

void problem(const std::string& Line) {
  Problems.push_back(Line);
  note("PROBLEM: " + Line);
}

// A dialog of this caption, the program's or the system's; null when none
// came within the bound. A dialog is shown once it has made its controls.
HWND waitForWindow(const char* Title, int BoundMs = e2e::WaitBoundMs) {
  HWND Found = nullptr;
  e2e::waitUntil([&] { return (Found = FindWindowA("#32770", Title)) && IsWindowVisible(Found); },
                 BoundMs);
  return Found;
}

void click(HWND Parent, int Id) { e2e::pressButton(e2e::control(Parent, Id)); }

void waitIdle(HWND Window) {
  e2e::settle(Window, 5000);
  Sleep(400);  // lets the windows paint before a capture
}

struct Control {
  HWND Window;
  std::string Kind;
  std::string Text;
  int Id;
  RECT Rect;
};

std::string kindOf(HWND Window) {
  const std::string ClassName = e2e::className(Window);
  if (lstrcmpiA(ClassName.c_str(), "Static") == 0) return "static";
  if (lstrcmpiA(ClassName.c_str(), "Edit") == 0) return "edit";
  if (lstrcmpiA(ClassName.c_str(), "Button") != 0) return ClassName;
  switch (GetWindowLongA(Window, GWL_STYLE) & BS_TYPEMASK) {
    case BS_AUTORADIOBUTTON: return "radio";
    case BS_AUTOCHECKBOX: return "check";
    case BS_PUSHBUTTON: return "button";
    case BS_GROUPBOX: return "group";
  }
  return "other button";
}

// Where the control sits in its parent's client area.
RECT windowRectIn(HWND Child) {
  RECT Rect;
  GetWindowRect(Child, &Rect);
  MapWindowPoints(nullptr, GetParent(Child), reinterpret_cast<POINT*>(&Rect), 2);
  return Rect;
}

// Every control of the sheet, where it sits in its parent's client area.
std::vector<Control> controlsOf(HWND Sheet) {
  std::vector<Control> Controls;
  for (HWND Child : e2e::children(Sheet))
    Controls.push_back(
        {Child, kindOf(Child), onscreen::caption(Child), GetWindowLongA(Child, GWL_ID), windowRectIn(Child)});
  return Controls;
}

std::string describe(const Control& C) {
  char Line[128];
  snprintf(Line, sizeof Line, "%s %d \"%s\" at %ld,%ld", C.Kind.c_str(), C.Id, C.Text.c_str(),
           C.Rect.left, C.Rect.top);
  return Line;
}

// Finds the controls of a window that are too small for their text in the
// dialog's font; a button that may break its caption into lines has room
// for as many as its height holds.
void checkTextsFit(HWND Window, const std::vector<Control>& Controls) {
  HDC Dc = GetDC(Window);
  HFONT Font = CreateFontA(-MulDiv(8, GetDeviceCaps(Dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                           DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
  HGDIOBJ Old = SelectObject(Dc, Font);
  TEXTMETRICA Metrics;
  GetTextMetricsA(Dc, &Metrics);
  const int CheckGlyph = GetSystemMetrics(SM_CXMENUCHECK) + 4;
  for (const Control& C : Controls) {
    if (C.Text.empty() || C.Kind == "edit" || C.Kind == "ComboBox" || C.Kind == "ListBox") continue;
    const int Width = C.Rect.right - C.Rect.left, Height = C.Rect.bottom - C.Rect.top;
    int NeededWidth = 0, NeededHeight = Metrics.tmHeight;
    const LONG Style = GetWindowLongA(C.Window, GWL_STYLE);
    if (C.Kind == "static" && (Style & SS_TYPEMASK) == SS_LEFT && Height >= 2 * Metrics.tmHeight) {
      // A left-aligned static of more than one line breaks its text at words.
      RECT Lines = {0, 0, Width, 0};
      DrawTextA(Dc, C.Text.c_str(), -1, &Lines, DT_CALCRECT | DT_WORDBREAK);
      NeededWidth = Lines.right;
      NeededHeight = Lines.bottom;
    } else if (C.Kind != "static" && (Style & BS_MULTILINE)) {
      // Within the button's edge and focus frame.
      RECT Lines = {0, 0, Width - 8, 0};
      DrawTextA(Dc, C.Text.c_str(), -1, &Lines, DT_CALCRECT | DT_WORDBREAK);
      NeededWidth = Lines.right + 8;
      NeededHeight = Lines.bottom + 4;
    } else {
      SIZE Extent;
      GetTextExtentPoint32A(Dc, C.Text.c_str(), static_cast<int>(C.Text.size()), &Extent);
      NeededWidth = Extent.cx + (C.Kind == "check" ? CheckGlyph : 0);
    }
    if (NeededWidth > Width || NeededHeight > Height)
      problem(describe(C) + " cuts its text: needs " + std::to_string(NeededWidth) + "x" +
              std::to_string(NeededHeight) + ", has " + std::to_string(Width) + "x" +
              std::to_string(Height));
  }
  SelectObject(Dc, Old);
  DeleteObject(Font);
  ReleaseDC(Window, Dc);
}

bool inside(const RECT& Area, const RECT& Rect) {
  RECT Both;
  IntersectRect(&Both, &Rect, &Area);
  return EqualRect(&Both, &Rect) != 0;
}

// Finds the controls that leave the window's client area.
void checkInClientArea(HWND Window, const std::vector<Control>& Controls) {
  RECT Client;
  GetClientRect(Window, &Client);
  note("\"" + onscreen::caption(Window) + "\": client area " + std::to_string(Client.right) + "x" +
       std::to_string(Client.bottom));
  for (const Control& C : Controls)
    if (!inside(Client, C.Rect)) problem(describe(C) + " leaves the client area");
}

// Finds any two of the controls that overlap.
void checkOverlaps(const std::vector<Control>& Controls) {
  for (size_t I = 0; I < Controls.size(); ++I)
    for (size_t J = I + 1; J < Controls.size(); ++J) {
      RECT Both;
      if (IntersectRect(&Both, &Controls[I].Rect, &Controls[J].Rect))
        problem(describe(Controls[I]) + " overlaps " + describe(Controls[J]));
    }
}

// Counts the controls by kind, and finds any that overlap, leave the
// client area, or are too small for their text in the dialog's font.
void checkLayout(HWND Sheet) {
  const std::vector<Control> Controls = controlsOf(Sheet);
  const struct { const char* Kind; int Count; } Expected[] = {
      {"static", 65}, {"edit", 41}, {"radio", 300}, {"check", 69}, {"button", 7}};
  int Total = 0;
  for (const auto& E : Expected) {
    int Count = 0;
    for (const auto& C : Controls) Count += C.Kind == E.Kind;
    Total += Count;
    note(std::string(E.Kind) + ": " + std::to_string(Count));
    if (Count != E.Count) problem(std::string(E.Kind) + " count " + std::to_string(Count));
  }
  if (Total != static_cast<int>(Controls.size())) problem("controls of another kind");

  checkInClientArea(Sheet, Controls);
  checkOverlaps(Controls);
  checkTextsFit(Sheet, Controls);
}

// The Rotes window: its controls in the client area with room for their
// texts, the Paradox box around its own controls, which overlap neither
// each other nor Close, and Close the last control, after every other in
// the tab order and lowest in the window.
void checkRotesLayout(HWND Rotes) {
  const std::vector<Control> Controls = controlsOf(Rotes);
  checkInClientArea(Rotes, Controls);
  checkTextsFit(Rotes, Controls);
  const auto Box = std::find_if(Controls.begin(), Controls.end(),
                                [](const Control& C) { return C.Kind == "group"; });
  if (Box == Controls.end()) {
    problem("no Paradox box in the Rotes window");
    return;
  }
  HWND Close = e2e::control(Rotes, IDC_ROTES_CLOSE);
  std::vector<Control> InBox;
  for (const Control& C : Controls) {
    RECT Both;
    if (C.Window == Box->Window || !IntersectRect(&Both, &C.Rect, &Box->Rect)) continue;
    if (inside(Box->Rect, C.Rect))
      InBox.push_back(C);
    else
      problem(describe(C) + " reaches into the Paradox box");
  }
  note("in the Paradox box: " + std::to_string(InBox.size()) + " controls");
  InBox.push_back({Close, "button", "Close", IDC_ROTES_CLOSE, windowRectIn(Close)});
  checkOverlaps(InBox);
  if (Controls.back().Window != Close) problem("Close is not last in the Rotes window's tab order");
  for (const Control& C : Controls)
    if (C.Window != Close && C.Rect.top >= windowRectIn(Close).top) problem(describe(C) + " is as low as Close");
}

// A 24-bit bottom-up BMP of a part of the screen.
void capture(const RECT& Area, const std::string& Path) {
  const int Width = Area.right - Area.left, Height = Area.bottom - Area.top;
  HDC Screen = GetDC(nullptr);
  HDC Memory = CreateCompatibleDC(Screen);
  HBITMAP Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
  HGDIOBJ Old = SelectObject(Memory, Bitmap);
  BitBlt(Memory, 0, 0, Width, Height, Screen, Area.left, Area.top, SRCCOPY);
  SelectObject(Memory, Old);

  BITMAPINFOHEADER Info{};
  Info.biSize = sizeof Info;
  Info.biWidth = Width;
  Info.biHeight = Height;
  Info.biPlanes = 1;
  Info.biBitCount = 24;
  const int Stride = (Width * 3 + 3) & ~3;
  std::vector<char> Pixels(static_cast<size_t>(Stride) * Height);
  GetDIBits(Memory, Bitmap, 0, Height, Pixels.data(), reinterpret_cast<BITMAPINFO*>(&Info), DIB_RGB_COLORS);
  BITMAPFILEHEADER Header{};
  Header.bfType = 0x4D42;
  Header.bfOffBits = sizeof Header + sizeof Info;
  Header.bfSize = Header.bfOffBits + static_cast<DWORD>(Pixels.size());
  if (FILE* Out = fopen(Path.c_str(), "wb")) {
    fwrite(&Header, sizeof Header, 1, Out);
    fwrite(&Info, sizeof Info, 1, Out);
    fwrite(Pixels.data(), 1, Pixels.size(), Out);
    fclose(Out);
  } else {
    problem("cannot write " + Path);
  }
  DeleteObject(Bitmap);
  DeleteDC(Memory);
  ReleaseDC(nullptr, Screen);
}

RECT windowRect(HWND Window) {
  RECT Rect;
  GetWindowRect(Window, &Rect);
  return Rect;
}

bool load(HWND Sheet, const char* Character) {
  click(Sheet, IDC_SHEET_LOAD);
  HWND Open = waitForWindow("Open");
  if (!Open) {
    problem("no Open dialog");
    return false;
  }
  // The Open dialog nests its file name box in combo boxes it fills in late.
  HWND FileName = nullptr;
  e2e::waitUntil([&] { return (FileName = e2e::openDialogFileNameBox(Open)) != nullptr; });
  SendMessageA(FileName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Character));
  click(Open, IDOK);
  e2e::waitUntil([&] { return !IsWindow(Open); }, 5000);
  waitIdle(Sheet);
  if (HWND Error = FindWindowA("#32770", "File Read Error")) {
    problem("File Read Error: " + onscreen::caption(FindWindowExA(Error, nullptr, "Static", nullptr)));
    return false;
  }
  // An edit's text lives in its own process: ask it.
  note("loaded \"" + e2e::text(e2e::control(Sheet, IDC_IDENTITY_NAME)) + "\"");
  return true;
}

// Tabs from Name to Strength, as a player at the keyboard would, and
// captures the attributes with the run's focus frame.
void showKeyboardFocus(HWND Sheet, const std::string& OutDir) {
  e2e::focus(e2e::control(Sheet, IDC_IDENTITY_NAME));
  // From Name: the identity's other eight fields, the seven commands and
  // three attributes.
  for (int Tab = 0; Tab < 18; ++Tab) {
    std::vector<INPUT> Keys = {e2e::keyInput(VK_TAB, false), e2e::keyInput(VK_TAB, true)};
    SendInput(static_cast<UINT>(Keys.size()), Keys.data(), sizeof(INPUT));
    e2e::settle(Sheet, 5000);
  }
  waitIdle(Sheet);
  RECT Attributes = windowRect(Sheet);
  RECT Corner = windowRect(e2e::control(Sheet, IDC_ATTR_COMPOSURE_LAST));
  Attributes.bottom = Corner.bottom + (Corner.bottom - Corner.top);
  capture(Attributes, OutDir + "\\focus.bmp");
}

// Picks the row of one of a window's drop-down lists as the player would,
// the list telling its window.
void choose(HWND Window, int Id, WPARAM Row) {
  HWND List = e2e::control(Window, Id);
  SendMessageA(List, CB_SETCURSEL, Row, 0);
  SendMessageA(Window, WM_COMMAND, MAKEWPARAM(Id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(List));
}

// Casts the first rote for Roll20, so that the picture shows the choices
// and where the roll went.
void castForRoll20(HWND Rotes) {
  choose(Rotes, IDC_ROTES_TABLE, 1);
  SendMessageA(e2e::control(Rotes, IDC_ROTES_LIST), LB_SETCURSEL, 0, 0);
  click(Rotes, IDC_ROTES_CAST);
  const HWND Where = e2e::control(Rotes, IDC_ROTES_WHERE);
  if (!e2e::waitUntil([&] { return !e2e::text(Where).empty(); }, 5000))
    problem("the Cast said nothing of where the roll went");
  note("cast: " + e2e::text(Where));
}

// Opens the window of the sheet's button beside the sheet, below its caption.
HWND openBesideSheet(HWND Sheet, int Button, const char* Caption) {
  click(Sheet, Button);
  HWND Window = waitForWindow(Caption);
  if (!Window) {
    problem(std::string("no ") + Caption + " window");
    return nullptr;
  }
  const RECT SheetRect = windowRect(Sheet);
  SetWindowPos(Window, HWND_TOP, SheetRect.right + 8, SheetRect.top + 24, 0, 0, SWP_NOSIZE);
  return Window;
}

// The sheet and the window beside it, once the window is drawn.
void captureWithSheet(HWND Sheet, HWND Window, const std::string& Path) {
  waitIdle(Window);
  const RECT SheetRect = windowRect(Sheet);
  const RECT WindowRect = windowRect(Window);
  RECT Both;
  UnionRect(&Both, &SheetRect, &WindowRect);
  capture(Both, Path);
}

// A window beside the sheet: its controls in the client area with room for
// their texts, and Close the last of them in the tab order.
void checkWindowLayout(HWND Window, int CloseId) {
  const std::vector<Control> Controls = controlsOf(Window);
  checkInClientArea(Window, Controls);
  checkTextsFit(Window, Controls);
  if (Controls.empty() || Controls.back().Window != e2e::control(Window, CloseId))
    problem("Close is not last in the " + onscreen::caption(Window) + " window's tab order");
}

// Opens the Experience window beside the sheet on the loaded ledger, picks
// Occult so that its price shows, and captures both windows.
void showExperience(HWND Sheet, const std::string& OutDir) {
  HWND Experience = openBesideSheet(Sheet, IDC_SHEET_EXPERIENCE, "Experience");
  if (!Experience) return;
  // The attributes and the mental skills before it, in the window's order.
  constexpr WPARAM Occult = 9 + 5;
  choose(Experience, IDC_EXPERIENCE_TRAIT, Occult);
  const HWND Price = e2e::control(Experience, IDC_EXPERIENCE_PRICE);
  if (!e2e::waitUntil([&] { return e2e::text(Price).rfind("Occult ", 0) == 0; }, 5000))
    problem("no price line for Occult: \"" + e2e::text(Price) + "\"");
  note("price: " + e2e::text(Price));
  note("ledger: " + e2e::text(e2e::control(Experience, IDC_EXPERIENCE_TOTALS)));
  checkTextsFit(Experience, controlsOf(Experience));
  captureWithSheet(Sheet, Experience, OutDir + "\\experience.bmp");
  click(Experience, IDC_EXPERIENCE_CLOSE);
}

// Opens the Roll window beside the sheet, chooses an improvised Forces
// spell at Potency 2 on 2 subjects with a name, checks that its texts fit
// and captures both windows. Nothing is rolled, so the sheet stays as loaded.
void showRoll(HWND Sheet, const std::string& OutDir) {
  HWND Roll = openBesideSheet(Sheet, IDC_SHEET_ROLL, "Roll");
  if (!Roll) return;
  constexpr WPARAM ImprovisedSpell = 4, Forces = 2, SecondStep = 1;
  choose(Roll, IDC_ROLL_COMMON, ImprovisedSpell);
  choose(Roll, IDC_ROLL_SECOND_TRAIT, Forces);
  choose(Roll, IDC_ROLL_POTENCY, SecondStep);
  choose(Roll, IDC_ROLL_SUBJECTS, SecondStep);
  SetWindowTextA(e2e::control(Roll, IDC_ROLL_NAME), "Chain lightning");
  const HWND Pool = e2e::control(Roll, IDC_ROLL_POOL);
  if (!e2e::waitUntil([&] { return e2e::text(Pool).rfind("Pool ", 0) == 0; }, 5000))
    problem("no pool line for the spell: \"" + e2e::text(Pool) + "\"");
  note("roll: " + e2e::text(Pool));
  checkWindowLayout(Roll, IDC_ROLL_CLOSE);
  captureWithSheet(Sheet, Roll, OutDir + "\\roll.bmp");
  click(Roll, IDC_ROLL_CLOSE);
}

// Keeps a spell as the player would: the name typed, the Potency and On you
// chosen, Keep pressed; false when the list did not grow.
bool keepSpell(HWND Spells, const char* Name, WPARAM Potency, bool OnYou) {
  HWND List = e2e::control(Spells, IDC_SPELLS_LIST);
  const LRESULT Before = SendMessageA(List, LB_GETCOUNT, 0, 0);
  SetWindowTextA(e2e::control(Spells, IDC_SPELLS_NAME), Name);
  choose(Spells, IDC_SPELLS_POTENCY, Potency - 1);
  SendMessageA(e2e::control(Spells, IDC_SPELLS_ON_YOU), BM_SETCHECK, OnYou ? BST_CHECKED : BST_UNCHECKED, 0);
  click(Spells, IDC_SPELLS_KEEP);
  if (e2e::waitUntil([&] { return SendMessageA(List, LB_GETCOUNT, 0, 0) > Before; }, 5000)) return true;
  problem(std::string("Keep did not keep ") + Name);
  return false;
}

// Opens the Spells window beside the sheet, keeps three spells on the mage
// and one on another, so that the count line shows the limit and the toll,
// checks the window's layout and captures both windows; then relinquishes
// them all, so that the sheet saves as loaded.
void showSpells(HWND Sheet, const std::string& OutDir) {
  HWND Spells = openBesideSheet(Sheet, IDC_SHEET_SPELLS, "Spells");
  if (!Spells) return;
  const struct {
    const char* name;
    WPARAM potency;
    bool onYou;
  } Kept[] = {{"Shield", 2, true}, {"Mage Sight", 1, true}, {"Nightvision", 1, true}, {"Ward of Silence", 3, false}};
  for (const auto& Spell : Kept)
    if (!keepSpell(Spells, Spell.name, Spell.potency, Spell.onYou)) return;
  // The next spell's name, ready to keep.
  SetWindowTextA(e2e::control(Spells, IDC_SPELLS_NAME), "Unseen Aegis");
  note("spells: " + e2e::text(e2e::control(Spells, IDC_SPELLS_COUNT)));
  checkWindowLayout(Spells, IDC_SPELLS_CLOSE);
  checkOverlaps(controlsOf(Spells));
  captureWithSheet(Sheet, Spells, OutDir + "\\spells.bmp");
  HWND List = e2e::control(Spells, IDC_SPELLS_LIST);
  for (LRESULT Left = SendMessageA(List, LB_GETCOUNT, 0, 0); Left > 0; --Left) {
    SendMessageA(List, LB_SETCURSEL, 0, 0);
    click(Spells, IDC_SPELLS_RELINQUISH);
    if (!e2e::waitUntil([&] { return SendMessageA(List, LB_GETCOUNT, 0, 0) < Left; }, 5000)) {
      problem("Relinquish kept the spell");
      break;
    }
  }
  click(Spells, IDC_SPELLS_CLOSE);
}

}  // namespace

int main(int Count, char** Args) {
  if (Count != 4) {
    fprintf(stderr, "usage: driver PROGRAM CHARACTER OUTDIR\n");
    return 2;
  }
  const std::string OutDir = Args[3];
  Report = fopen((OutDir + "\\report.txt").c_str(), "w");
  if (!Report) return 2;

  STARTUPINFOA Startup{};
  Startup.cb = sizeof Startup;
  PROCESS_INFORMATION Process{};
  std::string CommandLine = std::string("\"") + Args[1] + "\"";
  if (!CreateProcessA(Args[1], &CommandLine[0], nullptr, nullptr, FALSE, 0, nullptr, OutDir.c_str(),
                      &Startup, &Process)) {
    problem("cannot start " + std::string(Args[1]));
    return 1;
  }
  HWND Sheet = waitForWindow(e2e::SheetCaption);
  if (!Sheet) {
    problem("no sheet window");
    TerminateProcess(Process.hProcess, 1);
    return 1;
  }
  SetWindowPos(Sheet, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  waitIdle(Sheet);
  checkLayout(Sheet);

  if (load(Sheet, Args[2])) {
    capture(windowRect(Sheet), OutDir + "\\sheet.bmp");
    showKeyboardFocus(Sheet, OutDir);
    if (HWND Rotes = openBesideSheet(Sheet, IDC_SHEET_ROTES, "Rotes")) {
      castForRoll20(Rotes);
      // With a rote's Paradox pool shown.
      checkRotesLayout(Rotes);
      captureWithSheet(Sheet, Rotes, OutDir + "\\rotes.bmp");
      const LRESULT Listed = SendMessageA(e2e::control(Rotes, IDC_ROTES_LIST), LB_GETCOUNT, 0, 0);
      note("rotes listed: " + std::to_string(Listed));
      click(Rotes, IDC_ROTES_CLOSE);
    }
    showExperience(Sheet, OutDir);
    showRoll(Sheet, OutDir);
    showSpells(Sheet, OutDir);
  }

  // A click on the second of Academics' three dots lowers it to two.
  click(Sheet, IDC_SKILL_ACADEMICS_FIRST + 1);
  waitIdle(Sheet);
  click(Sheet, IDC_SHEET_CLOSE);
  if (HWND Prompt = waitForWindow("Exit", 5000))
    click(Prompt, IDYES);
  else
    problem("no save prompt");
  DWORD ExitCode = 1;
  if (WaitForSingleObject(Process.hProcess, 10000) != WAIT_OBJECT_0) {
    problem("the program did not end on Close");
    TerminateProcess(Process.hProcess, 1);
  } else if (GetExitCodeProcess(Process.hProcess, &ExitCode) && ExitCode != 0) {
    problem("exit code " + std::to_string(ExitCode));
  }
  note(Problems.empty() ? "layout and run clean" : std::to_string(Problems.size()) + " problems");
  fclose(Report);
  return Problems.empty() ? 0 : 1;
}
