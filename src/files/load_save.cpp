#include "files/load_save.h"

#include "files/character_file.h"
#include "files/file_names.h"
#include "files/load_sheet.h"
#include "files/replace_file.h"
#include "files/sheet_file.h"
#include "model/sheet.h"
#include "platform/system.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

std::string characterName() {
  const auto Name = textFields.find("Name");
  return Name == textFields.end() ? std::string() : Name->second.getText();
}

bool sheetChanged() {
  bool Changed = rotes.isChanged() || notesField.isChanged();
  forEachField([&Changed](const auto& Field) { Changed = Changed || Field.isChanged(); });
  return Changed;
}

namespace {

// The saved values of the character file's records, to put back when the
// file could not be written, so that the sheet still counts as changed.
class SavedValues {
 public:
  SavedValues() {
    forEachField([this](const auto& Field) { keep(Field); });
    for (const auto& Entry : rotes) marks.push_back(Entry.second.saved);
  }

  void restore() {
    forEachField([this](auto& Field) { putBack(Field); });
    for (auto& Entry : rotes) Entry.second.saved = marks[mark++];
  }

 private:
  void keep(const TextField& Field) { texts.push_back(Field.savedText); }
  void keep(const DotRating& Rating) { numbers.push_back(Rating.savedValue); }
  void keep(const FlagField& Flag) { marks.push_back(Flag.savedValue); }
  void putBack(TextField& Field) { Field.savedText = texts[text++]; }
  void putBack(DotRating& Rating) { Rating.savedValue = numbers[number++]; }
  void putBack(FlagField& Flag) { Flag.savedValue = marks[mark++]; }

  std::vector<std::string> texts;
  std::vector<int32_t> numbers;
  std::vector<bool> marks;
  size_t text = 0, number = 0, mark = 0;
};

// Every window of the program takes no input while the boxes of a load,
// which belong to no window, are up: a click could end the program, start
// a second load or change a half-read sheet.
class InputPause {
 public:
  InputPause(platform::Window Sheet, std::initializer_list<platform::Window> Others)
      : sheet(Sheet), others(Others) {
    platform::setTakesInput(sheet, false);
    for (platform::Window Other : others)
      if (Other) platform::setTakesInput(Other, false);
  }
  ~InputPause() {
    platform::setTakesInput(sheet, true);
    for (platform::Window Other : others)
      if (Other) platform::setTakesInput(Other, true);
    // The last box to close handed the activation to whatever lay behind it.
    platform::bringToFront(sheet);
  }
  InputPause(const InputPause&) = delete;
  InputPause& operator=(const InputPause&) = delete;

 private:
  platform::Window sheet;
  std::vector<platform::Window> others;
};

void reportWriteFailure(platform::Window Owner, const std::string& FileName) {
  platform::messageBox(Owner, "Could not write " + FileName, "Save Error", platform::ButtonsOk);
}

bool saveCharacterFile(platform::Window Owner, const std::string& FileName) {
  SavedValues Before;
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
  const std::string Trimmed = trimSpaces(characterName());
  if (Trimmed.empty()) return false;
  const std::string Base = safeBaseName(Trimmed);
  const bool CharacterSaved = saveCharacterFile(Owner, Base + ".char");
  if (CharacterSaved) rotes.markSaved();
  const bool NotesSaved = saveNotesFile(Owner, Base + ".notes");
  return CharacterSaved && NotesSaved;
}

// A Load once its file is known. Saves go to the working folder, so it
// becomes the loaded file's folder, which neither Wine's Open File dialog
// nor a path given at start-up makes it.
bool loadFile(platform::Window Sheet, std::initializer_list<platform::Window> Others,
              const std::string& Path) {
  const InputPause Paused(Sheet, Others);
  return loadSheet(platform::enterFolderOf(Path));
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

bool runLoad(platform::Window Sheet, std::initializer_list<platform::Window> Others) {
  if (!promptSaveChanges(Sheet)) return false;
  const std::optional<std::string> Path = platform::chooseCharacterFile(Sheet, true);
  if (!Path) return false;
  loadFile(Sheet, Others, *Path);
  return true;
}

bool openStartupFile(platform::Window Sheet, const std::string& Path) {
  // Reading a file that is not there would show a box for every record.
  if (!std::ifstream(Path, std::ios::binary)) {
    platform::messageBox(Sheet, "Could not open " + Path, "Vellumark", platform::ButtonsOk);
    return false;
  }
  return loadFile(Sheet, {}, Path);
}
