#include "ui/list_frame.h"

#include "platform/library_entry_win32.h"

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>
#include <tuple>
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

// A bar as shown: its size, where its thumb is and each part's state.
struct BarShape {
  LONG width = 0, height = 0, thumbTop = 0, thumbBottom = 0;
  std::array<DWORD, 5> states = {};
  bool disabled = false;
};

bool operator==(const BarShape& Left, const BarShape& Right) {
  return std::tie(Left.width, Left.height, Left.thumbTop, Left.thumbBottom, Left.states, Left.disabled) ==
         std::tie(Right.width, Right.height, Right.thumbTop, Right.thumbBottom, Right.states, Right.disabled);
}

BarShape shapeOf(const SCROLLBARINFO& Bar, bool Disabled) {
  BarShape Shape;
  Shape.width = Bar.rcScrollBar.right - Bar.rcScrollBar.left;
  Shape.height = Bar.rcScrollBar.bottom - Bar.rcScrollBar.top;
  Shape.thumbTop = Bar.xyThumbTop;
  Shape.thumbBottom = Bar.xyThumbBottom;
  std::copy(Bar.rgstate + 1, Bar.rgstate + 6, Shape.states.begin());
  Shape.disabled = Disabled;
  return Shape;
}

// What the theme drew of the frames: each arrow button by state and size,
// and the last bar whole. Under Wine an arrow is drawn in nine pieces, each
// through masks of its own: 1.4 ms, most of what a list with a scroll bar
// adds to the opening of its window. A window opened again shows its bar as
// it was.
class FramePictures {
 public:
  FramePictures() = default;
  FramePictures(const FramePictures&) = delete;
  FramePictures& operator=(const FramePictures&) = delete;
  ~FramePictures() { forget(); }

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
  void drawArrow(HTHEME Theme, HDC Surface, int State, const RECT& Place) {
    const LONG Width = Place.right - Place.left, Height = Place.bottom - Place.top;
    auto Kept = std::find_if(arrows.begin(), arrows.end(), [&](const Arrow& One) {
      return One.state == State && One.width == Width && One.height == Height;
    });
    if (Kept == arrows.end()) {
      HDC Memory = CreateCompatibleDC(Surface);
      const HGDIOBJ Before = SelectObject(Memory, CreateCompatibleBitmap(Surface, Width, Height));
      const RECT Whole = {0, 0, Width, Height};
      // The track behind it, where a theme's button leaves pixels clear.
      theming().drawPart(Theme, Memory, SBP_LOWERTRACKVERT, SCRBS_NORMAL, &Whole, nullptr);
      theming().drawPart(Theme, Memory, SBP_ARROWBTN, State, &Whole, nullptr);
      arrows.push_back({State, Width, Height, Memory, Before});
      Kept = arrows.end() - 1;
    }
    BitBlt(Surface, Place.left, Place.top, Width, Height, Kept->surface, 0, 0, SRCCOPY);
  }

  // While used: the surface that holds the last bar drawn, if its shape
  // was Shape.
  HDC keptBar(const BarShape& Shape) const {
    return barSurface && barShape.width > 0 && barShape == Shape ? barSurface : nullptr;
  }

  // While used: a surface like Surface for a bar of Shape, black as a new
  // one is, kept for the frames after.
  HDC newBar(HDC Surface, const BarShape& Shape) {
    if (!barSurface || barRoom.cx < Shape.width || barRoom.cy < Shape.height)
      makeBarRoom(Surface, {Shape.width, Shape.height});
    else
      PatBlt(barSurface, 0, 0, Shape.width, Shape.height, BLACKNESS);
    barShape = Shape;
    return barSurface;
  }

  // While used: room for any bar as tall as the screens, so that the first
  // bar drawn makes none, which took a fifth of a millisecond.
  void makeRoomAhead(HDC Surface) {
    if (!barSurface) makeBarRoom(Surface, {GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYVIRTUALSCREEN)});
  }

 private:
  void makeBarRoom(HDC Surface, SIZE Room) {
    forgetBar();
    barSurface = CreateCompatibleDC(Surface);
    barBefore = SelectObject(barSurface, CreateCompatibleBitmap(Surface, Room.cx, Room.cy));
    barRoom = Room;
    barShape = BarShape();
  }

  // Each picture stays in a surface of its own, which a frame copies from
  // without making one: that was a third of drawing a bar.
  struct Arrow {
    int state;
    LONG width, height;
    HDC surface;
    HGDIOBJ before;
  };

  static void forgetSurface(HDC Surface, HGDIOBJ Before) {
    DeleteObject(SelectObject(Surface, Before));
    DeleteDC(Surface);
  }

  void forgetBar() {
    if (!barSurface) return;
    forgetSurface(barSurface, barBefore);
    barSurface = nullptr;
  }

  void forget() {
    for (const Arrow& One : arrows) forgetSurface(One.surface, One.before);
    arrows.clear();
    forgetBar();
  }

  std::mutex inUse;
  std::wstring theme;
  std::vector<Arrow> arrows;
  HDC barSurface = nullptr;
  HGDIOBJ barBefore = nullptr;
  SIZE barRoom = {};
  // What the surface holds; no bar while its width is 0.
  BarShape barShape;
};

// For the program's life: each window of the list is opened afresh.
FramePictures framePictures;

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
// where the bar says, the track above and below it. With the pictures in
// use.
void drawBar(HTHEME Theme, HDC Surface, const BarShape& Bar) {
  const RECT Whole = {0, 0, Bar.width, Bar.height};
  const bool Disabled = Bar.disabled;
  const LONG Arrow = std::min<LONG>(GetSystemMetrics(SM_CYVSCROLL), Bar.height / 2);
  framePictures.drawArrow(Theme, Surface, stateOf(ABS_UPNORMAL, Disabled, Bar.states[0]),
                          {Whole.left, Whole.top, Whole.right, Whole.top + Arrow});
  framePictures.drawArrow(Theme, Surface, stateOf(ABS_DOWNNORMAL, Disabled, Bar.states[4]),
                          {Whole.left, Whole.bottom - Arrow, Whole.right, Whole.bottom});
  const LONG ThumbTop = Whole.top + Bar.thumbTop, ThumbBottom = Whole.top + Bar.thumbBottom;
  const bool Thumb = ThumbBottom > ThumbTop;
  if (Thumb) {
    if (ThumbTop > Whole.top + Arrow)
      drawPart(Theme, Surface, SBP_UPPERTRACKVERT, stateOf(SCRBS_NORMAL, Disabled, Bar.states[1]), Whole.left,
               Whole.top + Arrow, Whole.right, ThumbTop);
    const int State = stateOf(SCRBS_NORMAL, Disabled, Bar.states[2]);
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
    drawPart(Theme, Surface, SBP_LOWERTRACKVERT, stateOf(SCRBS_NORMAL, Disabled, Bar.states[3]), Whole.left,
             LowerTop, Whole.right, Whole.bottom - Arrow);
}

HTHEME openTheme() { return theming().ready ? theming().open(nullptr, VSCLASS_SCROLLBAR) : nullptr; }

}  // namespace

bool paintListFrame(HWND List) {
  const auto Style = static_cast<DWORD>(GetWindowLongPtrW(List, GWL_STYLE));
  const auto Extended = static_cast<DWORD>(GetWindowLongPtrW(List, GWL_EXSTYLE));
  if ((Style & (WS_VSCROLL | WS_HSCROLL | WS_BORDER)) != WS_VSCROLL || !(Extended & WS_EX_CLIENTEDGE)) return false;
  if (!theming().ready) return false;
  SCROLLBARINFO Bar = {};
  Bar.cbSize = sizeof Bar;
  RECT Window = {};
  GetWindowRect(List, &Window);
  GetScrollBarInfo(List, OBJID_VSCROLL, &Bar);
  OffsetRect(&Bar.rcScrollBar, -Window.left, -Window.top);
  const BarShape Shape = shapeOf(Bar, !IsWindowEnabled(List));
  const auto Using = framePictures.use();
  HDC Surface = GetWindowDC(List);
  HDC Picture = framePictures.keptBar(Shape);
  if (!Picture) {
    const HTHEME Theme = openTheme();
    if (!Theme) {
      ReleaseDC(List, Surface);
      return false;
    }
    Picture = framePictures.newBar(Surface, Shape);
    drawBar(Theme, Picture, Shape);
    theming().close(Theme);
  }
  RECT Edge = {0, 0, Window.right - Window.left, Window.bottom - Window.top};
  DrawEdge(Surface, &Edge, EDGE_SUNKEN, BF_RECT);
  BitBlt(Surface, Bar.rcScrollBar.left, Bar.rcScrollBar.top, Shape.width, Shape.height, Picture, 0, 0, SRCCOPY);
  ReleaseDC(List, Surface);
  return true;
}

void drawListFrameAhead(HDC Surface) {
  const HTHEME Theme = openTheme();
  if (!Theme) return;
  const RECT Arrow = {0, 0, GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYVSCROLL)};
  {
    const auto Using = framePictures.use();
    framePictures.drawArrow(Theme, Surface, ABS_UPNORMAL, Arrow);
    framePictures.drawArrow(Theme, Surface, ABS_DOWNNORMAL, Arrow);
    framePictures.makeRoomAhead(Surface);
    // The theme reads each part's bitmap at its first drawing.
    for (const int Part : {SBP_UPPERTRACKVERT, SBP_THUMBBTNVERT, SBP_GRIPPERVERT})
      theming().drawPart(Theme, Surface, Part, SCRBS_NORMAL, &Arrow, nullptr);
  }
  theming().close(Theme);
}
