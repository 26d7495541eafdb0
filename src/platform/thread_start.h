// Wine 8 (32-bit) crashes a process that ends while one of its threads is
// still starting: the thread gets Wine's stop signal before it has set up its
// signal handling and dies of a segmentation fault, which kills the process
// after its last line of output. GoogleTest starts such a thread at the first
// SCOPED_TRACE. Programs wait for their starting threads before they end.
#pragma once

namespace platform {

// Waits, at most TimeoutMs, until every other thread of this process has
// begun to run; false if one had not by then.
bool waitForStartingThreads(unsigned TimeoutMs);

}  // namespace platform
