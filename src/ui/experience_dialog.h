// The Experience window: the character's ledger, the gains the player adds
// and the raises they buy, each priced by the rules and checked against
// what is left. Opened owned by the sheet; every change it makes to the
// sheet goes through the player's change path.
#pragma once

#include <windows.h>

INT_PTR CALLBACK ExperienceDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
