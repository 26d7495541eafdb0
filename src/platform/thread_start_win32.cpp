#include "platform/thread_start.h"

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <vector>

namespace {

// The threads that have begun to run: the loader tells a thread's callbacks
// only once it is set up. Constant-initialized and never freed, as threads
// come and go before static constructors and after destructors.
SRWLOCK BegunLock = SRWLOCK_INIT;
std::vector<DWORD>* Begun = nullptr;

void NTAPI onThreadEvent(PVOID, DWORD Reason, PVOID) {
  const DWORD Id = GetCurrentThreadId();
  AcquireSRWLockExclusive(&BegunLock);
  if (!Begun) Begun = new std::vector<DWORD>;
  if (Reason == DLL_PROCESS_ATTACH || Reason == DLL_THREAD_ATTACH) {
    Begun->push_back(Id);
  } else if (Reason == DLL_THREAD_DETACH) {
    // Thread identifiers are reused once a thread is gone.
    Begun->erase(std::remove(Begun->begin(), Begun->end(), Id), Begun->end());
  }
  ReleaseSRWLockExclusive(&BegunLock);
}

bool hasBegun(DWORD Id) {
  AcquireSRWLockShared(&BegunLock);
  const bool Found = Begun && std::find(Begun->begin(), Begun->end(), Id) != Begun->end();
  ReleaseSRWLockShared(&BegunLock);
  return Found;
}

// Whether another thread of this process exists that has not begun to run
// (or has ended and is not gone yet).
bool anyStarting() {
  HANDLE Snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (Snapshot == INVALID_HANDLE_VALUE) return false;
  const DWORD Process = GetCurrentProcessId(), Self = GetCurrentThreadId();
  bool Starting = false;
  THREADENTRY32 Entry;
  Entry.dwSize = sizeof Entry;
  for (BOOL More = Thread32First(Snapshot, &Entry); More && !Starting;
       More = Thread32Next(Snapshot, &Entry)) {
    Starting = Entry.th32OwnerProcessID == Process && Entry.th32ThreadID != Self &&
               !hasBegun(Entry.th32ThreadID);
    Entry.dwSize = sizeof Entry;
  }
  CloseHandle(Snapshot);
  return Starting;
}

}  // namespace

// The loader calls every pointer in the .CRT$XL* sections, in name order,
// for each thread that starts or ends.
extern "C" __attribute__((section(".CRT$XLV"), used))
const PIMAGE_TLS_CALLBACK VellumarkThreadEvents = onThreadEvent;

namespace platform {

// Wine's ntdll names its version; Windows' has no such export.
bool runsOnWine() {
  HMODULE Ntdll = GetModuleHandleA("ntdll.dll");
  return Ntdll && GetProcAddress(Ntdll, "wine_get_version");
}

bool waitForStartingThreads(unsigned TimeoutMs) {
  if (!runsOnWine()) return true;
  const ULONGLONG Deadline = GetTickCount64() + TimeoutMs;
  while (anyStarting()) {
    if (GetTickCount64() >= Deadline) return false;
    Sleep(1);
  }
  return true;
}

}  // namespace platform
