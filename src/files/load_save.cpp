#include "files/load_save.h"

#include "files/character_file.h"
#include "files/file_names.h"
#include "files/replace_file.h"
#include "files/sheet_file.h"
#include "model/sheet.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

template <typename Table>
bool anyChanged(const Table& Fields) {
  for (const auto& Entry : Fields)
    if (Entry.second.isChanged()) return true;
  return false;
}

bool sheetChanged() {
  return anyChanged(textFields) || anyChanged(ratings) || anyChanged(flags) ||
         rotes.isChanged() || notesField.isChanged();
}

// The saved values of the character file's records, to put back when the
// file could not be written, so that the sheet still counts as changed.
class SavedValues {
 public:
  SavedValues() {
    for (const auto& Entry : textFields) texts.push_back(Entry.second.savedText);
    for (const auto& Entry : ratings) numbers.push_back(Entry.second.savedValue);
    for (const auto& Entry : flags) marks.push_back(Entry.second.savedValue);
    for (const auto& Entry : rotes) marks.push_back(Entry.second.saved);
  }

  void restore() const {
    auto Text = texts.begin();
    for (auto& Entry : textFields) Entry.second.savedText = *Text++;
    auto Number = numbers.begin();
    for (auto& Entry : ratings) Entry.second.savedValue = *Number++;
    auto Mark = marks.begin();
    for (auto& Entry : flags) Entry.second.savedValue = *Mark++;
    for (auto& Entry : rotes) Entry.second.saved = *Mark++;
  }

 private:
  std::vector<std::string> texts;
  std::vector<int32_t> numbers;
  std::vector<bool> marks;
};

void reportWriteFailure(platform::Window Owner, const std::string& FileName) {
  platform::messageBox(Owner, "Could not write " + FileName, "Save Error", platform::ButtonsOk);
}

bool saveCharacterFile(platform::Window Owner, const std::string& FileName) {
  const SavedValues Before;
  std::ostringstream Bytes;
  writeSheet(Bytes);
  if (writeWholeFile(FileName, Bytes.str())) return true;
  Before.restore();
  reportWriteFailure(Owner, FileName);
  return false;
}

bool saveNotesFile(platform::Window Owner, const std::string& FileName) {
  const std::string Before = notesField.savedText;
  std::ostringstream Bytes;
  writeNotes(Bytes, notesField);
  if (writeWholeFile(FileName, Bytes.str())) return true;
  notesField.savedText = Before;
  reportWriteFailure(Owner, FileName);
  return false;
}

// False when the sheet has no name or a file could not be written.
bool saveSheet(platform::Window Owner) {
  const auto Name = textFields.find("Name");
  if (Name == textFields.end()) return false;
  const std::string Trimmed = trimSpaces(Name->second.getText());
  if (Trimmed.empty()) return false;
  const std::string Base = safeBaseName(Trimmed);
  const bool CharacterSaved = saveCharacterFile(Owner, Base + ".char");
  if (CharacterSaved) rotes.markSaved();
  const bool NotesSaved = saveNotesFile(Owner, Base + ".notes");
  return CharacterSaved && NotesSaved;
}

}  // namespace

bool promptSaveChanges(platform::Window Owner) {
  if (!sheetChanged()) return true;
  switch (platform::messageBox(Owner, "Character sheet changed, Save?", "Exit",
                               platform::ButtonsYesNoCancel)) {
    case platform::AnswerNo:
      return true;
    case platform::AnswerYes:
      return saveSheet(Owner);
    default:
      return false;
  }
}

std::string chooseCharacterFile(platform::Window Owner, bool MustExist) {
  constexpr uint32_t PathMustExist = 0x800;
  constexpr uint32_t FileMustExist = 0x1000;
  char Path[260] = {};
  platform::OpenFileRequest Request;
  Request.owner = Owner;
  Request.filter = "char\0*.char\0";
  Request.fileBuffer = Path;
  Request.bufferSize = sizeof Path;
  Request.flags = MustExist ? PathMustExist | FileMustExist : 0;
  if (platform::openFileDialog(Request) != 1) return std::string();
  return std::string(Path, strnlen(Path, sizeof Path));
}

bool loadSheet(const std::string& Path) {
  std::ifstream Character(Path, std::ios::binary);
  if (!Character) return false;
  readSheet(Character);
  Character.close();
  const std::string NotesPath = notesPathFor(Path);
  if (NotesPath.empty()) return true;
  std::ifstream Notes(NotesPath, std::ios::binary);
  if (Notes) readNotes(Notes, notesField);
  return true;
}

std::string trimSpaces(const std::string& Text) {
  const size_t First = Text.find_first_not_of(' ');
  if (First == std::string::npos) return std::string();
  return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}
