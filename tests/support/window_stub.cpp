/*
 * Plays the windows with Dialog and Control objects that the test owns, casting each handle back
 * to the object it points to. Calls on a control change its state and append to its log, while
 * message boxes and file choices are recorded first and then answered from the front of a queue.
 * resetWindow empties the shared records and scripts but does not touch the dialogs.
 */
#include "support/window_stub.h"

namespace stub {

std::vector<MessageRecord> messages;
std::deque<platform::MessageAnswer> messageAnswers;
std::vector<OpenFileRecord> openFileCalls;
std::deque<std::optional<std::string>> openFileAnswers;
std::vector<WindowEvent> windowEvents;
bool codePage932 = false;

Control& Dialog::add(int32_t Id) {
  // An identifier added before keeps its control and state. Map nodes do not move, so handles
  // given out earlier stay valid as more controls are added.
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
  // Text reads are logged too, so they count here along with the messages that change a control.
  for (const auto& Entry : controls) Count += Entry.second.sent.size();
  return Count;
}

std::function<void()> whileBoxIsUp;

void resetWindow() {
  whileBoxIsUp = nullptr;
  messages.clear();
  messageAnswers.clear();
  openFileCalls.clear();
  openFileAnswers.clear();
  windowEvents.clear();
  codePage932 = false;
}

namespace {
// The cast is unchecked: W must be the address of a live Control, not null and not a dialog's
// handle.
Control& control(platform::Window W) { return *static_cast<Control*>(W); }
}  // namespace

}  // namespace stub

namespace platform {

Window dialogItem(Window Dialog, int32_t Id) {
  if (!Dialog) return nullptr;
  auto& Controls = static_cast<stub::Dialog*>(Dialog)->controls;
  // Looked up with find, because operator[] would create the missing control instead of answering
  // null.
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
  // Runs after the box is recorded and before its answer is taken, so the callback can see this
  // box in messages and still queue its answer. A box opened by the callback takes from the queue
  // first.
  if (stub::whileBoxIsUp) stub::whileBoxIsUp();
  if (stub::messageAnswers.empty())
    return Buttons == ButtonsOk ? AnswerOk : AnswerCancel;
  const MessageAnswer Answer = stub::messageAnswers.front();
  stub::messageAnswers.pop_front();
  return Answer;
}

std::optional<std::string> chooseCharacterFile(Window Owner, bool MustExist) {
  stub::openFileCalls.push_back({Owner, MustExist});
  // A queued nullopt also means cancelled, but it uses up its place in the queue.
  if (stub::openFileAnswers.empty()) return std::nullopt;
  const std::optional<std::string> Answer = stub::openFileAnswers.front();
  stub::openFileAnswers.pop_front();
  return Answer;
}

bool isLeadByte(char Byte) {
  // Where char is signed, 0x81 is -127 and would fall outside both ranges without this conversion.
  const auto Value = static_cast<unsigned char>(Byte);
  const bool Lead932 = (Value >= 0x81 && Value <= 0x9F) || (Value >= 0xE0 && Value <= 0xFC);
  return stub::codePage932 && Lead932;
}

}  // namespace platform
