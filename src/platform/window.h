// The window operations the core needs: controls, message boxes, the Open
// dialog, the characters of the ANSI code page the controls' text is in,
// and the few the chat bridge uses to reach another program's windows.
// window_win32.cpp implements them for the program; the companion and the
// tests link stand-ins instead. Which one is chosen at link time.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A window or control handle; null means none.
using Window = void*;

// Looks up the control with the given identifier in a dialog; null when the
// dialog is null or has no such control.
Window dialogItem(Window Dialog, int32_t Id);

// Every control directly inside a dialog, by identifier, found in one walk
// over its children where dialogItem searches them all for each control.
// Where identifiers repeat, the first control holds it, as for dialogItem.
using ControlMap = std::map<int32_t, Window>;
ControlMap dialogItems(Window Dialog);

// Checks or unchecks a check box or radio button.
void setCheck(Window Control, bool Checked);

// Replaces the whole text of a control.
void setText(Window Control, const std::string& Text);

// The whole text of a control; empty for none.
std::string controlText(Window Control);

// Button sets and answers of messageBox, with their Win32 values.
enum MessageButtons : uint32_t { ButtonsOk = 0, ButtonsYesNoCancel = 3, ButtonsYesNo = 4 };
enum MessageAnswer : int32_t {
  AnswerOk = 1,
  AnswerCancel = 2,
  AnswerYes = 6,
  AnswerNo = 7
};

// Shows a modal message box without icon and answers the button pressed.
// It and the Open File dialog below pause every other window of the
// program's thread while they are up.
MessageAnswer messageBox(Window Owner, const std::string& Text,
                         const std::string& Caption, MessageButtons Buttons);

// The Open File dialog for one ".char" file, which must exist when asked;
// the chosen path, or nothing when the player cancelled or the dialog
// failed.
std::optional<std::string> chooseCharacterFile(Window Owner, bool MustExist);

// Whether the byte starts a two-byte character in the ANSI code page (as in
// code pages 932, 936, 949 and 950), so that the next byte belongs to it.
bool isLeadByte(char Byte);

// The windows of other programs on the same desktop. None of these waits
// for the window's program, so a hung one cannot stall them; sendTextWithin
// waits for it at most its bound.

// The top-level window of that class and title, both compared without
// regard to case; null when there is none.
Window findTopWindow(const std::string& ClassName, const std::string& Title);

// Every top-level window, in the window system's order.
std::vector<Window> topWindows();

// Every window inside Parent, at any depth, in the window system's order.
std::vector<Window> childWindows(Window Parent);

// The control identifier of a window, signed: -226 stays -226.
int32_t controlId(Window Control);

// The window's class name ("Edit", "#32770", ...) and its title.
std::string className(Window Target);
std::string windowTitle(Window Target);

// Whether the handle still names a window: false once it was destroyed.
bool windowExists(Window Target);

// Replaces the text of another program's control; false when the control
// is gone, refuses the text or does not take it within BoundMs.
bool sendTextWithin(Window Control, const std::string& Text, uint32_t BoundMs);

// Puts the text and its terminating zero on the clipboard as plain text,
// owned by Owner; false when the clipboard could not be had.
bool putOnClipboard(Window Owner, const std::string& Text);

}  // namespace platform
