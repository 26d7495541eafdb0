// The Experience window: the character's ledger, the gains the player adds
// and the raises they buy, each priced by the rules and checked against
// what is left. Opened owned by the sheet; every change it makes to the
// sheet goes through the player's change path.
#pragma once

#include <windows.h>

INT_PTR CALLBACK ExperienceDialogProc(HWND Dialog, UINT Message, WPARAM First, LPARAM Second);

// Draws every printable character in the font of the ledger's lines into
// Surface, so that the first lines the program shows find their glyphs
// already drawn. Safe in a thread of its own.
void drawLedgerLinesAhead(HDC Surface);
