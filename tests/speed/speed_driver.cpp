// Times how soon the sheet answers, from outside and with real input, against
// its floor: the sheet's own template shown by a program with no code behind
// it (bare_dialog with 129), which is what Wine alone costs. Start-up, a
// click on a dot and a keystroke in an edit box are timed for both, in
// alternating runs; the Load of a full character for the sheet alone. Each
// is timed until the program is settled again (see probe.h). An empty dialog
// of the sheet's size is timed beside them, for what the controls cost. Prints
// one line per figure.
//
//   speed_driver SHEET_EXE BARE_DIALOG_EXE FULL_CHAR BLANK_CHAR [RUNS
//                [SLOW_DISK_SHEET_EXE [LARGE_CHAR SMALL_CHAR [SCREENFUL_CHAR]]]]
//
// With the large and the small character (the full one with 1,000 rotes
// and a ledger of 10,000 entries, and without either), the costs that grow
// with the character are timed on both, side by side and in turns: a click
// on a dot, and the Experience window's opening (the first in a program
// apart from the later ones) and activation. With a
// character whose ledger is one screenful of 20 entries the same are timed
// against it too: its window shows as many lines as the large one's, where
// the small one's shows none.
//
// For the clicks and keys both programs are on screen side by side and take
// turns, a round at a time. Each timed Load of the full character follows an
// untimed one of the blank character, so that every field changes.
//
// A ratio is judged by the median of the rounds' own ratios, with the
// interval that holds the true median at 95%. The machine's pace drifts over
// seconds (the floor's own click takes 8.5 ms for a while, then 10.8, in one
// process), which moves a median of all the times from one pace to the
// other; the two times of one round, a moment apart, share it. A process
// also keeps a pace of its own (one floor answers a click in 9.5 ms, the
// next in 12.8, all along), which one pair of processes would report as the
// ratio: the two programs that take turns are started afresh every two
// rounds. Rounds are added beyond RUNS, up to five times as many, until each
// interval is clear of its target.
//
// Exit status: 0 when every target is met, 1 when one is missed, 2 when a
// measurement could not be made.
#include "full_sheet.h"
#include "probe.h"
#include "support/recovery_folder.h"
#include "ui/control_ids.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const Caption = "Mage The Awakening";

// The Open dialog's file name edit.
constexpr int FileNameEditId = 1148;

// Start-up and the click as ratios to the floor's, judged by the rounds'
// own ratios.
struct Targets {
  double startUpRatio = 1.05;
  double clickRatio = 1.05;
  double keyMs = 16;
  double loadMs = 100;
  // The large character's to the small one's.
  double growthRatio = 1.05;
};
constexpr Targets Goal;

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

// The median of the rounds' ratios, program to floor, and the order
// statistics around it that hold the true median at 95%.
struct PairedRatio {
  double median = 0;
  double low = 0;
  double high = 0;
  size_t rounds = 0;

  // Whether the interval lies wholly on one side of the target.
  bool clearOf(double Target) const { return rounds > 0 && (high < Target || low > Target); }
};

PairedRatio pairedRatio(const Figures& Program, const Figures& Floor) {
  PairedRatio Result;
  const size_t Rounds = std::min(Program.samples.size(), Floor.samples.size());
  if (Rounds == 0) return Result;
  std::vector<double> Ratios;
  for (size_t Round = 0; Round < Rounds; ++Round)
    Ratios.push_back(Program.samples[Round] / Floor.samples[Round]);
  std::sort(Ratios.begin(), Ratios.end());
  const double Half = 0.98 * std::sqrt(static_cast<double>(Rounds));
  const double Middle = static_cast<double>(Rounds) / 2;
  const auto Rank = [&](double At) {
    return static_cast<size_t>(std::clamp(At, 0.0, static_cast<double>(Rounds - 1)));
  };
  Result.median = Ratios[Rounds / 2];
  Result.low = Ratios[Rank(std::floor(Middle - Half))];
  Result.high = Ratios[Rank(std::ceil(Middle + Half))];
  Result.rounds = Rounds;
  return Result;
}

// Rounds go on past the first ones while a ratio's interval still holds
// its target, up to this many times as many.
constexpr int MoreRoundsFactor = 5;

struct Comparison {
  const Figures& program;
  const Figures& floor;
  double target;
};

bool moreRounds(int Round, int Runs, std::initializer_list<Comparison> Comparisons) {
  if (Round < Runs) return true;
  if (Round >= Runs * MoreRoundsFactor) return false;
  for (const Comparison& Each : Comparisons)
    if (!pairedRatio(Each.program, Each.floor).clearOf(Each.target)) return true;
  return false;
}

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

// The ratio of the medians for the record, and the rounds' ratio judged.
void reportRatio(const char* What, const Figures& Program, const Figures& Floor, double Target) {
  const bool Measured = !Program.failed && !Floor.failed && !Program.samples.empty() &&
                        !Floor.samples.empty();
  std::printf("  %-46s %.2f\n", What, Measured ? Program.median() / Floor.median() : 0);
  const PairedRatio Paired = pairedRatio(Program, Floor);
  const bool Met = Paired.median <= Target;
  judge(Measured, Met);
  char Rounds[64];
  std::snprintf(Rounds, sizeof Rounds, "median of the %zu rounds' own ratios", Paired.rounds);
  std::printf("  %-46s %.2f, 95%% within %.2f-%.2f (target at most %.2f: %s)\n", Rounds,
              Paired.median, Paired.low, Paired.high, Target, verdict(Measured, Met));
}

// A program started and shown, with the idle probe in its thread.
struct OnScreen {
  OnScreen(const std::string& Path, const std::string& Arguments)
      : program(Path, Arguments) {
    const double Start = probe::nowMs();
    if (startUp(program, Start, window) >= 0) probe = std::make_unique<probe::IdleProbe>(window);
  }
  bool shown() const { return probe && probe->hooked(); }

  Process program;
  HWND window = nullptr;
  std::unique_ptr<probe::IdleProbe> probe;
};

// Two programs that take turns side by side: real clicks land on whatever
// window is under the pointer. The one started first, on the left, is
// started second, on the right, when SecondLeads: of one program with one
// character in both places, the first and left answered a few percent
// slower (clicks 1.04, first openings 1.03 of the other's).
struct SideBySide {
  std::unique_ptr<OnScreen> first, second;

  bool start(const std::string& FirstExe, const std::string& FirstArguments,
             const std::string& SecondExe, const std::string& SecondArguments, bool SecondLeads) {
    if (SecondLeads) second = std::make_unique<OnScreen>(SecondExe, SecondArguments);
    first = std::make_unique<OnScreen>(FirstExe, FirstArguments);
    if (!SecondLeads) second = std::make_unique<OnScreen>(SecondExe, SecondArguments);
    if (!first->shown() || !second->shown()) return false;
    const OnScreen& Left = SecondLeads ? *second : *first;
    const OnScreen& Right = SecondLeads ? *first : *second;
    RECT Box;
    GetWindowRect(Left.window, &Box);
    SetWindowPos(Right.window, nullptr, Box.right + 8, Box.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
  }
  // Ended hard, a sheet leaves a recovery copy, which would start the next
  // one with a box.
  void end() {
    first.reset();
    second.reset();
    onscreen::clearRecoveryFolder();
  }
};

// Rounds taken by one pair of processes before the next pair is started.
constexpr int RoundsPerPair = 2;

// The two programs of a pair in the order they take their turns in a round.
using Turns = std::array<OnScreen*, 2>;

// Runs Round on fresh pairs made by Start, until moreRounds says enough,
// telling it whether the pair is fresh and the order of the turns; false
// when a pair did not start or a round failed. A program's turn is not
// alike first and second in a round (the Experience window's controls took
// about 5% longer to make second), so each goes first in every other round,
// and in every other fresh pair; and each leads the pair's start and place
// in every other two pairs, so that the place does not go with the turn.
template <typename StartPair, typename TakeRound>
bool roundsInFreshPairs(int Runs, std::initializer_list<Comparison> Comparisons, StartPair&& Start,
                        TakeRound&& Round) {
  SideBySide Pair;
  bool Taken = true;
  for (int Number = 0; Taken && moreRounds(Number, Runs, Comparisons); ++Number) {
    const int InPair = Number % RoundsPerPair;
    if (InPair == 0) {
      Pair.end();
      Taken = Start(Pair, Number / (2 * RoundsPerPair) % 2 == 1);
    }
    const bool FirstAhead = (Number / RoundsPerPair + InPair) % 2 == 0;
    const Turns Order = FirstAhead ? Turns{Pair.first.get(), Pair.second.get()}
                                   : Turns{Pair.second.get(), Pair.first.get()};
    Taken = Taken && Round(Pair, InPair == 0, Order);
  }
  Pair.end();
  return Taken;
}

// Gives the program the activation and the focus to its Name box, untimed.
bool activate(OnScreen& Subject) {
  probe::focus(GetDlgItem(Subject.window, IDC_IDENTITY_NAME));
  return Subject.probe->settle();
}

// Clicks the fifth and then the third dot of the run that starts at First;
// each click moves the fifth dot's check. Strength is followed by Speed,
// whose box the sheet draws again and the template has no rule for;
// Intelligence is followed by nothing.
void timeClicks(OnScreen& Subject, Figures& Times, int First = IDC_ATTR_STRENGTH_FIRST) {
  const HWND Third = GetDlgItem(Subject.window, First + 2);
  const HWND Fifth = GetDlgItem(Subject.window, First + 4);
  for (const bool ToFive : {true, false}) {
    const double Start = probe::nowMs();
    probe::click(ToFive ? Fifth : Third);
    const bool Answered =
        probe::waitFor([&] { return (probe::ask(Fifth, BM_GETCHECK) == BST_CHECKED) == ToFive; }) &&
        Subject.probe->settle();
    Times.add(Answered ? probe::nowMs() - Start : -1);
  }
}

bool typeInto(HWND Edit, probe::IdleProbe& Probe) {
  const LRESULT Length = probe::ask(Edit, WM_GETTEXTLENGTH);
  probe::typeKey('a');
  return probe::waitFor([&] { return probe::ask(Edit, WM_GETTEXTLENGTH) == Length + 1; }) &&
         Probe.settle();
}

void timeKeys(OnScreen& Subject, Figures& Times) {
  const HWND Name = GetDlgItem(Subject.window, IDC_IDENTITY_NAME);
  for (int Key = 0; Key < 2; ++Key) {
    const double Start = probe::nowMs();
    Times.add(typeInto(Name, *Subject.probe) ? probe::nowMs() - Start : -1);
  }
}

// A keystroke in the Name box every 100 ms for Seconds, each timed until the
// sheet is settled: every one changes the sheet, so its recovery copy is
// written at every turn of the copy's timer, every two seconds.
Figures timeKeysAroundCopies(const std::string& SheetExe, int Seconds) {
  Figures Times;
  // A sheet ended hard before left a copy, which would start this one with a box.
  onscreen::clearRecoveryFolder();
  {
    OnScreen Sheet(SheetExe, "");
    if (!Sheet.shown() || !activate(Sheet)) {
      Times.add(-1);
      return Times;
    }
    const HWND Name = GetDlgItem(Sheet.window, IDC_IDENTITY_NAME);
    const double End = probe::nowMs() + Seconds * 1000.0;
    while (probe::nowMs() < End) {
      const double Start = probe::nowMs();
      Times.add(typeInto(Name, *Sheet.probe) ? probe::nowMs() - Start : -1);
      Sleep(100);
    }
  }
  // Ended hard, it left its copy.
  onscreen::clearRecoveryFolder();
  return Times;
}

struct LoadTimes {
  double openDialogMs = -1;
  double loadMs = -1;
};

// Load through the change prompt (answered No) and the Open dialog: the time
// from its Open button until it is gone, and from then until the sheet shows
// the character and is settled.
LoadTimes timeLoad(OnScreen& Sheet, const std::string& CharPath, const std::string& LoadedName) {
  probe::IdleProbe& Probe = *Sheet.probe;
  const DWORD Program = Sheet.program.id();
  const HWND Name = GetDlgItem(Sheet.window, IDC_IDENTITY_NAME);
  probe::focus(Name);
  if (!typeInto(Name, Probe)) return {};

  PostMessageA(GetDlgItem(Sheet.window, IDC_SHEET_LOAD), BM_CLICK, 0, 0);
  HWND Prompt = nullptr;
  if (!probe::waitFor([&] { return (Prompt = probe::dialogOf(Program, Sheet.window)); }))
    return {};
  PostMessageA(GetDlgItem(Prompt, IDNO), BM_CLICK, 0, 0);
  HWND Open = nullptr;
  HWND FileName = nullptr;
  if (!probe::waitFor([&] {
        Open = probe::dialogOf(Program, Sheet.window);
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
  Figures floorClicks, clicks, floorPlainClicks, plainClicks, floorKeys, keys, openDialog, loads;
};

// Ends the program's Experience window by its Close button.
bool closeExperience(OnScreen& Sheet, HWND Window) {
  PostMessageA(GetDlgItem(Window, IDC_EXPERIENCE_CLOSE), BM_CLICK, 0, 0);
  return probe::waitFor([&] { return !IsWindow(Window); }) && Sheet.probe->settle();
}

// Opens the Experience window with a click on the sheet's button and then,
// the sheet activated meanwhile, activates it again; both timed until
// settled. The window is closed again.
bool timeExperience(OnScreen& Sheet, Figures& Opens, Figures& Activations) {
  if (!activate(Sheet)) return false;
  const double Start = probe::nowMs();
  probe::click(GetDlgItem(Sheet.window, IDC_SHEET_EXPERIENCE));
  HWND Window = nullptr;
  if (!probe::waitFor([&] { return (Window = probe::topWindow(Sheet.program.id(), "Experience")); }) ||
      !Sheet.probe->settle())
    return false;
  Opens.add(probe::nowMs() - Start);
  if (!activate(Sheet)) return false;
  const double Again = probe::nowMs();
  probe::focus(GetDlgItem(Window, IDC_EXPERIENCE_AMOUNT));
  if (!probe::waitFor([&] { return GetForegroundWindow() == Window; }) || !Sheet.probe->settle()) return false;
  Activations.add(probe::nowMs() - Again);
  return closeExperience(Sheet, Window);
}

struct Growth {
  bool started = false;
  Figures smallClicks, largeClicks, smallFirstOpens, largeFirstOpens, smallOpens, largeOpens, smallActivations,
      largeActivations;
};

// The costs that grow with the character: the sheet started with the large
// character and with the small one, side by side (a fresh pair every two
// rounds), taking turns a round at a time, each round a click on a dot and
// the Experience window's opening and activation. A program's first opening
// is counted apart: it pays once for what the program has not done before.
Growth timeGrowth(const std::string& SheetExe, int Runs, const std::string& LargePath,
                  const std::string& SmallPath) {
  Growth Result;
  const auto Start = [&](SideBySide& Pair, bool SecondLeads) {
    if (!Pair.start(SheetExe, "\"" + LargePath + "\"", SheetExe, "\"" + SmallPath + "\"", SecondLeads))
      return false;
    for (const OnScreen* Loaded : {Pair.first.get(), Pair.second.get()})
      if (!probe::waitFor([&] { return probe::textOf(GetDlgItem(Loaded->window, IDC_IDENTITY_NAME)) == FullSheetName; }))
        return false;
    return true;
  };
  const auto Round = [&](SideBySide& Pair, bool First, const Turns& Order) {
    for (OnScreen* Subject : Order) {
      const bool IsLarge = Subject == Pair.first.get();
      if (!activate(*Subject)) return false;
      timeClicks(*Subject, IsLarge ? Result.largeClicks : Result.smallClicks);
      Figures& Opens = First ? (IsLarge ? Result.largeFirstOpens : Result.smallFirstOpens)
                             : (IsLarge ? Result.largeOpens : Result.smallOpens);
      if (!timeExperience(*Subject, Opens, IsLarge ? Result.largeActivations : Result.smallActivations))
        return false;
    }
    return true;
  };
  Result.started = roundsInFreshPairs(Runs,
                                      {{Result.largeClicks, Result.smallClicks, Goal.growthRatio},
                                       {Result.largeFirstOpens, Result.smallFirstOpens, Goal.growthRatio},
                                       {Result.largeOpens, Result.smallOpens, Goal.growthRatio},
                                       {Result.largeActivations, Result.smallActivations, Goal.growthRatio}},
                                      Start, Round);
  return Result;
}

// Shows the floor and the sheet side by side, a fresh pair every two rounds,
// and times their clicks and keys in turns; then the sheet's Loads.
Answers timeAnswers(const std::string& SheetExe, const std::string& BareExe, int Runs,
                    const std::string& FullPath, const std::string& BlankPath) {
  Answers Result;
  const auto Start = [&](SideBySide& Pair, bool SecondLeads) {
    return Pair.start(SheetExe, "", BareExe, std::to_string(IDD_SHEET), SecondLeads);
  };
  const auto Round = [&](SideBySide& Pair, bool, const Turns& Order) {
    for (OnScreen* Subject : Order) {
      const bool IsFloor = Subject == Pair.second.get();
      if (!activate(*Subject)) return false;
      timeClicks(*Subject, IsFloor ? Result.floorClicks : Result.clicks);
      timeClicks(*Subject, IsFloor ? Result.floorPlainClicks : Result.plainClicks, IDC_ATTR_INTELLIGENCE_FIRST);
      if (!activate(*Subject)) return false;
      timeKeys(*Subject, IsFloor ? Result.floorKeys : Result.keys);
    }
    return true;
  };
  if (!roundsInFreshPairs(Runs,
                          {{Result.clicks, Result.floorClicks, Goal.clickRatio},
                           {Result.plainClicks, Result.floorPlainClicks, Goal.clickRatio}},
                          Start, Round))
    return Result;
  Result.started = true;
  OnScreen Sheet(SheetExe, "");
  if (!Sheet.shown()) {
    Result.loads.add(-1);
    return Result;
  }
  for (int Run = 0; Run < std::max(1, Runs / 4); ++Run) {
    if (timeLoad(Sheet, BlankPath, "").loadMs < 0) Result.loads.add(-1);
    const LoadTimes Times = timeLoad(Sheet, FullPath, FullSheetName);
    Result.openDialog.add(Times.openDialogMs);
    Result.loads.add(Times.loadMs);
  }
  return Result;
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  if (ArgumentCount < 5) {
    std::fprintf(stderr,
                 "usage: speed_driver SHEET_EXE BARE_DIALOG_EXE FULL_CHAR BLANK_CHAR [RUNS "
                 "[SLOW_DISK_SHEET_EXE [LARGE_CHAR SMALL_CHAR [SCREENFUL_CHAR]]]]\n");
    return 2;
  }
  const std::string SheetExe = Arguments[1];
  const std::string BareExe = Arguments[2];
  const std::string FullPath = Arguments[3];
  const std::string BlankPath = Arguments[4];
  const int Runs = ArgumentCount > 5 ? std::max(1, std::atoi(Arguments[5])) : 20;
  // Each measured sheet is ended hard; one that left a copy would make the
  // next start with a box.
  onscreen::clearRecoveryFolder();
  const std::string SheetTemplate = std::to_string(IDD_SHEET);

  // Alternating runs share out whatever else the machine is doing.
  Figures Empty, Template, Sheet;
  for (int Run = 0; moreRounds(Run, Runs, {{Sheet, Template, Goal.startUpRatio}}); ++Run) {
    Empty.add(timeStartUp(BareExe, ""));
    Template.add(timeStartUp(BareExe, SheetTemplate));
    Sheet.add(timeStartUp(SheetExe, ""));
  }
  std::printf("Start-up, from process start until shown and settled:\n");
  reportTimes("empty dialog of the sheet's size", Empty);
  reportTimes("floor: the sheet's template, no program", Template);
  reportTimes("the sheet", Sheet);
  reportRatio("ratio of the medians, sheet to floor", Sheet, Template, Goal.startUpRatio);

  const Answers Program = timeAnswers(SheetExe, BareExe, Runs, FullPath, BlankPath);
  if (!Program.started) {
    std::printf("a program did not start or answer\n");
    return 2;
  }
  const struct {
    const char* what;
    const Figures& floor;
    const Figures& sheet;
  } Clicks[] = {{"Strength, which Speed follows", Program.floorClicks, Program.clicks},
                {"Intelligence, which nothing follows", Program.floorPlainClicks, Program.plainClicks}};
  for (const auto& Click : Clicks) {
    std::printf("Click on a dot (fifth and third of %s, in turn), until settled:\n", Click.what);
    reportTimes("floor: the sheet's template, no program", Click.floor);
    reportTimes("the sheet", Click.sheet);
    reportRatio("ratio of the medians, sheet to floor", Click.sheet, Click.floor, Goal.clickRatio);
  }
  std::printf("Keystroke in the Name edit box, until settled:\n");
  reportTimes("floor: the sheet's template, no program", Program.floorKeys);
  reportAnswer("the sheet", Program.keys, Goal.keyMs);
  std::printf("Load of a full character with 1,000 rotes into a blank sheet:\n");
  reportTimes("Open button until the Open dialog is gone", Program.openDialog);
  reportAnswer("from then until the sheet is settled", Program.loads, Goal.loadMs);
  if (ArgumentCount > 6) {
    // The same program on a disk that takes 300 ms to flush each file.
    const int Seconds = 10;
    std::printf("Keystroke every 100 ms for %d s, the recovery copy written every 2 s:\n", Seconds);
    reportTimes("on this disk", timeKeysAroundCopies(SheetExe, Seconds));
    reportAnswer("on a disk that takes 300 ms to flush", timeKeysAroundCopies(Arguments[6], Seconds),
                 Goal.keyMs);
  }
  // The large character against the small one, then against the screenful.
  for (int Other = 8; Other < ArgumentCount && Other <= 9; ++Other) {
    const Growth Costs = timeGrowth(SheetExe, Runs, Arguments[7], Arguments[Other]);
    onscreen::clearRecoveryFolder();
    if (!Costs.started) {
      std::printf("a sheet with the large or the other character did not start or answer\n");
      return 2;
    }
    const bool Screenful = Other == 9;
    std::printf("With 1,000 rotes and 10,000 ledger entries, against %s, until settled:\n",
                Screenful ? "no rotes and 20 entries" : "neither");
    const struct {
      const char* what;
      const Figures& small;
      const Figures& large;
    } Rows[] = {{"click on a dot", Costs.smallClicks, Costs.largeClicks},
                {"Experience window opened, first in the program", Costs.smallFirstOpens, Costs.largeFirstOpens},
                {"Experience window opened again", Costs.smallOpens, Costs.largeOpens},
                {"Experience window activated", Costs.smallActivations, Costs.largeActivations}};
    for (const auto& Row : Rows) {
      std::printf("  %s:\n", Row.what);
      reportTimes(Screenful ? "no rotes and 20 entries" : "neither", Row.small);
      reportTimes("1,000 rotes and 10,000 ledger entries", Row.large);
      reportRatio("ratio of the medians", Row.large, Row.small, Goal.growthRatio);
    }
  }
  return Status;
}
