// A stand-in for OpenRPG, for the tests only: it opens OpenRPG's main windows,
// and windows that merely look like them, each holding a chat input as an
// EDIT control three windows below the main window.
//
// Command line (kept stable; other tests rely on it):
//
//   openrpg_standin.exe WINDOW... [--hang]
//
// Each WINDOW option opens one top-level window, in the order given:
//   --v163[=TITLE]    class "wxWindowClass", title "OpenRPG v1.6.3" (or TITLE),
//                     chat input id -226
//   --v163-no-chat    class "wxWindowClass", title "OpenRPG v1.6.3", no -226
//                     control (its input has id 65310, -226 as 16 unsigned bits)
//   --plus[=TITLE]    class "wxWindowClassNR", title "OpenRPG+ 1.8.0" (or
//                     TITLE), chat input id -230
//   --decoy-no-plus   class "wxWindowClassNR", title "OpenRPG", input id -230
//   --decoy-case      class "wxWindowClassNR", title "openrpg+ 1.8.0", input -230
//   --decoy-class     class "wxWindowClass", title "OpenRPG+ 1.8.0", input -230
//   --hang            once every window exists, stop answering messages
//
// When every window exists it opens a hidden top-level window of class
// "OpenRpgStandinReady" titled with its process id in decimal; wait for that
// with FindWindowA. It ends when any main window is closed (WM_CLOSE), and
// exits with 2 on an unknown option.
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr LONG ChatInput163Id = -226;
constexpr LONG ChatInputPlusId = -230;
// The id a careless reader of 16-bit ids would take for -226.
constexpr LONG Unsigned163Id = 65310;

struct MainWindow {
  const char* className;
  std::string title;
  LONG chatInputId;
};

LRESULT CALLBACK windowProc(HWND Window, UINT Message, WPARAM First, LPARAM Second) {
  if (Message == WM_DESTROY && !(GetWindowLongA(Window, GWL_STYLE) & WS_CHILD)) {
    PostQuitMessage(0);
  }
  return DefWindowProcA(Window, Message, First, Second);
}

void registerClass(const char* Name) {
  WNDCLASSA Class = {};
  Class.lpfnWndProc = windowProc;
  Class.hInstance = GetModuleHandleA(nullptr);
  Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  Class.lpszClassName = Name;
  RegisterClassA(&Class);
}

HWND child(const char* ClassName, const char* Text, DWORD Style, HWND Parent, LONG Id,
           int X, int Y, int Width, int Height) {
  return CreateWindowExA(0, ClassName, Text, WS_CHILD | WS_VISIBLE | Style, X, Y, Width,
                         Height, Parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(Id)),
                         GetModuleHandleA(nullptr), nullptr);
}

// Main window, then a frame panel holding the chat log and an input panel,
// which holds a Send button and the chat input, as OpenRPG nests them.
void openMainWindow(const MainWindow& Main, int Index) {
  HWND Frame = CreateWindowExA(0, Main.className, Main.title.c_str(), WS_OVERLAPPEDWINDOW,
                               40 + 30 * Index, 40 + 30 * Index, 480, 320, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  HWND Panel = child("wxWindowClassNR", "", 0, Frame, 100, 0, 0, 470, 290);
  child("EDIT", "", ES_MULTILINE | ES_READONLY | WS_BORDER, Panel, 101, 5, 5, 455, 240);
  HWND InputPanel = child("wxWindowClassNR", "", 0, Panel, 102, 5, 250, 455, 30);
  child("BUTTON", "Send", BS_PUSHBUTTON, InputPanel, 103, 395, 2, 60, 24);
  child("EDIT", "", ES_AUTOHSCROLL | WS_BORDER, InputPanel, Main.chatInputId, 0, 2, 390, 24);
  ShowWindow(Frame, SW_SHOWNOACTIVATE);
}

// Reads "--name" as the default title and "--name=TITLE" as TITLE.
bool parseTitled(const std::string& Argument, const std::string& Name, const char* Default,
                 std::string& Title) {
  if (Argument == Name) {
    Title = Default;
    return true;
  }
  if (Argument.compare(0, Name.size() + 1, Name + "=") != 0) return false;
  Title = Argument.substr(Name.size() + 1);
  return true;
}

bool parseWindow(const std::string& Argument, MainWindow& Main) {
  std::string Title;
  if (parseTitled(Argument, "--v163", "OpenRPG v1.6.3", Title)) {
    Main = {"wxWindowClass", Title, ChatInput163Id};
  } else if (Argument == "--v163-no-chat") {
    Main = {"wxWindowClass", "OpenRPG v1.6.3", Unsigned163Id};
  } else if (parseTitled(Argument, "--plus", "OpenRPG+ 1.8.0", Title)) {
    Main = {"wxWindowClassNR", Title, ChatInputPlusId};
  } else if (Argument == "--decoy-no-plus") {
    Main = {"wxWindowClassNR", "OpenRPG", ChatInputPlusId};
  } else if (Argument == "--decoy-case") {
    Main = {"wxWindowClassNR", "openrpg+ 1.8.0", ChatInputPlusId};
  } else if (Argument == "--decoy-class") {
    Main = {"wxWindowClass", "OpenRPG+ 1.8.0", ChatInputPlusId};
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int ArgumentCount, char** Arguments) {
  std::vector<MainWindow> Windows;
  bool Hang = false;
  for (int Index = 1; Index < ArgumentCount; ++Index) {
    const std::string Argument = Arguments[Index];
    MainWindow Main;
    if (Argument == "--hang") {
      Hang = true;
    } else if (parseWindow(Argument, Main)) {
      Windows.push_back(Main);
    } else {
      return 2;
    }
  }

  registerClass("wxWindowClass");
  registerClass("wxWindowClassNR");
  registerClass("OpenRpgStandinReady");
  for (size_t Index = 0; Index < Windows.size(); ++Index) {
    openMainWindow(Windows[Index], static_cast<int>(Index));
  }
  CreateWindowExA(0, "OpenRpgStandinReady", std::to_string(GetCurrentProcessId()).c_str(), 0,
                  0, 0, 0, 0, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);

  if (Hang) Sleep(INFINITE);
  MSG Message;
  while (GetMessageA(&Message, nullptr, 0, 0) > 0) {
    TranslateMessage(&Message);
    DispatchMessageA(&Message);
  }
  return 0;
}
