// GoogleTest's main for every test program; under Windows it lets the
// threads GoogleTest started finish starting before the process ends.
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
