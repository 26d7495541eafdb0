// GoogleTest's main for every test program. GoogleTest starts a thread at
// the first SCOPED_TRACE; under Wine that thread must finish starting
// before the process ends (see thread_start.h).
#include <gtest/gtest.h>

#ifdef _WIN32
#include "platform/thread_start.h"
#endif

int main(int ArgumentCount, char** Arguments) {
  testing::InitGoogleTest(&ArgumentCount, Arguments);
  const int Result = RUN_ALL_TESTS();
#ifdef _WIN32
  platform::waitForStartingThreads(5000);
#endif
  return Result;
}
