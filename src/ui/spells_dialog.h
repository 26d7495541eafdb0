// The Spells window: the spells the mage keeps going, how many her Gnosis
// lets her control and what those on her cost each casting. Opened owned by
// the sheet; each Keep and Relinquish is one player's step.
#pragma once

#include <windows.h>

INT_PTR CALLBACK SpellsDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);
