// The program's start, in the order it happens: the sheet's fields, the
// file named on the command line, a copy left by a crash, the sheet, and
// the named file's load once the sheet shows.
#pragma once

#include <windows.h>

// Runs the program until the sheet's Close; answers the exit code.
int runProgram(const wchar_t* CommandLine);

// The sheet shows: the file named on the command line, if any, is loaded
// into it, once. A sheet restored after a crash is offered a save first.
void finishStartUp(HWND Sheet);
