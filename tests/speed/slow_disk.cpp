// A disk that takes 300 ms to put each file down, for timing the keystrokes
// around a recovery copy; the real flush follows the wait.
#include <windows.h>

#include <cstdio>

namespace platform {

bool flushToDiskAtOnce(std::FILE* File);

bool flushToDisk(std::FILE* File) {
  Sleep(300);
  return flushToDiskAtOnce(File);
}

}  // namespace platform
