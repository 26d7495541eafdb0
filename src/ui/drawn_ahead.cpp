/*
 * Paints a list frame and ledger text into an off-screen bitmap on a worker thread, started by a
 * timer and waited for at the end through the shared handle.
 */
#include "ui/drawn_ahead.h"

#include "ui/experience_dialog.h"
#include "ui/list_frame.h"

#include <windows.h>

namespace {

HANDLE drawing = nullptr;

DWORD WINAPI drawAhead(void*) {
  const int Width = GetSystemMetrics(SM_CXVSCROLL), Height = GetSystemMetrics(SM_CYVSCROLL);
  HDC Screen = GetDC(nullptr);
  // Made to match the screen: a new memory context by itself holds a one-pixel monochrome bitmap.
  HBITMAP Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
  ReleaseDC(nullptr, Screen);
  HDC Surface = CreateCompatibleDC(nullptr);
  const HGDIOBJ Before = SelectObject(Surface, Bitmap);
  drawListFrameAhead(Surface);
  drawLedgerLinesAhead(Surface);
  SelectObject(Surface, Before);
  DeleteDC(Surface);
  DeleteObject(Bitmap);
  return 0;
}

// A timer's message is taken only when no other is waiting.
void CALLBACK startDrawing(HWND, UINT, UINT_PTR Timer, DWORD) {
  // A timer repeats until killed, and one thread is enough.
  KillTimer(nullptr, Timer);
  if (!drawing) drawing = CreateThread(nullptr, 0, drawAhead, nullptr, 0, nullptr);
}

}  // namespace

void drawAheadOnceIdle() {
  if (!drawing) SetTimer(nullptr, 0, 0, startDrawing);
}

void finishDrawingAhead() {
  if (!drawing) return;
  WaitForSingleObject(drawing, INFINITE);
  CloseHandle(drawing);
  drawing = nullptr;
}
