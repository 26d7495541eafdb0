// Times how soon the sheet answers, from outside and with real input:
// start-up against a bare empty dialog of the same size, a click on a dot,
// a keystroke in an edit box and the Load of a full character, each until
// the program is settled again (see probe.h). The sheet's template shown by
// the bare program, with no code behind it, is timed beside it. Prints one
// line per figure.
//
//   speed_driver SHEET_EXE BARE_DIALOG_EXE FULL_CHAR BLANK_CHAR [RUNS]
//
// Each timed Load of the full character follows an untimed one of the blank
// character, so that every field changes.
//
// Exit status: 0 when every target is met, 1 when one is missed, 2 when a
// measurement could not be made.
#include "full_sheet.h"
#include "probe.h"
#include "model/control_ids.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const Caption = "Mage The Awakening";

// The Open dialog's file name edit.
constexpr int FileNameEditId = 1148;

struct Targets {
  double startUpRatio = 1.3;
  double clickMs = 16;
  double keyMs = 16;
  double loadMs = 100;
};

// A running program, ended when the object goes.
class Process {
 public:
  Process(const std::string& Path, const std::string& Arguments) {
    std::string CommandLine = "\"" + Path + "\" " + Arguments;
    STARTUPINFOA Startup = {};
    Startup.cb = sizeof Startup;
    if (!CreateProcessA(Path.c_str(), CommandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &Startup, &info)) {
      info = {};
    }
  }
  ~Process() {
    if (!info.hProcess) return;
    TerminateProcess(info.hProcess, 0);
    WaitForSingleObject(info.hProcess, probe::BoundMs);
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool started() const { return info.hProcess != nullptr; }
  DWORD id() const { return info.dwProcessId; }
  HANDLE handle() const { return info.hProcess; }

 private:
  PROCESS_INFORMATION info = {};
};

// Milliseconds from process start until its window is shown and settled;
// the window is left in Window. Negative when it never got there.
double startUp(Process& Program, double StartMs, HWND& Window) {
  if (!Program.started() || WaitForInputIdle(Program.handle(), probe::BoundMs) != 0) return -1;
  if (!probe::waitFor([&] { return (Window = probe::topWindow(Program.id(), Caption)); }))
    return -1;
  probe::IdleProbe Probe(Window);
  if (!Probe.hooked() || !Probe.settle()) return -1;
  return probe::nowMs() - StartMs;
}

double timeStartUp(const std::string& Path, const std::string& Arguments) {
  const double Start = probe::nowMs();
  Process Program(Path, Arguments);
  HWND Window = nullptr;
  return startUp(Program, Start, Window);
}

struct Figures {
  std::vector<double> samples;
  bool failed = false;

  void add(double Ms) {
    if (Ms < 0) failed = true;
    else samples.push_back(Ms);
  }
  double median() const {
    std::vector<double> Sorted = samples;
    std::sort(Sorted.begin(), Sorted.end());
    return Sorted.empty() ? 0 : Sorted[Sorted.size() / 2];
  }
  double slowest() const {
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
  }
};

int Status = 0;

void judge(bool Measured, bool Met) {
  if (!Measured) Status = 2;
  else if (!Met && Status == 0) Status = 1;
}

const char* verdict(bool Measured, bool Met) {
  return !Measured ? "NOT MEASURED" : Met ? "met" : "MISSED";
}

void reportTimes(const char* What, const Figures& Times) {
  std::printf("  %-46s median %6.1f ms, slowest %6.1f ms of %zu\n", What, Times.median(),
              Times.slowest(), Times.samples.size());
}

void reportAnswer(const char* What, const Figures& Times, double Target) {
  const bool Measured = !Times.failed && !Times.samples.empty();
  const bool Met = Times.slowest() <= Target;
  judge(Measured, Met);
  reportTimes(What, Times);
  std::printf("  %-46s slowest within %.0f ms: %s\n", "", Target, verdict(Measured, Met));
}

// Clicks the third and the fifth dot of Strength in turn; each click moves
// the fifth dot's check.
Figures timeClicks(HWND Sheet, probe::IdleProbe& Probe, int Runs) {
  Figures Times;
  const HWND Third = GetDlgItem(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  const HWND Fifth = GetDlgItem(Sheet, IDC_ATTR_STRENGTH_LAST);
  for (int Run = 0; Run < Runs; ++Run) {
    const bool ToFive = Run % 2 == 0;
    const double Start = probe::nowMs();
    probe::click(ToFive ? Fifth : Third);
    const bool Answered =
        probe::waitFor([&] { return (probe::ask(Fifth, BM_GETCHECK) == BST_CHECKED) == ToFive; }) &&
        Probe.settle();
    Times.add(Answered ? probe::nowMs() - Start : -1);
  }
  return Times;
}

bool typeInto(HWND Edit, probe::IdleProbe& Probe) {
  const LRESULT Length = probe::ask(Edit, WM_GETTEXTLENGTH);
  probe::typeKey('a');
  return probe::waitFor([&] { return probe::ask(Edit, WM_GETTEXTLENGTH) == Length + 1; }) &&
         Probe.settle();
}

Figures timeKeys(HWND Sheet, probe::IdleProbe& Probe, int Runs) {
  Figures Times;
  const HWND Name = GetDlgItem(Sheet, IDC_IDENTITY_NAME);
  probe::focus(Name);
  for (int Run = 0; Run < Runs; ++Run) {
    const double Start = probe::nowMs();
    Times.add(typeInto(Name, Probe) ? probe::nowMs() - Start : -1);
  }
  return Times;
}

struct LoadTimes {
  double openDialogMs = -1;
  double loadMs = -1;
};

// Load through the change prompt (answered No) and the Open dialog: the time
// from its Open button until it is gone, and from then until the sheet shows
// the character and is settled.
LoadTimes timeLoad(const Process& Program, HWND Sheet, probe::IdleProbe& Probe,
                const std::string& CharPath, const std::string& LoadedName) {
  const HWND Name = GetDlgItem(Sheet, IDC_IDENTITY_NAME);
  probe::focus(Name);
  if (!typeInto(Name, Probe)) return {};

  PostMessageA(GetDlgItem(Sheet, IDC_SHEET_LOAD), BM_CLICK, 0, 0);
  HWND Prompt = nullptr;
  if (!probe::waitFor([&] { return (Prompt = probe::dialogOf(Program.id(), Sheet)); })) return {};
  PostMessageA(GetDlgItem(Prompt, IDNO), BM_CLICK, 0, 0);
  HWND Open = nullptr;
  HWND FileName = nullptr;
  if (!probe::waitFor([&] {
        Open = probe::dialogOf(Program.id(), Sheet);
        FileName = Open ? probe::descendantById(Open, FileNameEditId, "Edit") : nullptr;
        return FileName != nullptr;
      }))
    return {};
  probe::ask(FileName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(CharPath.c_str()));
  if (!Probe.settle()) return {};

  const double Start = probe::nowMs();
  PostMessageA(GetDlgItem(Open, IDOK), BM_CLICK, 0, 0);
  if (!probe::waitFor([&] { return !IsWindow(Open); })) return {};
  const double Chosen = probe::nowMs();
  if (!probe::waitFor([&] { return probe::textOf(Name) == LoadedName; }) || !Probe.settle())
    return {};
  return {Chosen - Start, probe::nowMs() - Chosen};
}

struct Answers {
  bool started = false;
  Figures clicks, keys, openDialog, loads;
};

// Starts the program and times its answers; the Load only when FullPath is
// given (the bare template has no Load behind its button).
Answers timeAnswers(const std::string& Path, const std::string& Arguments, int Runs,
                    const std::string& FullPath, const std::string& BlankPath) {
  Answers Result;
  const double Start = probe::nowMs();
  Process Program(Path, Arguments);
  HWND Window = nullptr;
  if (startUp(Program, Start, Window) < 0) return Result;
  Result.started = true;
  probe::IdleProbe Probe(Window);
  Result.clicks = timeClicks(Window, Probe, Runs);
  Result.keys = timeKeys(Window, Probe, Runs);
  if (FullPath.empty()) return Result;
  for (int Run = 0; Run < std::max(1, Runs / 4); ++Run) {
    if (timeLoad(Program, Window, Probe, BlankPath, "").loadMs < 0) Result.loads.add(-1);
    const LoadTimes Times = timeLoad(Program, Window, Probe, FullPath, FullSheetName);
    Result.openDialog.add(Times.openDialogMs);
    Result.loads.add(Times.loadMs);
  }
  return Result;
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount < 5) {
    std::fprintf(stderr,
                 "usage: speed_driver SHEET_EXE BARE_DIALOG_EXE FULL_CHAR BLANK_CHAR [RUNS]\n");
    return 2;
  }
  const std::string SheetExe = Arguments[1];
  const std::string BareExe = Arguments[2];
  const std::string FullPath = Arguments[3];
  const std::string BlankPath = Arguments[4];
  const int Runs = ArgumentCount > 5 ? std::max(1, std::atoi(Arguments[5])) : 20;
  const std::string SheetTemplate = std::to_string(IDD_SHEET);
  const Targets Goal;

  // Alternating runs share out whatever else the machine is doing.
  Figures Empty, Template, Sheet;
  for (int Run = 0; Run < Runs; ++Run) {
    Empty.add(timeStartUp(BareExe, ""));
    Template.add(timeStartUp(BareExe, SheetTemplate));
    Sheet.add(timeStartUp(SheetExe, ""));
  }
  const bool StartMeasured = !Empty.failed && !Template.failed && !Sheet.failed;
  const double Ratio = Sheet.median() / Empty.median();
  judge(StartMeasured, Ratio <= Goal.startUpRatio);
  std::printf("Start-up, from process start until shown and settled:\n");
  reportTimes("empty dialog of the sheet's size", Empty);
  reportTimes("the sheet's template, no program behind it", Template);
  reportTimes("the sheet", Sheet);
  std::printf("  %-46s %.2f, template alone %.2f (target at most %.2f: %s)\n",
              "ratio of the medians, sheet to empty dialog", Ratio,
              Template.median() / Empty.median(), Goal.startUpRatio,
              verdict(StartMeasured, Ratio <= Goal.startUpRatio));

  const Answers Bare = timeAnswers(BareExe, SheetTemplate, Runs, "", "");
  const Answers Program = timeAnswers(SheetExe, "", Runs, FullPath, BlankPath);
  if (!Bare.started || !Program.started) {
    std::printf("a program did not start\n");
    return 2;
  }
  std::printf("Click on a dot (third and fifth of Strength in turn), until settled:\n");
  reportTimes("the sheet's template, no program behind it", Bare.clicks);
  reportAnswer("the sheet", Program.clicks, Goal.clickMs);
  std::printf("Keystroke in the Name edit box, until settled:\n");
  reportTimes("the sheet's template, no program behind it", Bare.keys);
  reportAnswer("the sheet", Program.keys, Goal.keyMs);
  std::printf("Load of a full character with 1,000 rotes into a blank sheet:\n");
  reportTimes("Open button until the Open dialog is gone", Program.openDialog);
  reportAnswer("from then until the sheet is settled", Program.loads, Goal.loadMs);
  return Status;
}
