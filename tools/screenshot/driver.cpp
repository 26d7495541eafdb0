// Drives vellumark.exe from outside for the screenshots: starts it, checks
// the sheet's layout, loads a character through the Open dialog, opens the
// Rotes window beside the sheet and captures both, then lowers Academics by
// one dot and closes the program, saving the sheet.
//
// driver.exe PROGRAM CHARACTER OUTDIR
// runs the program in OUTDIR and writes OUTDIR\report.txt, sheet.bmp and
// rotes.bmp there; exits 1 when the layout or the run went wrong, saying why
// in report.txt.
#include <windows.h>

#include "model/control_ids.h"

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

HWND waitForWindow(const char* Title, DWORD Millis = 10000) {
  for (DWORD Waited = 0; Waited < Millis; Waited += 50) {
    if (HWND Window = FindWindowA("#32770", Title)) return Window;
    Sleep(50);
  }
  return nullptr;
}

struct ChildSearch {
  int Id;
  const char* ClassName;
  HWND Found;
};

BOOL CALLBACK matchChild(HWND Child, LPARAM Param) {
  auto& Search = *reinterpret_cast<ChildSearch*>(Param);
  char ClassName[64] = "";
  GetClassNameA(Child, ClassName, sizeof ClassName);
  if (GetWindowLongA(Child, GWL_ID) == Search.Id && lstrcmpiA(ClassName, Search.ClassName) == 0) {
    Search.Found = Child;
    return FALSE;
  }
  return TRUE;
}

// Any depth, as the Open dialog nests its file name edit.
HWND findChild(HWND Parent, int Id, const char* ClassName) {
  ChildSearch Search{Id, ClassName, nullptr};
  EnumChildWindows(Parent, matchChild, reinterpret_cast<LPARAM>(&Search));
  return Search.Found;
}

// Posted, since a click may open a modal window that would block a send.
void click(HWND Parent, int Id) {
  PostMessageA(findChild(Parent, Id, "Button"), BM_CLICK, 0, 0);
}

void waitIdle(HWND Window) {
  DWORD_PTR Result;
  SendMessageTimeoutA(Window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &Result);
  Sleep(400);  // lets the windows paint before a capture
}

std::string windowText(HWND Window) {
  char Text[512] = "";
  GetWindowTextA(Window, Text, sizeof Text);
  return Text;
}

struct Control {
  HWND Window;
  std::string Kind;
  std::string Text;
  int Id;
  RECT Rect;
};

std::string kindOf(HWND Window) {
  char ClassName[64] = "";
  GetClassNameA(Window, ClassName, sizeof ClassName);
  if (lstrcmpiA(ClassName, "Static") == 0) return "static";
  if (lstrcmpiA(ClassName, "Edit") == 0) return "edit";
  if (lstrcmpiA(ClassName, "Button") != 0) return ClassName;
  switch (GetWindowLongA(Window, GWL_STYLE) & BS_TYPEMASK) {
    case BS_AUTORADIOBUTTON: return "radio";
    case BS_AUTOCHECKBOX: return "check";
    case BS_PUSHBUTTON: return "button";
  }
  return "other button";
}

BOOL CALLBACK collect(HWND Child, LPARAM Param) {
  auto& Controls = *reinterpret_cast<std::vector<Control>*>(Param);
  RECT Rect;
  GetWindowRect(Child, &Rect);
  MapWindowPoints(nullptr, GetParent(Child), reinterpret_cast<POINT*>(&Rect), 2);
  Controls.push_back({Child, kindOf(Child), windowText(Child), GetWindowLongA(Child, GWL_ID), Rect});
  return TRUE;
}

std::string describe(const Control& C) {
  char Line[128];
  snprintf(Line, sizeof Line, "%s %d \"%s\" at %ld,%ld", C.Kind.c_str(), C.Id, C.Text.c_str(),
           C.Rect.left, C.Rect.top);
  return Line;
}

// Counts the controls by kind, and finds any that overlap, leave the
// client area, or are too small for their text in the dialog's font.
void checkLayout(HWND Sheet) {
  std::vector<Control> Controls;
  EnumChildWindows(Sheet, collect, reinterpret_cast<LPARAM>(&Controls));
  const struct { const char* Kind; int Count; } Expected[] = {
      {"static", 65}, {"edit", 41}, {"radio", 300}, {"check", 69}, {"button", 4}};
  int Total = 0;
  for (const auto& E : Expected) {
    int Count = 0;
    for (const auto& C : Controls) Count += C.Kind == E.Kind;
    Total += Count;
    note(std::string(E.Kind) + ": " + std::to_string(Count));
    if (Count != E.Count) problem(std::string(E.Kind) + " count " + std::to_string(Count));
  }
  if (Total != static_cast<int>(Controls.size())) problem("controls of another kind");

  RECT Client;
  GetClientRect(Sheet, &Client);
  note("client area " + std::to_string(Client.right) + "x" + std::to_string(Client.bottom));
  HDC Dc = GetDC(Sheet);
  HFONT Font = CreateFontA(-MulDiv(8, GetDeviceCaps(Dc, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                           DEFAULT_CHARSET, 0, 0, 0, 0, "MS Shell Dlg");
  HGDIOBJ Old = SelectObject(Dc, Font);
  TEXTMETRICA Metrics;
  GetTextMetricsA(Dc, &Metrics);
  const int CheckGlyph = GetSystemMetrics(SM_CXMENUCHECK) + 4;
  for (size_t I = 0; I < Controls.size(); ++I) {
    const Control& C = Controls[I];
    RECT Inside;
    IntersectRect(&Inside, &C.Rect, &Client);
    if (!EqualRect(&Inside, &C.Rect)) problem(describe(C) + " leaves the client area");
    for (size_t J = I + 1; J < Controls.size(); ++J) {
      RECT Both;
      if (IntersectRect(&Both, &C.Rect, &Controls[J].Rect))
        problem(describe(C) + " overlaps " + describe(Controls[J]));
    }
    if (C.Text.empty() || C.Kind == "edit") continue;
    SIZE Extent;
    GetTextExtentPoint32A(Dc, C.Text.c_str(), static_cast<int>(C.Text.size()), &Extent);
    const int Needed = Extent.cx + (C.Kind == "check" ? CheckGlyph : 0);
    const int Width = C.Rect.right - C.Rect.left;
    if (Needed > Width || Metrics.tmHeight > C.Rect.bottom - C.Rect.top)
      problem(describe(C) + " cuts its text: needs " + std::to_string(Needed) + "x" +
              std::to_string(Metrics.tmHeight) + ", has " + std::to_string(Width) + "x" +
              std::to_string(C.Rect.bottom - C.Rect.top));
  }
  SelectObject(Dc, Old);
  DeleteObject(Font);
  ReleaseDC(Sheet, Dc);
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
  SendMessageA(findChild(Open, 1148, "Edit"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Character));
  click(Open, IDOK);
  for (int Tries = 0; Tries < 100 && IsWindow(Open); ++Tries) Sleep(50);
  waitIdle(Sheet);
  if (HWND Error = FindWindowA("#32770", "File Read Error")) {
    problem("File Read Error: " + windowText(FindWindowExA(Error, nullptr, "Static", nullptr)));
    return false;
  }
  // An edit's text lives in its own process: ask it.
  char Name[256] = "";
  SendMessageA(findChild(Sheet, IDC_IDENTITY_NAME, "Edit"), WM_GETTEXT, sizeof Name, reinterpret_cast<LPARAM>(Name));
  note(std::string("loaded \"") + Name + "\"");
  return true;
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
  HWND Sheet = waitForWindow("Mage The Awakening");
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
    click(Sheet, IDC_SHEET_ROTES);
    if (HWND Rotes = waitForWindow("Rotes")) {
      const RECT SheetRect = windowRect(Sheet);
      SetWindowPos(Rotes, HWND_TOP, SheetRect.right + 8, SheetRect.top + 24, 0, 0, SWP_NOSIZE);
      waitIdle(Rotes);
      const RECT RotesRect = windowRect(Rotes);
      RECT Both;
      UnionRect(&Both, &SheetRect, &RotesRect);
      capture(Both, OutDir + "\\rotes.bmp");
      note("rotes listed: " + std::to_string(SendMessageA(findChild(Rotes, IDC_ROTES_LIST, "ListBox"),
                                                          LB_GETCOUNT, 0, 0)));
      click(Rotes, IDC_ROTES_CLOSE);
    } else {
      problem("no Rotes window");
    }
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
