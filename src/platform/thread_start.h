// Wine 8 (32-bit) crashes a process that ends while one of its threads is
// still starting: the thread gets Wine's stop signal before it has set up its
// signal handling and dies of a segmentation fault, which kills the process
// after its last line of output. Under Wine, programs wait for their starting
// threads before they end. Windows has no such fault, and there many threads
// are never announced to the program (the loader's workers, threads created
// to skip the announcement), so there nothing waits.
#pragma once

namespace platform {

// Whether the program runs under Wine rather than on Windows.
bool runsOnWine();

// Under Wine, waits at most TimeoutMs until every other thread of this
// process has begun to run; false if one had not by then. Elsewhere true at
// once.
bool waitForStartingThreads(unsigned TimeoutMs);

}  // namespace platform
