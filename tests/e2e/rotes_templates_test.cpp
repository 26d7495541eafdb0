// The Rotes, Notes, Roll and Spells templates as the built program carries them: every
// control's identifier, class, text, place, size and style, in template
// order, which is also the tab order.
#include "harness.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {
namespace {

// Loads the built program as a data file, decodes dialog templates from its raw resource bytes and
// compares them with tables written out by hand. A test asks the fixture's load for a template by
// number; load finds the bytes, and TemplateReader walks them once from front to back, filling a
// Template and its list of Control records. The reader has one moving position, so even fields
// that are thrown away must be read, in stored order. Control vectors are compared element by
// element, so a swap in the tab order fails just as a changed field does. Places and sizes are in
// dialog units, not pixels.
struct Control {
  int id;
  std::string className;
  std::string text;
  int x, y, width, height;
  DWORD style;

  // The vector comparisons in the tests rest on this. Style is compared as a whole, so an extra
  // bit fails just as a missing one does.
  bool operator==(const Control& Other) const {
    // Window classes are named without regard to case; the resource
    // compiler stores them in capitals.
    return id == Other.id && lstrcmpiA(className.c_str(), Other.className.c_str()) == 0 &&
           text == Other.text &&
           x == Other.x && y == Other.y && width == Other.width && height == Other.height &&
           style == Other.style;
  }
};

// Test failures print controls through this. The base set by std::hex stays on the stream, so
// without std::dec the next control's id and place would come out in hexadecimal.
std::ostream& operator<<(std::ostream& Out, const Control& Item) {
  return Out << Item.id << " " << Item.className << " \"" << Item.text << "\" at " << Item.x
             << "," << Item.y << " " << Item.width << "x" << Item.height << " style 0x"
             << std::hex << Item.style << std::dec;
}

// The defaults of fontSize and fontName stay when the style lacks DS_SETFONT, since the template
// then has no font fields to read.
struct Template {
  std::string caption;
  int width = 0, height = 0;
  DWORD style = 0;
  int fontSize = 0;
  std::string fontName;
  std::vector<Control> controls;
};

// Reads an extended dialog template (the form the resource compiler writes
// for DIALOGEX) word by word.
class TemplateReader {
 public:
  // Borrows the bytes and is told no length: the counts and terminating zeros inside the template
  // alone decide how far it reads, so Bytes must point to the start of a complete extended
  // template.
  explicit TemplateReader(const BYTE* Bytes) : at(Bytes) {}

  Template read() {
    Template Result;
    word();  // version
    word();  // signature
    dword();  // help id
    dword();  // extended style
    Result.style = dword();
    const int Count = word();
    word();  // x
    word();  // y
    // word() is unsigned; going through int16_t keeps a negative value negative, so 0xFFFF becomes
    // -1 and not 65535.
    Result.width = static_cast<int16_t>(word());
    Result.height = static_cast<int16_t>(word());
    // A template without a menu or class stores a single zero word here. nameOrOrdinal then reads
    // an empty string and moves on by just that word.
    nameOrOrdinal();  // menu
    nameOrOrdinal();  // class
    Result.caption = string();
    // The font fields exist only when this style bit is set. Reading them regardless would swallow
    // the start of the first control and shift everything after it.
    if (Result.style & DS_SETFONT) {
      Result.fontSize = word();
      word();  // weight
      word();  // italic and character set
      Result.fontName = string();
    }
    for (int Index = 0; Index < Count; ++Index) Result.controls.push_back(control());
    return Result;
  }

 private:
  Control control() {
    // Each control record starts on a four-byte boundary, while the strings before it end on any
    // even address. From an address ending in 6 this skips two bytes, to 8.
    alignTo(4);
    Control Item;
    dword();  // help id
    dword();  // extended style
    Item.style = dword();
    Item.x = static_cast<int16_t>(word());
    Item.y = static_cast<int16_t>(word());
    Item.width = static_cast<int16_t>(word());
    Item.height = static_cast<int16_t>(word());
    // Extended templates store the id in 32 bits. The signed cast turns 0xFFFFFFFF into the -1
    // that the tables use for labels.
    Item.id = static_cast<int32_t>(dword());
    Item.className = nameOrOrdinal();
    Item.text = nameOrOrdinal();
    // The count is read before the addition is made, so the skip starts behind the count word: a
    // count of 4 moves the position 6 bytes in all, a count of 0 just 2.
    at += word();  // creation data
    return Item;
  }

  WORD word() {
    WORD Value;
    memcpy(&Value, at, sizeof Value);
    at += sizeof Value;
    return Value;
  }

  DWORD dword() {
    const DWORD Low = word();
    // The low word is stored first. It is read in a statement of its own because the operands of |
    // have no fixed order. Words 0x0080 and 0x5000 give 0x50000080; the cast before the shift
    // keeps the top bit out of a signed int.
    return Low | static_cast<DWORD>(word()) << 16;
  }

  // Consumes the terminating zero as well, leaving the position on the next field. Each UTF-16
  // unit is cut to one char, which keeps ASCII text as it is.
  std::string string() {
    std::string Text;
    for (WORD Character = word(); Character != 0; Character = word())
      Text += static_cast<char>(Character);
    return Text;
  }

  // A string, or 0xFFFF and an ordinal: the predefined classes by name.
  std::string nameOrOrdinal() {
    // The first word may already be the first character of a string, so the position goes back to
    // it before string() reads.
    const BYTE* Start = at;
    if (word() != 0xFFFF) {
      at = Start;
      return string();
    }
    switch (word()) {
      case 0x80: return "Button";
      case 0x81: return "Edit";
      case 0x82: return "Static";
      case 0x83: return "ListBox";
      case 0x85: return "ComboBox";
    }
    return "(ordinal)";
  }

  // Works on the address itself and not on the distance from the template's start, so the two
  // agree only when the template begins on such a boundary.
  void alignTo(uintptr_t Bytes) {
    while (reinterpret_cast<uintptr_t>(at) % Bytes) ++at;
  }

  const BYTE* at;
};

// The module handle is opened when the fixture object is built, before SetUp checks it. GoogleTest
// builds a new fixture for each test, so each one loads and frees the program by itself.
class DialogTemplates : public testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, but TearDown still runs, which is why
  // it checks the handle for null.
  void SetUp() override { ASSERT_NE(module, nullptr) << programPath(); }
  void TearDown() override {
    if (module) FreeLibrary(module);
  }

  // Resources are DWORD-aligned, which the control records rely on.
  bool load(int Id, Template& Result) const {
    // Each call depends on the handle from the one before. An id that is not found ends as null
    // Bytes and false, with Result untouched.
    HRSRC Found = FindResourceA(module, MAKEINTRESOURCEA(Id), MAKEINTRESOURCEA(5));
    HGLOBAL Data = Found ? LoadResource(module, Found) : nullptr;
    const auto* Bytes = Data ? static_cast<const BYTE*>(LockResource(Data)) : nullptr;
    if (!Bytes) return false;
    // The reader copies text and numbers into Result, so nothing in it points into the module once
    // that is freed.
    Result = TemplateReader(Bytes).read();
    return true;
  }

  // Loading as a data file maps the resources without running any of the program's code.
  HMODULE module = LoadLibraryExA(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
};

constexpr DWORD Shown = WS_CHILD | WS_VISIBLE;
// SS_LEFT is zero, as BS_PUSHBUTTON is in Command below: they name the kind of control and add no
// bits to the comparison.
constexpr DWORD Label = Shown | SS_LEFT | WS_GROUP;
constexpr DWORD LineEdit = Shown | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD Picker = Shown | CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD Command = Shown | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD ModelessFrame = WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT;

// A window beside the sheet in the system's dialog font: no system menu, so
// no close box; not visible, the opener shows it.
void expectShellDialogFrame(const Template& Window, const char* Caption, int Width, int Height) {
  SCOPED_TRACE(Caption);
  EXPECT_EQ(Window.caption, Caption);
  EXPECT_EQ(Window.width, Width);
  EXPECT_EQ(Window.height, Height);
  // DS_FIXEDSYS together with the DS_SETFONT in ModelessFrame makes up DS_SHELLFONT.
  EXPECT_EQ(Window.style, ModelessFrame | DS_FIXEDSYS);
  EXPECT_EQ(Window.fontSize, 8);
  EXPECT_EQ(Window.fontName, "MS Shell Dlg");
}

TEST_F(DialogTemplates, RotesHasItsControlsInTabOrder) {
  Template Rotes;
  ASSERT_TRUE(load(132, Rotes));
  expectShellDialogFrame(Rotes, "Rotes", 612, 351);

  // The order is that of the Tab key, not of the eye: picker 1446 stands leftmost at x 11, yet
  // comes after edit 1445 at x 293.
  const std::vector<Control> Expected = {
      {-1, "Static", "Dots", 14, 18, 16, 8, Label},
      {-1, "Static", "Name", 40, 18, 19, 8, Label},
      {-1, "Static", "Attribute", 145, 18, 30, 8, Label},
      {-1, "Static", "Skill", 193, 18, 16, 8, Label},
      {-1, "Static", "Arcana", 243, 18, 24, 8, Label},
      {-1, "Static", "Notes", 293, 18, 20, 8, Label},
      {1441, "Edit", "", 40, 26, 95, 14, LineEdit},
      {1442, "ComboBox", "", 145, 26, 48, 126, Picker},
      {1443, "ComboBox", "", 195, 26, 48, 165, Picker},
      {1444, "ComboBox", "", 243, 26, 48, 124, Picker},
      {1445, "Edit", "", 293, 26, 143, 14, LineEdit},
      {1446, "ComboBox", "", 11, 25, 23, 92,
       Shown | CBS_DROPDOWNLIST | CBS_SORT | CBS_NOINTEGRALHEIGHT | WS_TABSTOP},
      {1448, "ListBox", "", 11, 52, 426, 261,
       Shown | LBS_NOTIFY | LBS_SORT | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT | WS_BORDER |
           WS_VSCROLL | WS_TABSTOP},
      {1449, "Button", "Add", 448, 21, 35, 23, Shown | BS_DEFPUSHBUTTON | WS_TABSTOP},
      {1451, "Button", "Delete", 448, 61, 35, 23, Command},
      {1452, "Button", "Cast", 448, 107, 35, 23, Command},
      {1453, "Button", "Cast w/ Modifier", 441, 148, 52, 23, Command | BS_MULTILINE},
      {1447, "Edit", "", 443, 177, 48, 14, LineEdit},
      {1457, "ComboBox", "", 443, 197, 48, 60, Shown | CBS_DROPDOWNLIST | WS_TABSTOP},
      {1458, "Button", "Chance die", 443, 215, 52, 10, Shown | BS_AUTOCHECKBOX | WS_TABSTOP},
      {-1, "Static", "Roll for", 443, 230, 48, 8, Label},
      {1459, "ComboBox", "", 443, 239, 52, 50, Shown | CBS_DROPDOWNLIST | WS_TABSTOP},
      {1460, "Button", "Rote skill +1", 443, 257, 54, 10, Shown | BS_AUTOCHECKBOX | WS_TABSTOP},
      // Its caption follows the sheet's wounds.
      {1498, "Button", "No wounds", 510, 257, 54, 10, Shown | BS_AUTOCHECKBOX | WS_TABSTOP},
      // The Paradox of a vulgar spell beside the cast controls, and the box
      // around it after them.
      {1475, "Button", "Sleepers watching", 510, 114, 76, 10, Shown | BS_AUTOCHECKBOX | WS_TABSTOP},
      {1476, "Button", "Magical tool", 510, 128, 58, 10, Shown | BS_AUTOCHECKBOX | WS_TABSTOP},
      {-1, "Static", "Mana to spend", 510, 145, 50, 8, Label},
      {1477, "Edit", "", 562, 142, 24, 14, LineEdit},
      {1479, "Button", "Paradox", 510, 162, 42, 14, Command},
      {1480, "Button", "New scene", 556, 162, 42, 14, Command},
      {1478, "Static", "", 510, 182, 88, 48, Shown | SS_LEFT | SS_NOPREFIX},
      {-1, "Button", "Paradox", 503, 101, 102, 135, Shown | BS_GROUPBOX},
      {1461, "Static", "", 11, 317, 426, 10, Shown | SS_LEFT | SS_NOPREFIX},
      {1450, "Button", "Close", 209, 330, 50, 14, Command},
  };
  EXPECT_EQ(Rotes.controls, Expected);

  // Close is the window's last control: after every other in the tab order,
  // in the window, and with every other control (a picker with its list
  // dropped down) ending above it.
  ASSERT_FALSE(Rotes.controls.empty());
  const Control& Close = Rotes.controls.back();
  EXPECT_EQ(Close.id, 1450);
  EXPECT_LE(Close.y + Close.height, Rotes.height);
  for (size_t Index = 0; Index + 1 < Rotes.controls.size(); ++Index) {
    const Control& Other = Rotes.controls[Index];
    EXPECT_LE(Other.y + Other.height, Close.y) << Other;
  }
}

TEST_F(DialogTemplates, NotesIsOneRichEditAboveItsClose) {
  Template Notes;
  ASSERT_TRUE(load(133, Notes));
  EXPECT_EQ(Notes.caption, "Notes");
  EXPECT_EQ(Notes.width, 365);
  EXPECT_EQ(Notes.height, 286);
  // This frame has no DS_FIXEDSYS and another font, so expectShellDialogFrame does not fit and the
  // fields are checked one by one.
  EXPECT_EQ(Notes.style, ModelessFrame);
  EXPECT_EQ(Notes.fontSize, 8);
  EXPECT_EQ(Notes.fontName, "System");

  // Close comes first in the template though it stands below the edit, which ends at 255 while
  // Close begins at 265. Close has no WS_TABSTOP, so Tab does not stop at it.
  const std::vector<Control> Expected = {
      {1455, "Button", "Close", 164, 265, 38, 12, Shown | BS_PUSHBUTTON},
      {1454, "RichEdit20A", "", 0, 0, 365, 255,
       Shown | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_WANTRETURN | WS_BORDER |
           WS_VSCROLL | WS_TABSTOP},
  };
  EXPECT_EQ(Notes.controls, Expected);
}

TEST_F(DialogTemplates, RollHasEachControlAfterItsLabelInTabOrder) {
  Template Roll;
  ASSERT_TRUE(load(135, Roll));
  expectShellDialogFrame(Roll, "Roll", 284, 218);

  // For the drop-down lists that may scroll. The short ones in the table are spelled out without
  // WS_VSCROLL, and the exact style comparison tells the two apart.
  constexpr DWORD List = Shown | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
  constexpr DWORD Box = Shown | BS_AUTOCHECKBOX | WS_TABSTOP;
  constexpr DWORD Line = Shown | SS_LEFT | SS_NOPREFIX;
  // A label stands directly before its control because screen readers take a control's name from
  // the static text preceding it. Check boxes and buttons carry their own text and need none.
  const std::vector<Control> Expected = {
      {-1, "Static", "Common rolls", 7, 9, 60, 8, Label},
      {1485, "ComboBox", "", 72, 7, 100, 80, List},
      {-1, "Static", "First trait", 7, 27, 60, 8, Label},
      {1482, "ComboBox", "", 72, 25, 100, 160, List},
      {-1, "Static", "Second trait", 7, 43, 60, 8, Label},
      {1483, "ComboBox", "", 72, 41, 100, 160, List},
      {-1, "Static", "Third trait", 7, 59, 60, 8, Label},
      {1484, "ComboBox", "", 72, 57, 100, 160, List},
      {-1, "Static", "Potency", 184, 9, 34, 8, Label},
      {1499, "ComboBox", "", 221, 7, 56, 120, List},
      {-1, "Static", "Duration", 184, 27, 34, 8, Label},
      {1500, "ComboBox", "", 221, 25, 56, 120, List},
      {-1, "Static", "Subjects", 184, 43, 34, 8, Label},
      {1501, "ComboBox", "", 221, 41, 56, 70, Shown | CBS_DROPDOWNLIST | WS_TABSTOP},
      {-1, "Static", "Area", 184, 59, 34, 8, Label},
      {1502, "ComboBox", "", 221, 57, 56, 70, Shown | CBS_DROPDOWNLIST | WS_TABSTOP},
      {1486, "Button", "Specialty +1", 7, 77, 60, 10, Box},
      {1487, "Button", "Spend Willpower +3", 72, 77, 86, 10, Box},
      {1488, "Button", "No wounds", 164, 77, 60, 10, Box},
      {-1, "Static", "Modifier", 7, 95, 60, 8, Label},
      {1489, "Edit", "", 72, 93, 40, 14, LineEdit},
      {-1, "Static", "Name of the roll", 7, 113, 60, 8, Label},
      {1494, "Edit", "", 72, 111, 205, 14, LineEdit},
      {-1, "Static", "Again", 7, 131, 60, 8, Label},
      {1495, "ComboBox", "", 72, 129, 52, 60, Shown | CBS_DROPDOWNLIST | WS_TABSTOP},
      {1496, "Button", "Chance die", 132, 131, 56, 10, Box},
      {-1, "Static", "Roll for", 7, 149, 60, 8, Label},
      {1497, "ComboBox", "", 72, 147, 60, 50, Shown | CBS_DROPDOWNLIST | WS_TABSTOP},
      {1490, "Static", "", 7, 166, 270, 18, Line},
      {1491, "Button", "Roll", 7, 187, 50, 14, Shown | BS_DEFPUSHBUTTON | WS_TABSTOP},
      {1493, "Static", "", 64, 190, 213, 8, Line},
      {1492, "Button", "Close", 117, 202, 50, 14, Command},
  };
  EXPECT_EQ(Roll.controls, Expected);
}

TEST_F(DialogTemplates, SpellsHasEachControlAfterItsLabelInTabOrder) {
  Template Spells;
  ASSERT_TRUE(load(136, Spells));
  expectShellDialogFrame(Spells, "Spells", 262, 196);

  // The list 1504 lacks LBS_SORT and the picker 1507 lacks CBS_SORT; as styles must match exactly,
  // adding either bit fails the test.
  const std::vector<Control> Expected = {
      {-1, "Static", "Spells kept", 7, 7, 60, 8, Label},
      // Unsorted: the spells in the order they were kept.
      {1504, "ListBox", "", 7, 17, 248, 96,
       Shown | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
      {1505, "Static", "", 7, 117, 248, 18, Shown | SS_LEFT | SS_NOPREFIX},
      {-1, "Static", "Name", 7, 140, 110, 8, Label},
      {1506, "Edit", "", 7, 150, 110, 14, LineEdit},
      {-1, "Static", "Potency", 122, 140, 36, 8, Label},
      // Unsorted too, or 10 would come after 1.
      {1507, "ComboBox", "", 122, 150, 36, 140, Shown | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
      {1508, "Button", "On you", 164, 152, 38, 10, Shown | BS_AUTOCHECKBOX | WS_TABSTOP},
      {1509, "Button", "Keep", 208, 149, 47, 16, Shown | BS_DEFPUSHBUTTON | WS_TABSTOP},
      {1510, "Button", "Relinquish", 7, 175, 50, 14, Command},
      {1511, "Button", "Close", 205, 175, 50, 14, Command},
  };
  EXPECT_EQ(Spells.controls, Expected);
}

}  // namespace
}  // namespace e2e
