// What the program's first showing of a window takes longest to draw,
// drawn ahead in a thread of its own once the sheet has shown: under Wine
// the theme's scroll bar arrows and a font's first glyphs add six to seven
// milliseconds to the first opening of a long ledger.
#pragma once

// From the sheet's showing; the drawing starts once nothing else is queued,
// the sheet's first paint included, and off the sheet's thread.
void drawAheadOnceIdle();

// Before the program ends: waits for the drawing, if it started.
void finishDrawingAhead();
