// The chat bridge against stand-in OpenRPG processes on the same desktop:
// which chat input the search settles on, and where a Cast ends up.
#include "bridge/chat_bridge.h"
#include "support/windows_on_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int WaitBoundMs = 10000;

bool waitUntil(const std::function<bool()>& Condition) {
  return onscreen::waitUntil(Condition, WaitBoundMs);
}

using onscreen::className;
using onscreen::caption;

// The text of another program's edit control, asked of that program.
std::string editText(HWND Edit) {
  char Buffer[1024] = {};
  DWORD_PTR Length = 0;
  SendMessageTimeoutA(Edit, WM_GETTEXT, sizeof Buffer, reinterpret_cast<LPARAM>(Buffer),
                      SMTO_ABORTIFHUNG, WaitBoundMs, &Length);
  return std::string(Buffer, Length);
}

// One stand-in OpenRPG process with the given window options.
class Standin {
 public:
  explicit Standin(const std::vector<std::string>& Options) {
    std::string CommandLine = "\"" OPENRPG_STANDIN_EXE "\"";
    for (const std::string& Option : Options) CommandLine += " \"" + Option + "\"";
    STARTUPINFOA Startup = {};
    Startup.cb = sizeof Startup;
    PROCESS_INFORMATION Info = {};
    if (!CreateProcessA(OPENRPG_STANDIN_EXE, CommandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, nullptr, &Startup, &Info)) {
      return;
    }
    CloseHandle(Info.hThread);
    process = Info.hProcess;
    const std::string Ready = std::to_string(Info.dwProcessId);
    waitUntil([&] {
      readyWindow = FindWindowA("OpenRpgStandinReady", Ready.c_str());
      return readyWindow != nullptr || WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    });
  }

  ~Standin() {
    if (!process) return;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, WaitBoundMs);
    CloseHandle(process);
    waitUntil([&] { return !IsWindow(readyWindow); });
  }

  Standin(const Standin&) = delete;
  Standin& operator=(const Standin&) = delete;

  bool ready() const { return readyWindow != nullptr; }

  // Once its windows are up, painted and it has gone on to wait for input.
  bool idle() const { return WaitForInputIdle(process, WaitBoundMs) == 0; }

  // Closes the stand-in the way a user closes OpenRPG: through a main window.
  bool close(HWND MainWindow) const {
    PostMessageA(MainWindow, WM_CLOSE, 0, 0);
    return WaitForSingleObject(process, WaitBoundMs) == WAIT_OBJECT_0 &&
           waitUntil([&] { return !IsWindow(MainWindow); });
  }

 private:
  HANDLE process = nullptr;
  HWND readyWindow = nullptr;
};

// What is on the clipboard as CF_TEXT: the whole block, and its owner.
struct ClipboardText {
  std::string bytes;
  HWND owner;
};

std::optional<ClipboardText> readClipboard() {
  if (!waitUntil([] { return OpenClipboard(nullptr) != 0; })) return std::nullopt;
  std::optional<ClipboardText> Result;
  if (HANDLE Block = GetClipboardData(CF_TEXT)) {
    if (const char* Bytes = static_cast<const char*>(GlobalLock(Block))) {
      Result = ClipboardText{std::string(Bytes, GlobalSize(Block)), GetClipboardOwner()};
      GlobalUnlock(Block);
    }
  }
  CloseClipboard();
  return Result;
}

void writeClipboard(HWND Owner, const std::string& Text) {
  ASSERT_TRUE(waitUntil([&] { return OpenClipboard(Owner) != 0; }));
  EmptyClipboard();
  HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
  std::memcpy(GlobalLock(Block), Text.c_str(), Text.size() + 1);
  GlobalUnlock(Block);
  SetClipboardData(CF_TEXT, Block);
  CloseClipboard();
}

std::string withZero(const std::string& Text) { return Text + '\0'; }

const std::string Ward = "Ward(2) Intelligence(3)+Occult(-3)+Forces(2) [2d10.open(10).vs(8)]";

// Two windows of this program: one plays the Rotes window, the other some
// other program that held the clipboard before the Cast.
class ChatBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    rotesWindow = CreateWindowExA(0, "STATIC", "Rotes", 0, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    otherWindow = CreateWindowExA(0, "STATIC", "Other", 0, 0, 0, 10, 10, nullptr, nullptr,
                                  nullptr, nullptr);
    ASSERT_TRUE(rotesWindow && otherWindow);
    writeClipboard(otherWindow, "earlier text");
  }

  void TearDown() override {
    DestroyWindow(rotesWindow);
    DestroyWindow(otherWindow);
  }

  // Casts and answers how long the Cast took, in milliseconds.
  long long castTimed(HWND ChatInput, const std::string& SpellString) const {
    const auto Start = std::chrono::steady_clock::now();
    deliverSpellString(rotesWindow, ChatInput, SpellString);
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - Start)
        .count();
  }

  void expectOnClipboard(const std::string& SpellString) const {
    const std::optional<ClipboardText> Clipboard = readClipboard();
    ASSERT_TRUE(Clipboard);
    EXPECT_EQ(Clipboard->bytes, withZero(SpellString));
    EXPECT_EQ(Clipboard->owner, rotesWindow);
  }

  void expectClipboardUntouched() const {
    const std::optional<ClipboardText> Clipboard = readClipboard();
    ASSERT_TRUE(Clipboard);
    EXPECT_EQ(Clipboard->bytes, withZero("earlier text"));
    EXPECT_EQ(Clipboard->owner, otherWindow);
  }

  HWND rotesWindow = nullptr;
  HWND otherWindow = nullptr;
};

// Where the search should land: the main window above the chat input, and
// the chat input's id; a null class means no chat input at all.
struct Expected {
  const char* mainClass;
  const char* mainTitle;
  LONG id;
};

constexpr Expected None = {nullptr, nullptr, 0};
constexpr Expected V163 = {"wxWindowClass", "OpenRPG v1.6.3", -226};
constexpr Expected Plus = {"wxWindowClassNR", "OpenRPG+ 1.8.0", -230};

struct SearchCase {
  std::vector<std::string> options;
  Expected expected;
};

// The chat input a search settles on; null when there is none.
HWND searchedChatInput() {
  platform::Window Found = nullptr;
  findChatInput(Found);
  return static_cast<HWND>(Found);
}

void expectFound(platform::Window Found, const Expected& Want, const std::string& Options) {
  const HWND ChatInput = static_cast<HWND>(Found);
  if (!Want.mainClass) {
    EXPECT_EQ(ChatInput, nullptr) << Options;
    return;
  }
  ASSERT_NE(ChatInput, nullptr) << Options;
  const HWND Main = GetAncestor(ChatInput, GA_ROOT);
  EXPECT_EQ(className(ChatInput), "Edit") << Options;
  EXPECT_EQ(GetWindowLongA(ChatInput, GWL_ID), Want.id) << Options;
  EXPECT_EQ(className(Main), Want.mainClass) << Options;
  EXPECT_EQ(caption(Main), Want.mainTitle) << Options;
}

TEST_F(ChatBridge, SearchFindsTheChatInputOfTheRightWindowOnly) {
  const SearchCase Cases[] = {
      {{}, None},
      {{"--v163"}, V163},
      {{"--plus"}, Plus},
      {{"--plus=OpenRPG+"}, {"wxWindowClassNR", "OpenRPG+", -230}},
      {{"--plus=OpenRPG+Game night"}, {"wxWindowClassNR", "OpenRPG+Game night", -230}},
      // The window system compares the 1.6.3 class and title without case.
      {{"--v163=openrpg V1.6.3"}, {"wxWindowClass", "openrpg V1.6.3", -226}},
      {{"--v163=OpenRPG v1.6.3 beta"}, None},
      {{"--v163=OpenRPG v1.6"}, None},
      {{"--decoy-no-plus"}, None},
      {{"--decoy-case"}, None},
      {{"--decoy-class"}, None},
      {{"--plus=OpenRPG +"}, None},
      {{"--plus= OpenRPG+"}, None},
      {{"--decoy-no-plus", "--decoy-case", "--decoy-class", "--plus"}, Plus},
      // 1.6.3 goes first, and once its window is there OpenRPG+ is not looked for.
      {{"--plus", "--v163"}, V163},
      {{"--v163", "--plus"}, V163},
      {{"--v163-no-chat"}, None},
      {{"--plus", "--v163-no-chat"}, None},
      // The search reads nothing that a hung OpenRPG must answer.
      {{"--v163", "--hang"}, V163},
      {{"--decoy-case", "--plus", "--hang"}, Plus},
  };
  for (const SearchCase& Case : Cases) {
    std::string Options;
    for (const std::string& Option : Case.options) Options += Option + " ";
    Standin Peer(Case.options);
    ASSERT_TRUE(Peer.ready()) << Options;
    const HWND ChatInput = searchedChatInput();
    expectFound(ChatInput, Case.expected, Options);
  }
}

BOOL CALLBACK collectPlusWindow(HWND Window, LPARAM Windows) {
  if (className(Window) == "wxWindowClassNR")
    reinterpret_cast<std::vector<HWND>*>(Windows)->push_back(Window);
  return TRUE;
}

// The OpenRPG+ windows in the order the system enumerates them.
std::vector<HWND> plusWindowsInOrder() {
  std::vector<HWND> Windows;
  EnumWindows(collectPlusWindow, reinterpret_cast<LPARAM>(&Windows));
  return Windows;
}

std::string titles(const std::vector<HWND>& Windows) {
  std::string Titles;
  for (HWND Window : Windows) Titles += "\"" + caption(Window) + "\" ";
  return Titles;
}

// A newly started program's windows can still change places in the walk
// while it takes in what the window system tells it of them (Wine 10): the
// order counts once the program has gone idle and the order has held a while.
std::vector<HWND> settledPlusWindows() {
  constexpr ULONGLONG SteadyMs = 250;
  std::vector<HWND> Order = plusWindowsInOrder();
  ULONGLONG Since = GetTickCount64();
  waitUntil([&] {
    std::vector<HWND> Now = plusWindowsInOrder();
    if (Now != Order) {
      Order = Now;
      Since = GetTickCount64();
    }
    return GetTickCount64() - Since >= SteadyMs;
  });
  return Order;
}

TEST_F(ChatBridge, TheFirstEnumeratedOpenRpgPlusWins) {
  const std::vector<std::vector<std::string>> Orders = {
      {"--plus=OpenRPG+ one", "--plus=OpenRPG+ two"},
      {"--plus=OpenRPG+ two", "--plus=OpenRPG+ one"},
  };
  for (const auto& Options : Orders) {
    Standin Peer(Options);
    ASSERT_TRUE(Peer.ready());
    ASSERT_TRUE(Peer.idle());
    const std::vector<HWND> Settled = settledPlusWindows();
    ASSERT_EQ(Settled.size(), 2u) << titles(Settled);
    const HWND ChatInput = searchedChatInput();
    ASSERT_NE(ChatInput, nullptr);
    const HWND Found = GetAncestor(ChatInput, GA_ROOT);
    // Held against the order as it stands after the search, which the
    // search's own walk saw too once the windows had settled.
    const std::vector<HWND> After = plusWindowsInOrder();
    ASSERT_EQ(After.size(), 2u) << titles(After);
    EXPECT_EQ(Found, After.front()) << "found \"" << caption(Found) << "\"; walk after the search "
                                    << titles(After) << "; settled " << titles(Settled);
  }
}

// The window tests on windows of this program, where each detail can be set.
TEST(ChatBridgeMatch, OpenRpgPlusWindowByExactClassAndTitlePrefix) {
  for (const char* Class : {"wxWindowClassNR", "wxWindowClassNRx"}) {
    WNDCLASSA Registered = {};
    Registered.lpfnWndProc = DefWindowProcA;
    Registered.hInstance = GetModuleHandleA(nullptr);
    Registered.lpszClassName = Class;
    RegisterClassA(&Registered);
  }
  struct MatchCase {
    const char* windowClass;
    const char* title;
    bool matches;
  };
  const MatchCase Cases[] = {
      {"wxWindowClassNR", "OpenRPG+", true},
      {"wxWindowClassNR", "OpenRPG+ 1.8.0", true},
      {"wxWindowClassNR", "OpenRPG++", true},
      {"wxWindowClassNR", "OpenRPG", false},
      {"wxWindowClassNR", "OpenRPG 1.8.0", false},
      {"wxWindowClassNR", "openrpg+ 1.8.0", false},
      {"wxWindowClassNR", "OPENRPG+", false},
      {"wxWindowClassNR", " OpenRPG+", false},
      {"wxWindowClassNR", "OpenRPG-", false},
      {"wxWindowClassNR", "", false},
      {"wxWindowClassNRx", "OpenRPG+", false},
      {"STATIC", "OpenRPG+", false},
  };
  for (const MatchCase& Case : Cases) {
    const HWND Window = CreateWindowExA(0, Case.windowClass, Case.title, 0, 0, 0, 10, 10,
                                        nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(Window, nullptr) << Case.windowClass;
    EXPECT_EQ(matchOpenRpgPlusWindow(Window), Case.matches) << Case.windowClass << " " << Case.title;
    DestroyWindow(Window);
  }
}

TEST(ChatBridgeMatch, ChatInputsBySignedControlId) {
  const HWND Parent = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr,
                                      nullptr, nullptr);
  ASSERT_NE(Parent, nullptr);
  struct IdCase {
    LONG id;
    bool is163;
    bool isPlus;
  };
  const IdCase Cases[] = {
      {-226, true, false}, {-230, false, true}, {65310, false, false},
      {65306, false, false}, {226, false, false}, {230, false, false}, {0, false, false},
  };
  for (const IdCase& Case : Cases) {
    const HWND Input = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 10, 10, Parent,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(Case.id)),
                                       nullptr, nullptr);
    ASSERT_NE(Input, nullptr);
    EXPECT_EQ(matchChatInput163(Input), Case.is163) << Case.id;
    EXPECT_EQ(matchChatInputPlus(Input), Case.isPlus) << Case.id;
    DestroyWindow(Input);
  }
  DestroyWindow(Parent);
}

TEST_F(ChatBridge, CastReplacesTheChatLineAndLeavesTheClipboardAlone) {
  for (const char* Option : {"--v163", "--plus"}) {
    Standin Peer({Option});
    ASSERT_TRUE(Peer.ready()) << Option;
    const HWND ChatInput = searchedChatInput();
    ASSERT_NE(ChatInput, nullptr) << Option;
    SendMessageA(ChatInput, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("half a sentence"));
    deliverSpellString(rotesWindow, ChatInput, Ward);
    EXPECT_EQ(editText(ChatInput), Ward) << Option;
    expectClipboardUntouched();
  }
}

TEST_F(ChatBridge, WithoutAChatInputTheClipboardHoldsExactlyTheExpression) {
  const std::string Texts[] = {
      Ward,
      "Ward(1) Gnosis(3)+Prime(0) [3d10.open(10).vs(8)]",
      "Fl\xe9" "che(1) Wits(0)+Science(-3)+Mind(0) [1d10.open(10).vs(8)]",
      std::string(600, 'x') + "(1) Gnosis(0)+Time(0) [1d10.open(10).vs(8)]",
  };
  for (const std::string& Text : Texts) {
    const long long Ms = castTimed(nullptr, Text);
    expectOnClipboard(Text);
    EXPECT_LT(Ms, ChatSendBoundMs);
  }
}

TEST_F(ChatBridge, AClipboardHeldOpenForAMomentStillTakesTheCast) {
  HANDLE Opened = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(Opened, nullptr);
  // The clipboard is held per thread, as another program would hold it.
  std::thread Holder([Opened] {
    if (!OpenClipboard(nullptr)) return;
    SetEvent(Opened);
    Sleep(150);
    CloseClipboard();
  });
  const bool Held = WaitForSingleObject(Opened, WaitBoundMs) == WAIT_OBJECT_0;
  if (Held) deliverSpellString(rotesWindow, nullptr, Ward);
  Holder.join();
  CloseHandle(Opened);
  ASSERT_TRUE(Held);
  expectOnClipboard(Ward);
}

TEST_F(ChatBridge, A163WindowWithoutChatInputCastsToTheClipboardWhileOpenRpgPlusRuns) {
  Standin Peer({"--v163-no-chat", "--plus"});
  ASSERT_TRUE(Peer.ready());
  const HWND ChatInput = searchedChatInput();
  ASSERT_EQ(ChatInput, nullptr);
  deliverSpellString(rotesWindow, ChatInput, Ward);
  expectOnClipboard(Ward);

  const HWND PlusWindow = FindWindowA("wxWindowClassNR", "OpenRPG+ 1.8.0");
  ASSERT_NE(PlusWindow, nullptr);
  const std::vector<platform::Window> Children = platform::childWindows(PlusWindow);
  const auto PlusInput = std::find_if(Children.begin(), Children.end(), matchChatInputPlus);
  ASSERT_NE(PlusInput, Children.end());
  EXPECT_EQ(editText(static_cast<HWND>(*PlusInput)), "");
}

TEST_F(ChatBridge, OpenRpgClosedAfterTheSearchCastsToTheClipboard) {
  Standin Peer({"--v163"});
  ASSERT_TRUE(Peer.ready());
  const HWND ChatInput = searchedChatInput();
  ASSERT_NE(ChatInput, nullptr);
  ASSERT_TRUE(Peer.close(GetAncestor(ChatInput, GA_ROOT)));

  const long long Ms = castTimed(ChatInput, Ward);
  expectOnClipboard(Ward);
  EXPECT_LT(Ms, ChatSendBoundMs);
  std::printf("Cast to a closed OpenRPG returned after %lld ms\n", Ms);
}

TEST_F(ChatBridge, BeforeACastALiveChatInputIsKeptAndAMissingOrDeadOneLookedForAgain) {
  platform::Window ChatInput = nullptr;
  renewChatInput(ChatInput);
  EXPECT_EQ(ChatInput, nullptr) << "no OpenRPG yet";

  Standin PlusPeer({"--plus"});
  ASSERT_TRUE(PlusPeer.ready());
  renewChatInput(ChatInput);
  expectFound(ChatInput, Plus, "started after the window opened");

  // A 1.6.3 would win a new search; the remembered OpenRPG+ is still there.
  Standin V163Peer({"--v163"});
  ASSERT_TRUE(V163Peer.ready());
  renewChatInput(ChatInput);
  expectFound(ChatInput, Plus, "remembered and alive");

  ASSERT_TRUE(PlusPeer.close(GetAncestor(static_cast<HWND>(ChatInput), GA_ROOT)));
  renewChatInput(ChatInput);
  expectFound(ChatInput, V163, "the remembered one closed");
}

TEST_F(ChatBridge, AHungOpenRpgCastsToTheClipboardWithinTheBound) {
  Standin Peer({"--plus", "--hang"});
  ASSERT_TRUE(Peer.ready());
  const HWND ChatInput = searchedChatInput();
  ASSERT_NE(ChatInput, nullptr);

  const long long Ms = castTimed(ChatInput, Ward);
  expectOnClipboard(Ward);
  // The bound, plus room for the clipboard and a busy machine.
  EXPECT_LT(Ms, ChatSendBoundMs + 1000);
  RecordProperty("cast_to_hung_peer_ms", static_cast<int>(Ms));
  std::printf("Cast to a hung OpenRPG returned after %lld ms (bound %u ms)\n", Ms,
              ChatSendBoundMs);
}

}  // namespace
