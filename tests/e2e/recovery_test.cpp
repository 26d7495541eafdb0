// A program that ended without Close leaves a recovery copy of its unsaved
// changes, which the next start offers; a program that ends through Close
// leaves none.
#include "harness.h"
#include "rotes_window.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace e2e {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// The space before Gnosis and the empty second trait are deliberate: QuietLampLine shows that the
// list drops both.
const RoteInput QuietLamp = {"2", "Quiet Lamp", " Gnosis", "", "Prime", "warding"};
// How the Rotes list shows QuietLamp: the name is padded to a column and Gnosis is cut to four
// letters. With the empty trait left out, three trait fields come to the two parts Gnos+Prime.
const std::string QuietLampLine = "2  Quiet Lamp            Gnos+Prime        warding";
// The two spaces before "a favour" must come back unchanged, since the restored text is compared
// exactly.
const std::string TypedNotes = "Owes the Lantern Circle  a favour.";

// When the file was last written, asked of the folder, not of the file;
// zero while it is not there (between the two steps of a replace).
FILETIME lastWritten(const std::string& Path) {
  // Zeroed first because the result of the call below is not looked at: when the file cannot be
  // found, Data stays as it is and the caller gets the zero time.
  WIN32_FILE_ATTRIBUTE_DATA Data = {};
  GetFileAttributesExA(Path.c_str(), GetFileExInfoStandard, &Data);
  return Data.ftLastWriteTime;
}

// The names of the files in a folder that may be named outside the ANSI
// code page; the program's own files are named in ASCII.
Names filesIn(const fs::path& Folder) {
  Names Found;
  // With an error code the iterator does not throw for a folder that cannot be opened, but starts
  // at its end. A folder that does not exist therefore gives an empty list, the same as one with
  // nothing in it.
  std::error_code Error;
  for (const auto& Entry : fs::directory_iterator(Folder, Error)) Found.push_back(Entry.path().filename().string());
  // The order in which a folder lists its entries is not fixed, so it is sorted here to let tests
  // compare with a written-out list. Capitals sort before small letters: "Ada.char" comes before
  // "party.char".
  std::sort(Found.begin(), Found.end());
  return Found;
}

// The copies of one program; the file names start with its process id. The
// temporary file of a copy being written is no copy yet.
Names copiesOf(const Program& Running, const fs::path& Folder = fs::path(wide(recoveryFolder()))) {
  Names Own;
  const std::string Finished = ".recovery";
  // The hyphen belongs to the prefix, so that process 412 does not claim a file of process 4120.
  // The ending is compared from the back, which leaves out a temporary file and the ".ended" file
  // that a later test expects.
  for (const std::string& Name : filesIn(Folder))
    if (Name.rfind(std::to_string(Running.processId()) + "-", 0) == 0 && Name.size() > Finished.size() &&
        Name.compare(Name.size() - Finished.size(), Finished.size(), Finished) == 0)
      Own.push_back(Name);
  return Own;
}

// A working folder that holds party.char, named on the command line.
void withParty(const Program& Empty) { ASSERT_TRUE(Empty.copyFixture("party.char")); }

// Ends the program as a crash would, once its copy has caught up.
void killAfterTheTimer(const Program& Running) {
  // A full wait, not a poll for the first copy: a copy may exist from an earlier turn of the
  // timer, and its presence would not show that the last change is in it.
  Sleep(PastTheRecoveryTimerMs);
  EXPECT_EQ(copiesOf(Running).size(), 1u) << "a copy is kept while there are changes";
  // The program gets no chance to run its closing code, so what lies in the recovery folder stays
  // there. TerminateProcess only starts the ending, hence the wait after it: the next program must
  // find this one gone.
  TerminateProcess(Running.processHandle(), 1);
  EXPECT_TRUE(Running.waitForExit());
}

// Settles first, so that a box that comes up a little after the sheet is still seen. A failed
// ASSERT here leaves only this helper; the calling test runs on.
void expectNoBoxAtStart(const Program& Running, HWND Sheet) {
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << Running.describeWindows();
}

// For a sheet with unsaved changes, as it expects the save prompt. The exit code is compared as an
// optional, so a program that is still running fails the check just as one that ends with another
// code does.
void closeAnswering(const Program& Running, HWND Sheet, int Answer) {
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(answerSavePrompt(Running, Sheet, Answer));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
}

// Makes one change of each kind (text, dots, a rote tick, a Wisdom mark, a rote and notes), kills
// the program, and checks each of them in a second program. The last part saves from there and
// compares the files with fixtures, so a value lost on the way through the copy shows up even if
// no window check covers it.
TEST(Recovery, KilledProgramsChangesComeBackAndSaveAsItWouldHave) {
  Program Crashed;
  HWND Sheet = startSheet(Crashed);
  ASSERT_TRUE(Sheet);
  // The outer spaces test two things: the restored box must still have them, while the offer and
  // the file names use "Ada Quill" without them.
  typeInto(Sheet, IDC_IDENTITY_NAME, "  Ada Quill  ");
  typeInto(Sheet, IDC_IDENTITY_CONCEPT, "Wandering scholar");
  // The third dot of Strength. A click fills the dots below it too, so the check after the restore
  // expects three set and two clear.
  checkByClick(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  checkByClick(Sheet, IDC_SKILL_INVESTIGATION_ROTE);
  // Wisdom marks stand alone, unlike dots: only the seventh of the ten is expected after the
  // restore.
  checkByClick(Sheet, IDC_WISDOM_MARK_FIRST + 6);
  HWND Rotes = openFromSheet(Crashed, Sheet, IDC_SHEET_ROTES, "Rotes", {700, 600});
  ASSERT_TRUE(Rotes);
  ASSERT_TRUE(addRote(Rotes, QuietLamp, {QuietLampLine}));
  HWND Notes = openFromSheet(Crashed, Sheet, IDC_SHEET_NOTES, "Notes", {0, 705});
  ASSERT_TRUE(Notes);
  typeInto(Notes, IDC_NOTES_TEXT, TypedNotes);
  killAfterTheTimer(Crashed);
  EXPECT_TRUE(filesIn(Crashed.folder()).empty()) << "nothing went into the character's folder";

  // Started in a folder of its own, so that the checks after the save can tell which of the two
  // programs' folders the files went to.
  Program Restarted(programPath(), "restarted");
  Sheet = answerRestoreOffer(Restarted, "\"Ada Quill\"", IDYES);
  ASSERT_TRUE(Sheet);
  EXPECT_EQ(text(control(Sheet, IDC_IDENTITY_NAME)), "  Ada Quill  ");
  EXPECT_EQ(text(control(Sheet, IDC_IDENTITY_CONCEPT)), "Wandering scholar");
  EXPECT_EQ(checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5),
            (std::vector<bool>{true, true, true, false, false}));
  EXPECT_TRUE(isChecked(control(Sheet, IDC_SKILL_INVESTIGATION_ROTE)));
  EXPECT_EQ(checkedRun(Sheet, IDC_WISDOM_MARK_FIRST, 10),
            (std::vector<bool>{false, false, false, false, false, false, true, false, false, false}));
  Rotes = openFromSheet(Restarted, Sheet, IDC_SHEET_ROTES, "Rotes", {700, 600});
  ASSERT_TRUE(Rotes);
  EXPECT_EQ(listLines(control(Rotes, IDC_ROTES_LIST)), Names{QuietLampLine});
  Notes = openFromSheet(Restarted, Sheet, IDC_SHEET_NOTES, "Notes", {0, 705});
  ASSERT_TRUE(Notes);
  EXPECT_EQ(text(control(Notes, IDC_NOTES_TEXT)), TypedNotes);
  // copiesOf matches on the process id, so a copy still under the killed program's id would not
  // count here.
  EXPECT_EQ(copiesOf(Restarted).size(), 1u) << "the copy is now this program's";

  // Changed until saved; the save goes where the killed program's would have.
  closeAnswering(Restarted, Sheet, IDYES);
  EXPECT_EQ(filesIn(Crashed.folder()), (Names{"Ada Quill.char", "Ada Quill.notes"}));
  // Compares the whole file, not only the fields looked at above.
  EXPECT_EQ(readFile(Crashed.fileInFolder("Ada Quill.char")),
            readFile(fixturePath("recovery\\ada-quill.char")));
  EXPECT_EQ(readFile(Crashed.fileInFolder("Ada Quill.notes")),
            readFile(fixturePath("recovery\\ada-quill.notes")));
  EXPECT_TRUE(filesIn(Restarted.folder()).empty());
  // The whole folder, not just this program's copies: neither the killed program's copy nor the
  // one taken over may outlast the save.
  EXPECT_TRUE(filesIn(recoveryFolder()).empty());
}

// Answering No must delete the copy, not just put the offer off. The third program at the end
// proves it: it starts with the sheet alone.
TEST(Recovery, DeclinedCopyIsGoneAndTheSheetBlank) {
  Program Crashed;
  HWND Sheet = startSheet(Crashed);
  ASSERT_TRUE(Sheet);
  // One change without a Name, which is why the offer below has to speak of "an unnamed
  // character".
  checkByClick(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  killAfterTheTimer(Crashed);

  Program Declined(programPath(), "declined");
  Sheet = answerRestoreOffer(Declined, "an unnamed character", IDNO);
  ASSERT_TRUE(Sheet);
  EXPECT_EQ(checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5), std::vector<bool>(5, false));
  EXPECT_TRUE(filesIn(recoveryFolder()).empty());
  // Nothing changed, so Close asks nothing.
  click(control(Sheet, IDC_SHEET_CLOSE));
  // Also shows that the sheet counts as unchanged: a save prompt would keep the program running,
  // and the wait would end without an exit code.
  EXPECT_EQ(Declined.waitForExit(), std::optional<DWORD>(0)) << Declined.describeWindows();

  Program Next(programPath(), "next");
  Sheet = startSheet(Next);
  ASSERT_TRUE(Sheet);
  expectNoBoxAtStart(Next, Sheet);
}

// Opened from the desktop after a crash: the restored sheet is the player's
// to save before the file replaces it.
TEST(Recovery, RestoredSheetIsOfferedASaveBeforeTheFileNamedAtStartUpLoads) {
  Program Crashed;
  HWND Sheet = startSheet(Crashed);
  ASSERT_TRUE(Sheet);
  typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  killAfterTheTimer(Crashed);

  Program Restarted("party.char", withParty);
  Sheet = answerRestoreOffer(Restarted, "\"Ada\"", IDYES);
  ASSERT_TRUE(Sheet);
  // Not the Exit of Close and Load: nothing is closing.
  ASSERT_TRUE(answerSavePrompt(Restarted, Sheet, IDYES, "Vellumark"));
  // Polled, since the file loads only after the prompt is answered. "Mira Vale" is the Name in
  // party.char, so seeing it means that the load is done.
  EXPECT_TRUE(waitUntil([&] { return text(control(Sheet, IDC_IDENTITY_NAME)) == "Mira Vale"; }))
      << text(control(Sheet, IDC_IDENTITY_NAME));
  EXPECT_EQ(filesIn(Restarted.folder()), (Names{"Ada.char", "Ada.notes", "party.char"}));
  // The copy need not go at the moment of the load, so the wait allows for a turn of the timer.
  EXPECT_TRUE(waitUntil([] { return filesIn(recoveryFolder()).empty(); }, PastTheRecoveryTimerMs))
      << "the loaded sheet has nothing to recover";
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Restarted.waitForExit(), std::optional<DWORD>(0)) << Restarted.describeWindows();
}

TEST(Recovery, AFileNamedRelativelyIsReadFromTheStartFolderAfterARestoreEntersAnother) {
  // The folder is named so that it differs from the one Restarted starts in. The restore moves the
  // program to this folder, which holds no party.char, so a relative name looked up only then
  // would not be found.
  Program Crashed(programPath(), "crashed");
  HWND Sheet = startSheet(Crashed);
  ASSERT_TRUE(Sheet);
  typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  killAfterTheTimer(Crashed);

  Program Restarted("party.char", withParty);
  Sheet = answerRestoreOffer(Restarted, "\"Ada\"", IDYES);
  ASSERT_TRUE(Sheet);
  // No drops the restored changes and lets the load go on; the Name seen next can then only come
  // from party.char.
  ASSERT_TRUE(answerSavePrompt(Restarted, Sheet, IDNO, "Vellumark"));
  EXPECT_TRUE(waitUntil([&] { return text(control(Sheet, IDC_IDENTITY_NAME)) == "Mira Vale"; }))
      << text(control(Sheet, IDC_IDENTITY_NAME)) << "; " << Restarted.describeWindows();
}

// Yes to the save prompt cannot be carried out without a Name. The load has to be given up then,
// because it would replace a sheet that exists nowhere else; the checks after the box look for the
// restored dots and for a folder without new files.
TEST(Recovery, ARestoredSheetWithoutANameIsNotLostToTheFileNamedAtStartUp) {
  Program Crashed;
  HWND Sheet = startSheet(Crashed);
  ASSERT_TRUE(Sheet);
  checkByClick(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  killAfterTheTimer(Crashed);

  Program Restarted("party.char", withParty);
  Sheet = answerRestoreOffer(Restarted, "an unnamed character", IDYES);
  ASSERT_TRUE(Sheet);
  ASSERT_TRUE(answerSavePrompt(Restarted, Sheet, IDYES, "Vellumark"));
  const MessageBoxSeen Why = waitForMessageBox(Restarted);
  ASSERT_TRUE(Why.window) << Restarted.describeWindows();
  EXPECT_EQ(Why.caption, "Vellumark");
  EXPECT_EQ(Why.text, "The restored sheet has no Name, so it was not saved, and party.char was not opened.");
  EXPECT_EQ(Why.owner, Sheet);
  ASSERT_TRUE(answer(Why, IDOK));

  // Gives a load that came after the box time to show, before the sheet is checked for being
  // unchanged.
  ASSERT_TRUE(settle(Sheet));
  EXPECT_EQ(text(control(Sheet, IDC_IDENTITY_NAME)), "");
  EXPECT_EQ(checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5),
            (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(filesIn(Restarted.folder()), Names{"party.char"});
  click(control(Sheet, IDC_SHEET_CLOSE));
  // The prompt comes again because the refused save left the sheet changed.
  ASSERT_TRUE(answerSavePrompt(Restarted, Sheet, IDNO));
  EXPECT_EQ(Restarted.waitForExit(), std::optional<DWORD>(0)) << Restarted.describeWindows();
}

// The save makes the copy needless, whatever becomes of the Open dialog after it. Cancelling the
// dialog means that no load happens which could clear the copy instead.
TEST(Recovery, ALoadThatSavedFirstLeavesNoCopyThoughItsOpenDialogWasCancelled) {
  Program Running;
  HWND Sheet = startSheet(Running);
  ASSERT_TRUE(Sheet);
  typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  // Without this wait the later check for no copies could pass simply because none had been
  // written yet.
  ASSERT_TRUE(waitUntil([&] { return copiesOf(Running).size() == 1; }, PastTheRecoveryTimerMs));
  click(control(Sheet, IDC_SHEET_LOAD));
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  ASSERT_TRUE(cancelOpenFile(Running));
  EXPECT_TRUE(waitUntil([&] { return copiesOf(Running).empty(); }, PastTheRecoveryTimerMs))
      << "the saved sheet has nothing to recover";
  // Killed, not closed: a Close removes the copy itself and would hide one that the save had left
  // behind.
  TerminateProcess(Running.processHandle(), 1);
  ASSERT_TRUE(Running.waitForExit());

  Program Next(programPath(), "next");
  Sheet = startSheet(Next);
  ASSERT_TRUE(Sheet);
  expectNoBoxAtStart(Next, Sheet);
}

// The parameter is the button that answers the save prompt at Close: IDYES saves the sheet, IDNO
// drops the changes.
class RecoveryAtClose : public testing::TestWithParam<int> {};

TEST_P(RecoveryAtClose, LeavesTheRecoveryFolderEmpty) {
  Program Running;
  HWND Sheet = startSheet(Running);
  ASSERT_TRUE(Sheet);
  typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  ASSERT_TRUE(waitUntil([&] { return copiesOf(Running).size() == 1; }, PastTheRecoveryTimerMs));
  // Taken once the first copy is seen, so the time measured below runs from there to the second
  // write.
  const ULONGLONG FirstCopy = GetTickCount64();
  const std::string Copy = recoveryFolder() + copiesOf(Running).front();
  const FILETIME Written = lastWritten(Copy);
  checkByClick(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  // Asked without opening it: a copy held open cannot be replaced.
  ASSERT_TRUE(waitUntil([&] {
    // A zero time means that the file was missing at that moment, between the two steps of a
    // replace. It differs from Written too, so without the first test the wait would end before
    // the new copy is in place.
    const FILETIME Now = lastWritten(Copy);
    const FILETIME None = {};
    return CompareFileTime(&Now, &None) != 0 && CompareFileTime(&Written, &Now) != 0;
  }, PastTheRecoveryTimerMs));
  // A copy written straight after the click would be seen within a few milliseconds; a second or
  // more shows that the click did not cause the write.
  EXPECT_GE(GetTickCount64() - FirstCopy, 1000u)
      << "the copy follows the timer's turns, not a keystroke or a click";

  closeAnswering(Running, Sheet, GetParam());
  EXPECT_TRUE(filesIn(recoveryFolder()).empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, RecoveryAtClose, testing::Values(IDYES, IDNO),
                         [](const testing::TestParamInfo<int>& Info) {
                           // Ends the test's name in the answer, as in
                           // LeavesTheRecoveryFolderEmpty/Yes, where the default would be an
                           // index.
                           return Info.param == IDYES ? "Yes" : "No";
                         });

// Two programs hold changes at once and one is killed. A third may offer only the dead one's copy:
// it has to name "Ada", and declining must leave the copy of the running Second, with "Bea", where
// it is.
TEST(Recovery, TwoProgramsAtOnceNeverOfferEachOthersCopy) {
  Program First(programPath(), "first");
  Program Second(programPath(), "second");
  HWND FirstSheet = startSheet(First);
  HWND SecondSheet = startSheet(Second);
  ASSERT_TRUE(FirstSheet && SecondSheet);
  expectNoBoxAtStart(Second, SecondSheet);
  typeInto(FirstSheet, IDC_IDENTITY_NAME, "Ada");
  typeInto(SecondSheet, IDC_IDENTITY_NAME, "Bea");
  // Second's copy has to exist before Third starts, or Third would have nothing to pass over.
  EXPECT_TRUE(waitUntil([&] { return copiesOf(Second).size() == 1; }, PastTheRecoveryTimerMs));
  killAfterTheTimer(First);

  Program Third(programPath(), "third");
  HWND ThirdSheet = answerRestoreOffer(Third, "\"Ada\"", IDNO);
  ASSERT_TRUE(ThirdSheet);
  EXPECT_EQ(filesIn(recoveryFolder()), copiesOf(Second)) << "the running program's copy stays";

  // One at a time, as the sheets lie on top of each other.
  click(control(ThirdSheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Third.waitForExit(), std::optional<DWORD>(0)) << Third.describeWindows();
  closeAnswering(Second, SecondSheet, IDNO);
  EXPECT_TRUE(filesIn(recoveryFolder()).empty());
}


// A copy that another program (an indexer, a backup) holds open while the
// player closes the sheet.
TEST(Recovery, ACopyHeldOpenAtCloseIsNeverOfferedAndGoesAtTheNextStart) {
  Program Running;
  HWND Sheet = startSheet(Running);
  ASSERT_TRUE(Sheet);
  typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  ASSERT_TRUE(waitUntil([&] { return copiesOf(Running).size() == 1; }, PastTheRecoveryTimerMs));
  const std::string Copy = copiesOf(Running).front();
  const std::string Stem = Copy.substr(0, Copy.rfind('.'));
  // Shares reading and writing but not deleting, so the program cannot delete the copy while this
  // handle is open.
  HANDLE Held = CreateFileA((recoveryFolder() + Copy).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(Held, INVALID_HANDLE_VALUE);
  closeAnswering(Running, Sheet, IDNO);
  // The copy could not be deleted, so a file with the same stem and the ending ".ended" marks it
  // as finished with. For "412-1.recovery" that would be "412-1.ended", which also sorts first.
  EXPECT_EQ(filesIn(recoveryFolder()), (Names{Stem + ".ended", Copy}));
  // Let go before the next start, which is expected to delete both files.
  CloseHandle(Held);

  Program Next(programPath(), "next");
  Sheet = startSheet(Next);
  ASSERT_TRUE(Sheet);
  expectNoBoxAtStart(Next, Sheet);
  EXPECT_TRUE(filesIn(recoveryFolder()).empty());
}

// Sets the values of the user's shell folders that Wine's SHGetFolderPathW
// reads while it lives, and puts back what they were when it goes, also
// when the test fails: every program of the prefix reads them.
class UserFoldersMoved {
 public:
  // Reads all four values (two names under two keys) before changing any; read later, they would
  // already be the test's own, and the destructor would put those back.
  UserFoldersMoved(const fs::path& Local, const fs::path& Roaming) {
    for (const wchar_t* Key : {UserShellFolders, ShellFolders})
      for (const wchar_t* Name : {L"Local AppData", L"AppData"}) before.push_back(read(Key, Name));
    set(L"Local AppData", Local.wstring());
    set(L"AppData", Roaming.wstring());
  }
  ~UserFoldersMoved() {
    for (const Value& Each : before) {
      HKEY Key = nullptr;
      // A key that cannot be opened is passed over, so that the remaining values are still put
      // back.
      if (RegOpenKeyExW(HKEY_CURRENT_USER, Each.key, 0, KEY_SET_VALUE, &Key) != ERROR_SUCCESS) continue;
      // A value that was not there before is deleted rather than written empty, which would name
      // an empty folder.
      if (Each.present)
        RegSetValueExW(Key, Each.name, 0, Each.type, Each.data.data(), static_cast<DWORD>(Each.data.size()));
      else
        RegDeleteValueW(Key, Each.name);
      RegCloseKey(Key);
    }
  }
  // A copy would put the values back a second time, when it goes.
  UserFoldersMoved(const UserFoldersMoved&) = delete;
  UserFoldersMoved& operator=(const UserFoldersMoved&) = delete;

 private:
  static constexpr const wchar_t* UserShellFolders =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
  // Wine keeps the folders it found here too, as Windows did for old programs.
  static constexpr const wchar_t* ShellFolders =
      L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

  struct Value {
    // Both pointers refer to string literals, which live as long as the program, so nothing has to
    // be copied.
    const wchar_t* key;
    const wchar_t* name;
    bool present = false;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
  };

  static Value read(const wchar_t* KeyName, const wchar_t* Name) {
    Value Found;
    Found.key = KeyName;
    Found.name = Name;
    DWORD Size = 0;
    // The first call asks only for the size. RRF_NOEXPAND keeps a text such as %USERPROFILE% as it
    // is written; expanded, it would be put back as a fixed path.
    if (RegGetValueW(HKEY_CURRENT_USER, KeyName, Name, RRF_RT_ANY | RRF_NOEXPAND, &Found.type, nullptr, &Size) !=
        ERROR_SUCCESS)
      return Found;
    Found.data.resize(Size);
    Found.present = RegGetValueW(HKEY_CURRENT_USER, KeyName, Name, RRF_RT_ANY | RRF_NOEXPAND, &Found.type,
                                 Found.data.data(), &Size) == ERROR_SUCCESS;
    // The size asked for first may be larger than what was read, so the data is cut to the bytes
    // delivered, and only those are written back.
    Found.data.resize(Size);
    return Found;
  }

  static void set(const wchar_t* Name, const std::wstring& Folder) {
    // The size is in bytes and includes the closing zero: a path of 10 characters takes (10 + 1) *
    // 2 = 22 bytes.
    const LSTATUS Set = RegSetKeyValueW(HKEY_CURRENT_USER, UserShellFolders, Name, REG_EXPAND_SZ, Folder.c_str(),
                                        static_cast<DWORD>((Folder.size() + 1) * sizeof(wchar_t)));
    EXPECT_EQ(Set, ERROR_SUCCESS);
  }

  std::vector<Value> before;
};

// A folder of the test's own for the user's folders, empty, with a name
// of Greek letters, which code page 1252 lacks.
fs::path freshProfile() {
  const fs::path Profile = fs::path(wide(testWorkFolder("profile"))) / L"\u0395\u03bb\u03ad\u03bd\u03b7";
  std::error_code Error;
  // Removes the folder above the Greek one, and with it the file "blocked" that another test puts
  // there. That nothing was there to remove is no error.
  fs::remove_all(Profile.parent_path(), Error);
  // create_directories returns false for a folder that already exists, so this also fails when the
  // old one could not be removed.
  EXPECT_TRUE(fs::create_directories(Profile, Error)) << Error.message();
  return Profile;
}

// The value the settings file at Path holds under the key of the Cast section.
std::string castSetting(const fs::path& Path, const wchar_t* Key) {
  wchar_t Value[64] = {};
  // A missing file, section or key gives the empty default, so a caller can poll before the
  // program has written the setting.
  GetPrivateProfileStringW(L"Cast", Key, L"", Value, 64, Path.wstring().c_str());
  std::string Narrow;
  // Dropping the upper half of each character is right for ASCII only, which is enough for a value
  // such as "Roll20".
  for (const wchar_t* Each = Value; *Each; ++Each) Narrow += static_cast<char>(*Each);
  return Narrow;
}

TEST(Recovery, CopiesAndSettingsAreKeptUnderAUserFolderOutsideTheCodePage) {
  const fs::path Profile = freshProfile();
  // Set before a program starts, so that the program finds the moved folders. As it is declared
  // ahead of both programs it is destroyed after them, and the old values return last.
  const UserFoldersMoved Moved(Profile / L"Local", Profile / L"Roaming");
  const fs::path Copies = Profile / L"Local" / L"Vellumark" / L"Recovery";
  Program Crashed;
  HWND Sheet = startSheet(Crashed);
  ASSERT_TRUE(Sheet);
  typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
  ASSERT_TRUE(waitUntil([&] { return copiesOf(Crashed, Copies).size() == 1; }, PastTheRecoveryTimerMs))
      << "no copy in the user's folder";
  TerminateProcess(Crashed.processHandle(), 1);
  ASSERT_TRUE(Crashed.waitForExit());

  Program Restarted(programPath(), "restarted");
  Sheet = answerRestoreOffer(Restarted, "\"Ada\"", IDNO);
  ASSERT_TRUE(Sheet);
  EXPECT_TRUE(filesIn(Copies).empty());
  HWND Rotes = openFromSheet(Restarted, Sheet, IDC_SHEET_ROTES, "Rotes", {700, 600});
  ASSERT_TRUE(Rotes);
  // Choosing a table makes the program write its settings, which gives the test something to look
  // for in the roaming folder.
  ASSERT_TRUE(pick(control(Rotes, IDC_ROTES_TABLE), "Roll20"));
  const fs::path Settings = Profile / L"Roaming" / L"Vellumark" / L"settings.ini";
  EXPECT_TRUE(waitUntil([&] { return castSetting(Settings, L"Table") == "Roll20"; }))
      << "the settings file in the user's folder holds: " << castSetting(Settings, L"Table");
  EXPECT_FALSE(readFile(settingsFile())) << "nor anywhere else";
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Restarted.waitForExit(), std::optional<DWORD>(0)) << Restarted.describeWindows();
}

TEST(Recovery, AFolderForCopiesThatCannotBeMadeIsNamedOnceAtEachStartAndNothingIsKept) {
  const fs::path Profile = freshProfile();
  // No folder can be made inside a file.
  const fs::path Blocked = Profile.parent_path() / L"blocked";
  // The file lies beside the Greek folder, not in it, so that its path can be written in the ANSI
  // code page and compared with the text of the box.
  ASSERT_TRUE(writeFile(Blocked.string(), "a file"));
  const UserFoldersMoved Moved(Blocked / L"Local", Profile / L"Roaming");
  const std::string Unusable = Blocked.string() + "\\Local\\Vellumark\\Recovery";
  const std::string Said = "No recovery copies can be kept, because Vellumark could not use the folder " +
                           Unusable + ". Changes not saved are lost if Vellumark closes without saving.";
  // The second run shows that the message comes at every start, not only at the first.
  for (const char* Run : {"first", "second"}) {
    SCOPED_TRACE(Run);
    Program Running(programPath(), Run);
    const MessageBoxSeen Box = waitForMessageBox(Running);
    ASSERT_TRUE(Box.window) << "no box; windows: " << Running.describeWindows();
    EXPECT_EQ(Box.caption, "Vellumark");
    EXPECT_EQ(Box.text, Said);
    // No sheet exists yet that could own the box.
    EXPECT_EQ(Box.owner, nullptr);
    EXPECT_FALSE(Running.waitForWindow(SheetCaption, 0)) << "the sheet waits for the answer";
    ASSERT_TRUE(answer(Box, IDOK));
    HWND Sheet = startSheet(Running);
    ASSERT_TRUE(Sheet);
    typeInto(Sheet, IDC_IDENTITY_NAME, "Ada");
    Sleep(PastTheRecoveryTimerMs);
    // The change and the wait gave the timer a turn in which keeping a copy failed again; a second
    // box would appear in this list.
    EXPECT_EQ(Running.windows(), std::vector<HWND>{Sheet}) << "once: " << Running.describeWindows();
    // Killed because the typed Name is unsaved and a Close would ask about it.
    TerminateProcess(Running.processHandle(), 1);
    ASSERT_TRUE(Running.waitForExit());
  }
  EXPECT_TRUE(filesIn(recoveryFolder()).empty()) << "no copy went elsewhere";
}

}  // namespace
}  // namespace e2e
