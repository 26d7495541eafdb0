// What a player does in the Rotes and Notes windows and what the tests read
// back from them and from around them (the clipboard, a stand-in OpenRPG),
// on top of the harness.
//
// Every helper that gives input waits for its visible effect, so the next
// step never races with input still queued. A step without a visible effect
// must be followed by one with an effect in the same window (closing it
// serves) before the result is read.
#pragma once

#include "harness.h"

#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Moves a top-level window, as a player drags it, and waits until it is
// there. Without a window manager a click does not raise the window it
// falls on, so the tests keep the windows they click from overlapping.
bool moveWindow(HWND Window, POINT To);

// Presses a button of the sheet that opens a window, waits for it and moves
// it to the given place; null when it did not show.
HWND openFromSheet(const Program& Running, HWND Sheet, int ButtonId, const std::string& Caption,
                   POINT To);

// Number of the process's visible top-level windows with this caption.
int countWindows(const Program& Running, const std::string& Caption);

// Clicks the window's Close button and waits until the window is gone.
bool closeWindow(HWND Window, int CloseId);

// Waits for the Open dialog, goes to the program's working folder in it and
// opens the file Name there. Wine's dialog starts in the folder that any
// program used last, and given a whole path it leaves the program's working
// folder there, so that the next save would go there.
bool openInWorkFolder(const Program& Running, const std::string& Name);
// Loads the fixture Xan through the sheet's Load, the sheet having no change
// to ask about, and expects Window, a window beside the sheet, closed by it.
void expectClosedByALoad(const Program& Running, HWND Sheet, HWND Window);

// Lines of a list box, or entries of a combo box, as the control holds them;
// the lines of a list that draws its own, as a screen reader hears them.
std::vector<std::string> listLines(HWND List);
std::vector<std::string> comboEntries(HWND Combo);
// Index of the selected list line, -1 when none.
int selectedLine(HWND List);

// Picks an entry of a drop-down list with the keyboard (Home, then Down
// until it is reached); false when the list lacks it or it did not show.
bool pick(HWND Combo, const std::string& Choice);
// Selects a line of a list box with the keyboard, the same way.
bool selectLine(HWND List, int Index);

// Replaces the whole text of a single-line edit by typing over it.
bool replaceText(HWND Edit, const std::string& Text);

// What the player enters for one rote; an empty piece is left alone.
struct RoteInput {
  std::string dots, name, attribute, skill, arcanum, notes;
};

// Picks and types the rote into the Rotes window's pickers and edits.
bool enterRote(HWND Rotes, const RoteInput& Rote);
// Enters the rote, presses Add and waits for the list to show Expected.
bool addRote(HWND Rotes, const RoteInput& Rote, const std::vector<std::string>& Expected);

// Presses keys together (the first held while the next go down), in the
// control that has the focus.
void pressChord(const std::vector<WORD>& Keys);
// The control of the process's GUI thread that has the keyboard focus.
HWND focusedControl(HWND Window);
// Presses Tab once for each control of Order in turn, expecting the focus
// to move to it in Window; a failure names the control it is at instead.
void expectTabWalk(HWND Window, const std::vector<int>& Order);

// Plain text on the clipboard; nullopt when it holds none.
std::optional<std::string> clipboardText();
// The clipboard's text once its sequence number has moved past Sequence
// (from GetClipboardSequenceNumber); nullopt when it did not change within
// the bound. It waits without opening the clipboard, since a cast that
// finds the clipboard open elsewhere gives up.
std::optional<std::string> clipboardTextAfter(DWORD Sequence);
bool setClipboardText(const std::string& Text);

// A stand-in OpenRPG with a 1.6.3 main window, running until the object goes.
class OpenRpg {
 public:
  OpenRpg();
  ~OpenRpg();
  OpenRpg(const OpenRpg&) = delete;
  OpenRpg& operator=(const OpenRpg&) = delete;

  // Its chat input, once every window exists; null when it did not start.
  HWND chatInput() const { return input; }

 private:
  HANDLE process = nullptr;
  HWND input = nullptr;
};

}  // namespace e2e
