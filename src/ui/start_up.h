// The program's start, in the order it happens: the sheet's fields, the
// file named on the command line, a copy left by a crash, the sheet with
// its keys, and the named file's load once the sheet shows.
#pragma once

// Runs the program until the sheet's Close; answers the exit code.
int runProgram(const wchar_t* CommandLine);
