#include "files/recovery.h"

#include "files/file_names.h"
#include "files/load_save.h"
#include "files/recovery_copy.h"
#include "files/replace_file.h"
#include "files/sheet_file.h"
#include "platform/system.h"
#include "platform/window.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

// Empty when there is no recovery folder: then nothing is kept.
std::string ownCopyPath() {
  const std::string Folder = platform::recoveryFolder();
  return Folder.empty() ? Folder : Folder + copyFileName(platform::thisProcess());
}

// Written from a copy of the sheet, as the writers mark what they write as
// saved and the sheet itself is saved only by a save.
RecoveryCopy takeCopy() {
  TextFieldTable Texts = textFields;
  RatingTable Ratings = ratings;
  FlagTable Flags = flags;
  RoteTable Rotes = rotes;
  NotesField Notes = notesField;
  std::ostringstream Character, NotesBytes;
  writeSheet(Character, {Texts, Ratings, Flags, Rotes});
  writeNotes(NotesBytes, Notes);
  return {platform::workingFolder(), static_cast<int64_t>(std::time(nullptr)), characterName(),
          Character.str(), NotesBytes.str()};
}

// A copy's files are those of its own writers and nothing else: anything
// else comes from damage or another version of the program.
bool readsBack(const RecoveryCopy& Copy) {
  TextFieldTable Texts;
  RatingTable Ratings;
  FlagTable Flags;
  RoteTable Rotes;
  buildSheetFields(Ratings, Texts, Flags);
  const SheetTables Sheet{Texts, Ratings, Flags, Rotes};
  NotesField Notes("Notes", nullptr, notesField.controlId);
  std::istringstream CharacterIn(Copy.character), NotesIn(Copy.notes);
  if (!readSheet(CharacterIn, Sheet).empty()) return false;
  readNotes(NotesIn, Notes);
  std::ostringstream CharacterOut, NotesOut;
  writeSheet(CharacterOut, Sheet);
  writeNotes(NotesOut, Notes);
  return CharacterOut.str() == Copy.character && NotesOut.str() == Copy.notes;
}

std::optional<RecoveryCopy> readCopy(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  if (!In) return std::nullopt;
  const std::string Bytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  std::optional<RecoveryCopy> Copy = decodeCopy(Bytes);
  if (Copy && !readsBack(*Copy)) Copy.reset();
  return Copy;
}

struct Orphan {
  std::string path;
  RecoveryCopy copy;
};

// The readable copies of programs that no longer run; the unreadable ones
// and unfinished writes of such programs are deleted.
std::vector<Orphan> orphans(const std::string& Folder) {
  std::vector<Orphan> Found;
  for (const std::string& Name : platform::filesIn(Folder)) {
    const std::optional<CopyFile> File = copyFileOf(Name);
    if (!File || platform::isRunning(File->owner)) continue;
    const std::string Path = Folder + Name;
    std::optional<RecoveryCopy> Copy;
    if (!File->temporary) Copy = readCopy(Path);
    if (Copy)
      Found.push_back({Path, std::move(*Copy)});
    else
      std::remove(Path.c_str());
  }
  return Found;
}

std::string offerText(const RecoveryCopy& Copy) {
  const std::string Name = trimSpaces(Copy.name);
  return "Vellumark closed without saving the changes to " +
         (Name.empty() ? std::string("an unnamed character") : "\"" + Name + "\"") + " (" +
         platform::localDateTime(Copy.time) + "). Restore them?";
}

// Nothing restored is known to be in any file, so it all counts as changed
// against an empty sheet until a save.
void markUnsaved() {
  struct Unsave {
    void operator()(TextField& Field) const { Field.savedText.clear(); }
    void operator()(DotRating& Rating) const { Rating.savedValue = 0; }
    void operator()(FlagField& Flag) const { Flag.savedValue = false; }
  };
  forEachField(Unsave{});
  notesField.savedText.clear();
  for (auto& Entry : rotes) Entry.second.saved = false;
}

void restore(const RecoveryCopy& Copy) {
  std::istringstream Character(Copy.character), Notes(Copy.notes);
  readSheet(Character);
  readNotes(Notes, notesField);
  platform::setWorkingFolder(Copy.folder);
  markUnsaved();
}

}  // namespace

void updateRecovery() {
  if (!sheetChanged()) {
    discardRecovery();
    return;
  }
  const std::string Path = ownCopyPath();
  if (!Path.empty()) writeWholeFile(Path, encodeCopy(takeCopy()));
}

void discardRecovery() {
  const std::string Path = ownCopyPath();
  if (!Path.empty()) std::remove(Path.c_str());
}

void offerRecovery() {
  const std::string Folder = platform::recoveryFolder();
  if (Folder.empty()) return;
  const std::vector<Orphan> Found = orphans(Folder);
  const auto Newest = std::max_element(Found.begin(), Found.end(), [](const Orphan& A, const Orphan& B) {
    return std::tie(A.copy.time, A.path) < std::tie(B.copy.time, B.path);
  });
  if (Newest == Found.end()) return;
  if (platform::messageBox(nullptr, offerText(Newest->copy), "Vellumark", platform::ButtonsYesNo) ==
      platform::AnswerYes) {
    restore(Newest->copy);
    // Its own copy first, so that a crash right now still leaves one.
    updateRecovery();
  }
  std::remove(Newest->path.c_str());
}
