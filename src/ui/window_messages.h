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

// To the Rotes window: a rating of the sheet changed, so what it shows of
// the sheet follows.
constexpr UINT SheetChangedMessage = WM_APP + 4;

// To the Rotes and Experience windows: an undo or a redo changed the
// character, its rotes and ledger among it, so everything they show follows.
constexpr UINT CharacterChangedMessage = WM_APP + 5;
