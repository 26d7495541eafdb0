#include "platform/thread_start.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Waits for the stop event it is given.
DWORD WINAPI waitForStop(LPVOID Stop) {
  WaitForSingleObject(static_cast<HANDLE>(Stop), INFINITE);
  return 0;
}

// A thread created suspended exists but has not begun to run.
TEST(ThreadStart, WaitsUnderWineOnlyForAThreadUntilItHasBegunToRun) {
  HANDLE Stop = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(Stop, nullptr);
  HANDLE Thread = CreateThread(nullptr, 0, waitForStop, Stop, CREATE_SUSPENDED, nullptr);
  ASSERT_NE(Thread, nullptr);

  if (platform::runsOnWine()) {
    EXPECT_FALSE(platform::waitForStartingThreads(50));
    ResumeThread(Thread);
    EXPECT_TRUE(platform::waitForStartingThreads(5000));
  } else {
    // Windows has no fault to wait out, and the thread holds nothing up.
    EXPECT_TRUE(platform::waitForStartingThreads(0));
    ResumeThread(Thread);
  }

  SetEvent(Stop);
  EXPECT_EQ(WaitForSingleObject(Thread, 5000), WAIT_OBJECT_0);
  CloseHandle(Thread);
  CloseHandle(Stop);
}

}  // namespace
