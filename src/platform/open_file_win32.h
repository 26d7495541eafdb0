// The settings of the Open File dialog, apart so that a test can read them.
#pragma once

#include <windows.h>
#include <commdlg.h>

namespace platform {

// For one ".char" file, chosen into Path; every other member is zero.
OPENFILENAMEW characterFileSettings(HWND Owner, bool MustExist, wchar_t (&Path)[MAX_PATH]);

}  // namespace platform
