/*
 * Callers put a request into a single slot, and one worker thread takes it out and does the disk
 * work. The lock guards the slot and the flags but is released during that work, so asking does
 * not wait for it. One condition variable wakes both the worker and finish().
 */
#include "files/copy_writer.h"

#include "files/replace_file.h"
#include "platform/system.h"

#include <chrono>
#include <utility>

namespace {

// An indexer or a backup may hold the file open for a moment; the bound
// keeps a Close from waiting long for one that holds it for good.
bool deleteWithinAMoment(const std::string& Path) {
  constexpr int Tries = 5;
  constexpr std::chrono::milliseconds Pause(50);
  // Five tries have four pauses between them, about 200 ms of sleep at most.
  for (int Try = 1; !platform::deleteFile(Path); ++Try) {
    if (Try == Tries) return false;
    std::this_thread::sleep_for(Pause);
  }
  return true;
}

}  // namespace

CopyWriter::~CopyWriter() {
  {
    std::unique_lock<std::mutex> Held(lock);
    stopping = true;
  }
  changed.notify_all();
  if (worker.joinable()) worker.join();
}

void CopyWriter::write(const std::string& Path, std::string Bytes) {
  ask({Path, std::move(Bytes)});
}

void CopyWriter::remove(const std::string& Path) { ask({Path, std::nullopt}); }

void CopyWriter::finish() {
  std::unique_lock<std::mutex> Held(lock);
  changed.wait(Held, [this] { return !waiting && !busy; });
}

bool CopyWriter::takeFailure() {
  std::unique_lock<std::mutex> Held(lock);
  return std::exchange(failed, false);
}

void CopyWriter::ask(Request Next) {
  {
    std::unique_lock<std::mutex> Held(lock);
    // Replaces a request not yet begun, even one for another path.
    waiting = std::move(Next);
    if (!worker.joinable()) worker = std::thread(&CopyWriter::serve, this);
  }
  changed.notify_all();
}

void CopyWriter::serve() {
  std::unique_lock<std::mutex> Held(lock);
  for (;;) {
    changed.wait(Held, [this] { return waiting || stopping; });
    // A waiting request is served before stopping counts.
    if (!waiting) return;
    Request Now = std::move(*waiting);
    waiting.reset();
    // Set before unlocking, or finish() would see an empty slot and return mid-write.
    busy = true;
    Held.unlock();
    const bool Done = Now.bytes ? writeWholeFile(Now.path, *Now.bytes) : deleteWithinAMoment(Now.path);
    Held.lock();
    busy = false;
    failed = !Done;
    changed.notify_all();
  }
}
