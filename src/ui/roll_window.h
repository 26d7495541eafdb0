// The Roll window: any pool of the sheet's traits, or one of the common
// rolls, with its terms counted, cast to the table the player chose.
#pragma once

#include <windows.h>

INT_PTR CALLBACK RollDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
