// Writes one file in the background, so that the window's thread never
// waits for the disk: one write at a time, and of the requests that wait,
// only the newest is carried out.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class CopyWriter {
 public:
  CopyWriter() = default;
  // Carries out what is still asked, then stops.
  ~CopyWriter();
  CopyWriter(const CopyWriter&) = delete;
  CopyWriter& operator=(const CopyWriter&) = delete;

  // Asks for the file at Path to hold Bytes, through the durable write.
  void write(const std::string& Path, std::string Bytes);
  // Asks for the file at Path to be deleted, tried a few times over a
  // moment while another program holds it open.
  void remove(const std::string& Path);
  // Waits until every request so far has been carried out.
  void finish();
  // Whether the last request carried out failed, told once: after a write
  // the file holds what it held before, after a delete it is still there.
  bool takeFailure();

 private:
  struct Request {
    std::string path;
    std::optional<std::string> bytes;  // none: delete
  };

  void ask(Request Next);
  void serve();

  std::mutex lock;
  std::condition_variable changed;
  std::optional<Request> waiting;
  bool busy = false;
  bool failed = false;
  bool stopping = false;
  // Started at the first request, so that a program that asks for none
  // runs no second thread.
  std::thread worker;
};
