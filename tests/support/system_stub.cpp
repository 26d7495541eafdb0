/*
 * Answers the platform calls of the core from the real file system and from script variables in
 * namespace stub. A test sets the scripts, runs the core and then reads the records the calls
 * left, calling resetSystem between tests to return both to their starting values. Disk calls
 * record themselves before any scripted failure is applied, so a refused call still shows in
 * diskCalls. Flushes can also be held in their own thread, with a mutex and a condition variable
 * guarding the hold and the count of waiters.
 */
#include "support/system_stub.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace stub {

std::vector<std::string> enteredFolders;
std::vector<std::string> failingReplaceTargets;
bool failingFlush = false;
std::vector<std::string> diskCalls;

namespace {
std::mutex FlushLock;
std::condition_variable FlushReleased;
bool FlushesHeld = false;
int FlushesWaiting = 0;

// Where a flush waits while flushes are held.
void waitWhileHeld() {
  std::unique_lock<std::mutex> Held(FlushLock);
  // The lock is kept from here until wait blocks, so a flush that finds no hold counts itself in
  // and out unseen by flushesHeld.
  ++FlushesWaiting;
  FlushReleased.wait(Held, [] { return !FlushesHeld; });
  --FlushesWaiting;
}
}  // namespace

// A flush already past its wait is not called back; the hold stops those that reach it from now
// on.
void holdFlushes() {
  const std::lock_guard<std::mutex> Held(FlushLock);
  FlushesHeld = true;
}

void releaseFlushes() {
  {
    const std::lock_guard<std::mutex> Held(FlushLock);
    FlushesHeld = false;
  }
  // Woken after the lock is given up, so that the waiting flushes can take it at once. Each lowers
  // FlushesWaiting only as it wakes, so the count may stay above 0 for a moment.
  FlushReleased.notify_all();
}

int flushesHeld() {
  const std::lock_guard<std::mutex> Held(FlushLock);
  return FlushesWaiting;
}
std::map<std::string, int> refusedDeletes;
std::set<std::string> unreadableFiles;
platform::UserFolder recoveryFolder;
const platform::ProcessStamp FirstOwnProcess = {4242, 133000000000000000};
platform::ProcessStamp ownProcess = FirstOwnProcess;
std::vector<platform::ProcessStamp> otherRunningProcesses;
std::map<std::pair<std::string, std::string>, std::string> settings;

void resetSystem() {
  enteredFolders.clear();
  failingReplaceTargets.clear();
  failingFlush = false;
  diskCalls.clear();
  refusedDeletes.clear();
  unreadableFiles.clear();
  recoveryFolder = {};
  ownProcess = FirstOwnProcess;
  otherRunningProcesses.clear();
  settings.clear();
}

}  // namespace stub

namespace platform {

std::string absolutePath(const std::string& Path) {
  return std::filesystem::absolute(Path).string();
}

std::string enterFolderOf(const std::string& Path) {
  stub::enteredFolders.push_back(Path);
  return Path;
}

// The plain cut of notesPathFor: the tests name no file by its short name.
std::string fileBeside(const std::string& CharacterPath, const std::string& Extension) {
  // Cuts at the last dot, so "kai.v2.char" with ".txt" gives "kai.v2.txt"; a path without a dot
  // gives an empty string.
  const size_t Dot = CharacterPath.rfind('.');
  return Dot == std::string::npos ? std::string() : CharacterPath.substr(0, Dot) + Extension;
}

bool flushToDisk(std::FILE* File) {
#ifdef _WIN32
  const int Descriptor = _fileno(File);
#else
  const int Descriptor = fileno(File);
#endif
  // The size comes from the descriptor, so bytes still in the FILE's own buffer are not counted:
  // the caller must fflush first for N to be all it wrote.
  struct stat Status = {};
  fstat(Descriptor, &Status);
  // Recorded before the wait, so once flushesHeld counts this flush its entry is already there.
  stub::diskCalls.push_back("flush " + std::to_string(Status.st_size));
  stub::waitWhileHeld();
  if (stub::failingFlush) return false;
#ifdef _WIN32
  return _commit(Descriptor) == 0;
#else
  return fsync(Descriptor) == 0;
#endif
}

bool replaceFile(const std::string& Temporary, const std::string& Target) {
  stub::diskCalls.push_back("replace " + Temporary + " " + Target);
  const auto& Failing = stub::failingReplaceTargets;
  // Compared as plain text, so the script must spell the target just as the core does. A scripted
  // failure leaves both files as they were.
  if (std::find(Failing.begin(), Failing.end(), Target) != Failing.end()) return false;
  std::error_code Error;
  std::filesystem::rename(Temporary, Target, Error);
  if (Error) return false;
#ifndef _WIN32
  // The rename itself reaches the disk with the folder that records it.
  std::filesystem::path Folder = std::filesystem::path(Target).parent_path();
  // A bare file name has an empty parent path, which open would refuse; "." stands for the working
  // folder.
  const int Descriptor = open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY);
  if (Descriptor < 0) return false;
  // The result is kept so that the descriptor is closed either way. False here comes after the
  // rename, so the target already has its new content.
  const bool Synced = fsync(Descriptor) == 0;
  close(Descriptor);
  return Synced;
#else
  return true;
#endif
}

FileAccess fileAccess(const std::string& Path) {
  std::error_code Error;
  if (!std::filesystem::exists(Path, Error)) return FileAccess::Missing;
  return stub::unreadableFiles.count(Path) ? FileAccess::Unreadable : FileAccess::Readable;
}

bool deleteFile(const std::string& Path) {
  stub::diskCalls.push_back("delete " + Path);
  // With a count of 2 the first two deletes fail and the third reaches the file; the entry then
  // stays at 0 and refuses nothing more.
  const auto Held = stub::refusedDeletes.find(Path);
  if (Held != stub::refusedDeletes.end() && Held->second > 0) {
    --Held->second;
    return false;
  }
  std::error_code Error;
  std::filesystem::remove(Path, Error);
  // Removing a file that is not there sets no error, so that counts as deleted.
  return !Error;
}

std::string workingFolder() { return std::filesystem::current_path().string(); }

bool setWorkingFolder(const std::string& Folder) {
  std::error_code Error;
  std::filesystem::current_path(Folder, Error);
  return !Error;
}

std::vector<std::string> filesIn(const std::string& Folder) {
  std::vector<std::string> Names;
  std::error_code Error;
  // A folder that cannot be opened gives an iterator already at its end, hence an empty list. The
  // order of the names is not specified.
  for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error))
    if (Entry.is_regular_file()) Names.push_back(Entry.path().filename().string());
  return Names;
}

UserFolder recoveryFolder() { return stub::recoveryFolder; }

ProcessStamp thisProcess() { return stub::ownProcess; }

bool isRunning(const ProcessStamp& Process) {
  // Both members must match, since the system gives the id of an ended process to a later one.
  const auto Same = [&Process](const ProcessStamp& Running) {
    return Running.id == Process.id && Running.started == Process.started;
  };
  const auto& Others = stub::otherRunningProcesses;
  return Same(stub::ownProcess) || std::any_of(Others.begin(), Others.end(), Same);
}

// In UTC, so that a test knows the text of any moment.
std::string localDateTime(int64_t Seconds) {
  const std::time_t Moment = static_cast<std::time_t>(Seconds);
  char Text[32] = {};
  std::strftime(Text, sizeof Text, "%Y-%m-%d %H:%M", std::gmtime(&Moment));
  return Text;
}

// As GetPrivateProfileStringA reads a value: without the blanks at both
// ends, then without one pair of quotes, single or double, around it.
std::string readSetting(const std::string& Section, const std::string& Key) {
  const auto Found = stub::settings.find({Section, Key});
  if (Found == stub::settings.end()) return std::string();
  const std::string& Line = Found->second;
  const size_t First = Line.find_first_not_of(" \t");
  if (First == std::string::npos) return std::string();
  // For "  ab " First is 2 and the last non-blank is at 3, so 3 + 1 - 2 = 2 characters are kept.
  const std::string Value = Line.substr(First, Line.find_last_not_of(" \t") + 1 - First);
  // The size check keeps a lone quote as a value, as it would otherwise match itself as both ends.
  // Blanks inside the quotes survive, since the trimming came before.
  const bool Quoted = Value.size() >= 2 && (Value.front() == '"' || Value.front() == '\'') &&
                      Value.back() == Value.front();
  return Quoted ? Value.substr(1, Value.size() - 2) : Value;
}

bool writeSetting(const std::string& Section, const std::string& Key, const std::string& Value) {
  // Stored as given and trimmed only by readSetting, so a value written as " a " reads back as "a"
  // unless it was quoted.
  stub::settings[{Section, Key}] = Value;
  return true;
}

}  // namespace platform
