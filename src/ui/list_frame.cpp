#include "ui/list_frame.h"

#include "platform/library_entry_win32.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

// The theme's functions, from its library once a frame is first drawn: the
// system loads it for its own windows, but an import would load it before
// the program's first line runs.
struct Theming {
  decltype(&OpenThemeData) open = nullptr;
  decltype(&CloseThemeData) close = nullptr;
  decltype(&DrawThemeBackground) drawPart = nullptr;
  decltype(&GetThemePartSize) partSize = nullptr;
  decltype(&GetThemeMargins) margins = nullptr;
  decltype(&GetCurrentThemeName) currentName = nullptr;
  bool ready = false;
};

const Theming& theming() {
  static const Theming Loaded = [] {
    Theming Found;
    Found.open = platform::libraryEntry<decltype(&OpenThemeData)>("uxtheme.dll", "OpenThemeData");
    Found.close = platform::libraryEntry<decltype(&CloseThemeData)>("uxtheme.dll", "CloseThemeData");
    Found.drawPart = platform::libraryEntry<decltype(&DrawThemeBackground)>("uxtheme.dll", "DrawThemeBackground");
    Found.partSize = platform::libraryEntry<decltype(&GetThemePartSize)>("uxtheme.dll", "GetThemePartSize");
    Found.margins = platform::libraryEntry<decltype(&GetThemeMargins)>("uxtheme.dll", "GetThemeMargins");
    Found.currentName = platform::libraryEntry<decltype(&GetCurrentThemeName)>("uxtheme.dll", "GetCurrentThemeName");
    Found.ready = Found.open && Found.close && Found.drawPart && Found.partSize && Found.margins && Found.currentName;
    return Found;
  }();
  return Loaded;
}

// The theme in use, by its file, colours and size: pictures drawn with
// another are stale.
std::wstring themeInUse() {
  WCHAR File[MAX_PATH] = {}, Colours[MAX_PATH] = {}, Size[MAX_PATH] = {};
  theming().currentName(File, MAX_PATH, Colours, MAX_PATH, Size, MAX_PATH);
  return std::wstring(File) + L'\n' + Colours + L'\n' + Size;
}

// Each arrow button as the theme drew it, by state and size. Under Wine an
// arrow is drawn in nine pieces, each through masks of its own: 1.4 ms, most
// of what a list with a scroll bar adds to the opening of its window.
class ArrowPictures {
 public:
  ArrowPictures() = default;
  ArrowPictures(const ArrowPictures&) = delete;
  ArrowPictures& operator=(const ArrowPictures&) = delete;
  ~ArrowPictures() { forget(); }

  // Once for each frame, or for the drawing ahead, before anything of the
  // theme is drawn; the pictures are the caller's until Using ends. Wine's
  // theme keeps one bitmap of each part, which one drawing at a time can
  // use.
  std::unique_lock<std::mutex> use() {
    std::unique_lock<std::mutex> Using(inUse);
    std::wstring Now = themeInUse();
    if (Now != theme) {
      forget();
      theme = std::move(Now);
    }
    return Using;
  }

  // While used.
  void draw(HTHEME Theme, HDC Surface, int State, const RECT& Place) {
    const LONG Width = Place.right - Place.left, Height = Place.bottom - Place.top;
    const auto Kept = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& One) {
      return One.state == State && One.width == Width && One.height == Height;
    });
    HDC Memory = CreateCompatibleDC(Surface);
    HBITMAP Bitmap = Kept != pictures.end() ? Kept->bitmap : CreateCompatibleBitmap(Surface, Width, Height);
    const HGDIOBJ Before = SelectObject(Memory, Bitmap);
    if (Kept == pictures.end()) {
      const RECT Whole = {0, 0, Width, Height};
      // The track behind it, where a theme's button leaves pixels clear.
      theming().drawPart(Theme, Memory, SBP_LOWERTRACKVERT, SCRBS_NORMAL, &Whole, nullptr);
      theming().drawPart(Theme, Memory, SBP_ARROWBTN, State, &Whole, nullptr);
      pictures.push_back({State, Width, Height, Bitmap});
    }
    BitBlt(Surface, Place.left, Place.top, Width, Height, Memory, 0, 0, SRCCOPY);
    SelectObject(Memory, Before);
    DeleteDC(Memory);
  }

 private:
  struct Picture {
    int state;
    LONG width, height;
    HBITMAP bitmap;
  };

  void forget() {
    for (const Picture& One : pictures) DeleteObject(One.bitmap);
    pictures.clear();
  }

  std::mutex inUse;
  std::wstring theme;
  std::vector<Picture> pictures;
};

// For the program's life: each window of the list is opened afresh.
ArrowPictures arrowPictures;

// A part's state from its normal one; the states of every scroll bar part
// come in the order normal, hot, pressed, disabled.
int stateOf(int Normal, bool Disabled, DWORD Shown) {
  if (Disabled) return Normal + 3;
  return Shown & STATE_SYSTEM_PRESSED ? Normal + 2 : Normal;
}

void drawPart(HTHEME Theme, HDC Surface, int Part, int State, LONG Left, LONG Top, LONG Right, LONG Bottom) {
  const RECT Place = {Left, Top, Right, Bottom};
  theming().drawPart(Theme, Surface, Part, State, &Place, nullptr);
}

// The parts as the system lays them out: an arrow at each end, the thumb
// where the bar says, the track above and below it.
void drawBar(HTHEME Theme, HDC Surface, const SCROLLBARINFO& Bar, bool Disabled) {
  const RECT& Whole = Bar.rcScrollBar;
  const LONG Arrow = std::min<LONG>(GetSystemMetrics(SM_CYVSCROLL), (Whole.bottom - Whole.top) / 2);
  const auto Using = arrowPictures.use();
  arrowPictures.draw(Theme, Surface, stateOf(ABS_UPNORMAL, Disabled, Bar.rgstate[1]),
                     {Whole.left, Whole.top, Whole.right, Whole.top + Arrow});
  arrowPictures.draw(Theme, Surface, stateOf(ABS_DOWNNORMAL, Disabled, Bar.rgstate[5]),
                     {Whole.left, Whole.bottom - Arrow, Whole.right, Whole.bottom});
  const LONG ThumbTop = Whole.top + Bar.xyThumbTop, ThumbBottom = Whole.top + Bar.xyThumbBottom;
  const bool Thumb = ThumbBottom > ThumbTop;
  if (Thumb) {
    if (ThumbTop > Whole.top + Arrow)
      drawPart(Theme, Surface, SBP_UPPERTRACKVERT, stateOf(SCRBS_NORMAL, Disabled, Bar.rgstate[2]), Whole.left,
               Whole.top + Arrow, Whole.right, ThumbTop);
    const int State = stateOf(SCRBS_NORMAL, Disabled, Bar.rgstate[3]);
    RECT Place = {Whole.left, ThumbTop, Whole.right, ThumbBottom};
    theming().drawPart(Theme, Surface, SBP_THUMBBTNVERT, State, &Place, nullptr);
    // The gripper only where it fits inside the thumb's margins.
    SIZE Gripper = {};
    MARGINS Margins = {};
    if (SUCCEEDED(theming().partSize(Theme, Surface, SBP_GRIPPERVERT, State, nullptr, TS_DRAW, &Gripper)) &&
        SUCCEEDED(theming().margins(Theme, Surface, SBP_THUMBBTNVERT, State, TMT_CONTENTMARGINS, &Place, &Margins)) &&
        Gripper.cy <= ThumbBottom - ThumbTop - Margins.cyTopHeight - Margins.cyBottomHeight)
      theming().drawPart(Theme, Surface, SBP_GRIPPERVERT, State, &Place, nullptr);
  }
  const LONG LowerTop = Thumb ? ThumbBottom : Whole.top + Arrow;
  if (Whole.bottom - Arrow > LowerTop)
    drawPart(Theme, Surface, SBP_LOWERTRACKVERT, stateOf(SCRBS_NORMAL, Disabled, Bar.rgstate[4]), Whole.left,
             LowerTop, Whole.right, Whole.bottom - Arrow);
}

HTHEME openTheme() { return theming().ready ? theming().open(nullptr, VSCLASS_SCROLLBAR) : nullptr; }

}  // namespace

bool paintListFrame(HWND List) {
  const auto Style = static_cast<DWORD>(GetWindowLongPtrW(List, GWL_STYLE));
  const auto Extended = static_cast<DWORD>(GetWindowLongPtrW(List, GWL_EXSTYLE));
  if ((Style & (WS_VSCROLL | WS_HSCROLL | WS_BORDER)) != WS_VSCROLL || !(Extended & WS_EX_CLIENTEDGE)) return false;
  const HTHEME Theme = openTheme();
  if (!Theme) return false;
  SCROLLBARINFO Bar = {};
  Bar.cbSize = sizeof Bar;
  RECT Window = {};
  GetWindowRect(List, &Window);
  GetScrollBarInfo(List, OBJID_VSCROLL, &Bar);
  OffsetRect(&Bar.rcScrollBar, -Window.left, -Window.top);
  HDC Surface = GetWindowDC(List);
  RECT Edge = {0, 0, Window.right - Window.left, Window.bottom - Window.top};
  DrawEdge(Surface, &Edge, EDGE_SUNKEN, BF_RECT);
  drawBar(Theme, Surface, Bar, !IsWindowEnabled(List));
  ReleaseDC(List, Surface);
  theming().close(Theme);
  return true;
}

void drawListFrameAhead(HDC Surface) {
  const HTHEME Theme = openTheme();
  if (!Theme) return;
  const RECT Arrow = {0, 0, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYVSCROLL)};
  {
    const auto Using = arrowPictures.use();
    arrowPictures.draw(Theme, Surface, ABS_UPNORMAL, Arrow);
    arrowPictures.draw(Theme, Surface, ABS_DOWNNORMAL, Arrow);
    // The theme reads each part's bitmap at its first drawing.
    for (const int Part : {SBP_UPPERTRACKVERT, SBP_THUMBBTNVERT, SBP_GRIPPERVERT})
      theming().drawPart(Theme, Surface, Part, SCRBS_NORMAL, &Arrow, nullptr);
  }
  theming().close(Theme);
}
