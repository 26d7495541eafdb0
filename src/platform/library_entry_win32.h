// A function of a library the program loads when it is first wanted: a
// library it imports is loaded, with what it imports, at every start. The
// window half and the program's windows both use it.
#pragma once

#include <windows.h>

namespace platform {

// Name in Library, loading it; null when either is missing.
template <typename Function>
Function libraryEntry(const char* Library, const char* Name) {
  const HMODULE Module = LoadLibraryA(Library);
  return Module ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(Module, Name))) : nullptr;
}

}  // namespace platform
