// The program's own window messages, each of a value of its own. None
// carries anything but what its line says.
#pragma once

#include <windows.h>

// To the sheet, posted as it opens: the start-up's load comes before any
// input, which queues behind it.
constexpr UINT SheetShownMessage = WM_APP;

// To the sheet, for Ctrl+S, Ctrl+Z and Ctrl+Y: the first parameter is the
// window the key was pressed in.
constexpr UINT SaveNowMessage = WM_APP + 1;
constexpr UINT UndoMessage = WM_APP + 2;
constexpr UINT RedoMessage = WM_APP + 3;

// To the sheet and to every open window of the table, after a player's
// step, an undo, a redo or a Load: the character changed, its rotes and
// ledger among it, so what each shows of it follows.
constexpr UINT CharacterChangedMessage = WM_APP + 4;
