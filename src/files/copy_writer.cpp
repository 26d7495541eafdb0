#include "files/copy_writer.h"

#include "files/replace_file.h"

#include <cstdio>
#include <utility>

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
    waiting = std::move(Next);
    if (!worker.joinable()) worker = std::thread(&CopyWriter::serve, this);
  }
  changed.notify_all();
}

void CopyWriter::serve() {
  std::unique_lock<std::mutex> Held(lock);
  for (;;) {
    changed.wait(Held, [this] { return waiting || stopping; });
    if (!waiting) return;
    Request Now = std::move(*waiting);
    waiting.reset();
    busy = true;
    Held.unlock();
    const bool Done = Now.bytes ? writeWholeFile(Now.path, *Now.bytes)
                                : (std::remove(Now.path.c_str()), true);
    Held.lock();
    busy = false;
    failed = failed || !Done;
    changed.notify_all();
  }
}
