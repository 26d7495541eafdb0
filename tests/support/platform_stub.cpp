/*
 * Answers the platform calls from plain objects and scripted queues, and records what was asked so
 * that a test can check it afterwards. A window handle here is the address of a stub dialog or
 * control, cast back on use. Files are the exception: flushes, renames and folder listings reach
 * the real file system, and a test can make the first two fail. A test fills the scripts before it
 * runs the code under test, and reset empties them again. Holding flushes has its own lock,
 * because a held flush blocks its thread until another one releases it.
 */
#include "support/platform_stub.h"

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

std::vector<MessageRecord> messages;
std::deque<platform::MessageAnswer> messageAnswers;
std::vector<OpenFileRecord> openFileCalls;
std::deque<std::optional<std::string>> openFileAnswers;
std::vector<WindowEvent> windowEvents;
std::vector<std::string> enteredFolders;
std::vector<std::string> failingReplaceTargets;
bool failingFlush = false;
std::vector<std::string> diskCalls;
std::function<void()> whileBoxIsUp;
std::string recoveryFolder;

namespace {
std::mutex FlushLock;
std::condition_variable FlushReleased;
bool FlushesHeld = false;
// Guarded by FlushLock, as FlushesHeld is.
int FlushesWaiting = 0;

// Where a flush waits while flushes are held.
void waitWhileHeld() {
  std::unique_lock<std::mutex> Held(FlushLock);
  ++FlushesWaiting;
  // The wait gives up the lock while it blocks, which lets releaseFlushes and flushesHeld in. With
  // nothing held it returns at once, and the count goes up and down under one lock, so flushesHeld
  // never sees that flush.
  FlushReleased.wait(Held, [] { return !FlushesHeld; });
  --FlushesWaiting;
}
}  // namespace

void holdFlushes() {
  const std::lock_guard<std::mutex> Held(FlushLock);
  FlushesHeld = true;
}

void releaseFlushes() {
  {
    const std::lock_guard<std::mutex> Held(FlushLock);
    FlushesHeld = false;
  }
  // Wakes every waiter, since several flushes may be held, and does so after the lock is dropped
  // so that they can take it.
  FlushReleased.notify_all();
}

int flushesHeld() {
  const std::lock_guard<std::mutex> Held(FlushLock);
  return FlushesWaiting;
}
const platform::ProcessStamp FirstOwnProcess = {4242, 133000000000000000};
platform::ProcessStamp ownProcess = FirstOwnProcess;
std::vector<platform::ProcessStamp> otherRunningProcesses;

Control& Dialog::add(int32_t Id) {
  // Adding an identifier twice returns the same control with its text and log kept. Map nodes do
  // not move, so handles already given out stay valid as more controls are added.
  Control& Added = controls[Id];
  Added.id = Id;
  return Added;
}

void Dialog::addRun(int32_t First, int32_t Last) {
  for (int32_t Id = First; Id <= Last; ++Id) add(Id);
}

void Dialog::clearLogs() {
  for (auto& Entry : controls) Entry.second.sent.clear();
}

size_t Dialog::sentCount() const {
  size_t Count = 0;
  for (const auto& Entry : controls) Count += Entry.second.sent.size();
  return Count;
}

void pauseWindows(platform::Window Sheet, bool Paused) {
  if (Paused) {
    windowEvents.push_back({"no input", Sheet});
    return;
  }
  windowEvents.push_back({"input", Sheet});
  windowEvents.push_back({"front", Sheet});
}

// Leaves the hold on flushes as it is: a test that called holdFlushes has to call releaseFlushes
// itself.
void reset() {
  messages.clear();
  messageAnswers.clear();
  openFileCalls.clear();
  openFileAnswers.clear();
  windowEvents.clear();
  enteredFolders.clear();
  failingReplaceTargets.clear();
  failingFlush = false;
  diskCalls.clear();
  whileBoxIsUp = nullptr;
  recoveryFolder.clear();
  ownProcess = FirstOwnProcess;
  otherRunningProcesses.clear();
}

namespace {
Control& control(platform::Window W) { return *static_cast<Control*>(W); }
}  // namespace

}  // namespace stub

namespace platform {

Window dialogItem(Window Dialog, int32_t Id) {
  if (!Dialog) return nullptr;
  auto& Controls = static_cast<stub::Dialog*>(Dialog)->controls;
  auto Found = Controls.find(Id);
  return Found == Controls.end() ? nullptr : &Found->second;
}

ControlMap dialogItems(Window Dialog) {
  ControlMap Found;
  if (!Dialog) return Found;
  for (auto& Entry : static_cast<stub::Dialog*>(Dialog)->controls)
    Found.emplace(Entry.first, &Entry.second);
  return Found;
}

// A question, not a change: left out of the log.
bool isChecked(Window Control) { return stub::control(Control).checked; }

void setCheck(Window Control, bool Checked) {
  stub::Control& C = stub::control(Control);
  C.checked = Checked;
  C.sent.push_back(std::string("BM_SETCHECK ") + (Checked ? "1" : "0"));
}

void setText(Window Control, const std::string& Text) {
  stub::Control& C = stub::control(Control);
  C.text = Text;
  C.sent.push_back("WM_SETTEXT " + Text);
}

std::string controlText(Window Control) {
  if (!Control) return std::string();
  stub::Control& C = stub::control(Control);
  C.sent.push_back("text read");
  return C.text;
}

MessageAnswer messageBox(Window Owner, const std::string& Text,
                         const std::string& Caption, MessageButtons Buttons) {
  stub::messages.push_back({Owner, Text, Caption, Buttons});
  stub::windowEvents.push_back({"box", Owner});
  // Runs after the box is logged and before its answer is taken, so the hook can find the box in
  // messages and can still script the answer.
  if (stub::whileBoxIsUp) stub::whileBoxIsUp();
  if (stub::messageAnswers.empty())
    return Buttons == ButtonsOk ? AnswerOk : AnswerCancel;
  const MessageAnswer Answer = stub::messageAnswers.front();
  stub::messageAnswers.pop_front();
  return Answer;
}

std::optional<std::string> chooseCharacterFile(Window Owner, bool MustExist) {
  stub::openFileCalls.push_back({Owner, MustExist});
  if (stub::openFileAnswers.empty()) return std::nullopt;
  // An entry may itself be empty, which cancels that one call: with nullopt and then "a.txt"
  // queued, the first call is cancelled and the second gets the path.
  const std::optional<std::string> Answer = stub::openFileAnswers.front();
  stub::openFileAnswers.pop_front();
  return Answer;
}

std::string absolutePath(const std::string& Path) {
  return std::filesystem::absolute(Path).string();
}

std::string enterFolderOf(const std::string& Path) {
  stub::enteredFolders.push_back(Path);
  return Path;
}

bool flushToDisk(std::FILE* File) {
#ifdef _WIN32
  const int Descriptor = _fileno(File);
#else
  const int Descriptor = fileno(File);
#endif
  struct stat Status = {};
  fstat(Descriptor, &Status);
  // The size is what has reached the descriptor; bytes still in the stream's own buffer are not
  // counted. Logged before the wait, so a test sees the call while it is held.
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
  // Logged before the outcome is known, so failed attempts appear too.
  stub::diskCalls.push_back("replace " + Temporary + " " + Target);
  const auto& Failing = stub::failingReplaceTargets;
  // Compares the exact text of the path, and leaves the temporary file where it was.
  if (std::find(Failing.begin(), Failing.end(), Target) != Failing.end()) return false;
  std::error_code Error;
  std::filesystem::rename(Temporary, Target, Error);
  if (Error) return false;
#ifndef _WIN32
  // The rename itself reaches the disk with the folder that records it.
  std::filesystem::path Folder = std::filesystem::path(Target).parent_path();
  // A bare name such as "a.txt" has an empty parent path, so the current folder is synced. Failure
  // from here on returns false although the target has already been replaced.
  const int Descriptor = open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY);
  if (Descriptor < 0) return false;
  const bool Synced = fsync(Descriptor) == 0;
  close(Descriptor);
  return Synced;
#else
  return true;
#endif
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
  // A folder that cannot be opened gives an empty list rather than an exception. The order of the
  // names is unspecified.
  for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error))
    if (Entry.is_regular_file()) Names.push_back(Entry.path().filename().string());
  return Names;
}

std::string recoveryFolder() { return stub::recoveryFolder; }

ProcessStamp thisProcess() { return stub::ownProcess; }

bool isRunning(const ProcessStamp& Process) {
  const auto Same = [&Process](const ProcessStamp& Running) {
    // Both parts must match, since systems reuse process ids: 4242 with another start time counts
    // as a different process.
    return Running.id == Process.id && Running.started == Process.started;
  };
  const auto& Others = stub::otherRunningProcesses;
  return Same(stub::ownProcess) || std::any_of(Others.begin(), Others.end(), Same);
}

// In UTC, so that a test knows the text of any moment.
std::string localDateTime(int64_t Seconds) {
  const std::time_t Moment = static_cast<std::time_t>(Seconds);
  char Text[32] = {};
  // Seconds are dropped, so 0 and 59 both give "1970-01-01 00:00".
  std::strftime(Text, sizeof Text, "%Y-%m-%d %H:%M", std::gmtime(&Moment));
  return Text;
}

}  // namespace platform
