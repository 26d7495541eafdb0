#include "model/sheet.h"
#include "model/control_ids.h"
#include "ui/dialogs.h"
#include "ui/modeless_keys.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Registers "RichEdit20A" for the Notes window; without it only Notes fails.
  LoadLibraryA("RICHED20.DLL");
  buildSheetFields(ratings, textFields, flags);
  // Without the hook Tab and Enter do nothing in the Rotes window; the
  // program is as usable with the mouse.
  installModelessKeys();
  DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_SHEET), nullptr, SheetDialogProc, 0);
  return 0;
}
