// The few window-system operations the platform-free core needs.
// platform_win32.cpp implements them for the program; the tests link an
// in-memory stand-in instead. Which one is chosen at link time.
#pragma once

#include <cstdint>
#include <cstdio>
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

// Answers whether a check box or radio button shows checked.
bool isChecked(Window Control);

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
MessageAnswer messageBox(Window Owner, const std::string& Text,
                         const std::string& Caption, MessageButtons Buttons);

// The Open File dialog for one ".char" file, which must exist when asked;
// the chosen path, or nothing when the player cancelled or the dialog
// failed.
std::optional<std::string> chooseCharacterFile(Window Owner, bool MustExist);

// The absolute form of a path named against the working folder.
std::string absolutePath(const std::string& Path);

// Makes the folder of the file at Path (absolute, or relative to the
// working folder) the working folder, and answers the file's absolute
// path, which names it from there as well.
std::string enterFolderOf(const std::string& Path);

// Pushes what was written to the open file (already flushed from its
// buffer) down to the disk; false when the system could not.
bool flushToDisk(std::FILE* File);

// Moves the finished temporary file over the target, replacing it in one
// step that survives a power cut; false leaves both files as they were.
bool replaceFile(const std::string& Temporary, const std::string& Target);

// The folder where a save writes, as a full path, and changing it; false
// when the folder could not be made the working folder.
std::string workingFolder();
bool setWorkingFolder(const std::string& Folder);

// The names of the files in a folder given with its trailing separator, in
// no particular order; none when it cannot be read.
std::vector<std::string> filesIn(const std::string& Folder);

// The user's folder for recovery copies, with its trailing separator,
// made when missing; empty when there is none to be had.
std::string recoveryFolder();

// A process told apart from every other, even from a later one given the
// same id: its id and the moment it started, in the system's own units.
struct ProcessStamp {
  uint32_t id = 0;
  uint64_t started = 0;
};
ProcessStamp thisProcess();
// Whether that very process still runs.
bool isRunning(const ProcessStamp& Process);

// A moment (seconds since 1970, UTC) as the player reads a date and a time
// of day in their own time zone and format.
std::string localDateTime(int64_t Seconds);

}  // namespace platform
