// The sheet from the keyboard alone and as a screen reader reads it: Tab
// walks the runs and marks one stop each, the keys set a run's rating, and
// each dot and mark answers the accessibility query with its name.
#include "harness.h"
#include "rotes_window.h"

#include "ui/control_ids.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace e2e {
namespace {

// Drives the running sheet by key presses and checks what it shows, with a fresh program for each
// test. The fixture finds the sheet, and its helpers send a key and then poll until the focus or
// the run has caught up, because the program handles input in its own time. One test walks the Tab
// order there and back and compares the saved file, one works single marks, and one reads names,
// values and states through the accessibility interface before and after keys change them.
class SheetKeys : public testing::Test {
 protected:
  void SetUp() override {
    Sheet = Running.waitForWindow(SheetCaption);
    ASSERT_TRUE(Sheet) << Running.describeWindows();
    // The Tab walk counts its stops from Name, so no key may go out before the focus has settled
    // there.
    ASSERT_TRUE(waitUntil([&] { return focusedControl(Sheet) == control(Sheet, IDC_IDENTITY_NAME); }));
  }

  int focusedId() const { return GetDlgCtrlID(focusedControl(Sheet)); }

  // Presses the keys and waits until the focus is on the control Id.
  bool pressAndFocus(const std::vector<WORD>& Keys, int Id) {
    pressChord(Keys);
    return waitUntil([&] { return focusedId() == Id; });
  }

  // Presses a key in the run and waits until it shows Filled of its Size.
  bool pressInRun(WORD Key, int FirstId, int Size, int Filled) {
    // The wait ends as soon as the run shows Filled, so it proves the key only when the run showed
    // another count before. The calls here keep to that: 3, 2, 5, 0, 1, 0.
    pressChord({Key});
    return waitUntil([&] { return checkedRun(Sheet, FirstId, Size) == filledRun(Filled, Size); });
  }

  Program Running;
  HWND Sheet = nullptr;
};

// Goes forward from Name to Health maximum, setting Strength and Health on the way, then back over
// the recorded stops, and last forward again to Close. Strength must end empty, since both the
// walk back and the saved file count on it.
TEST_F(SheetKeys, EveryRatingIsSetWithKeysAloneAsTheMouseWouldSetIt) {
  typeText(control(Sheet, IDC_IDENTITY_NAME), "Ada");
  ASSERT_TRUE(waitUntil([&] { return text(control(Sheet, IDC_IDENTITY_NAME)) == "Ada"; }));

  // The identity, the seven commands, then the attributes as the sheet
  // shows them, each run entered at its first dot while it is empty.
  const int ToStrength[] = {
      IDC_IDENTITY_PLAYER, IDC_IDENTITY_CHRONICLE, IDC_IDENTITY_CONCEPT, IDC_IDENTITY_VIRTUE,
      IDC_IDENTITY_VICE,   IDC_IDENTITY_PATH,      IDC_IDENTITY_ORDER,   IDC_IDENTITY_CABAL,
      IDC_SHEET_LOAD,      IDC_SHEET_CLOSE,        IDC_SHEET_ROLL,       IDC_SHEET_EXPERIENCE,
      IDC_SHEET_ROTES,     IDC_SHEET_SPELLS,       IDC_SHEET_NOTES,
      IDC_ATTR_INTELLIGENCE_FIRST, IDC_ATTR_WITS_FIRST, IDC_ATTR_RESOLVE_FIRST,
      IDC_ATTR_STRENGTH_FIRST};
  // Holds each stop in the order Tab reached it, to be replayed backwards further down.
  std::vector<int> Path = {IDC_IDENTITY_NAME};
  for (int Id : ToStrength) {
    ASSERT_TRUE(pressAndFocus({VK_TAB}, Id)) << "Tab to " << Id << ", at " << focusedId();
    Path.push_back(Id);
  }
  EXPECT_EQ(checkedRun(Sheet, IDC_ATTR_INTELLIGENCE_FIRST, 5), filledRun(0, 5)) << "entering changes nothing";

  const int Strength = IDC_ATTR_STRENGTH_FIRST;
  ASSERT_TRUE(pressInRun('3', Strength, 5, 3));
  // A run's dots have consecutive ids, so rating 3 puts the focus on the first id plus 2.
  EXPECT_TRUE(waitUntil([&] { return focusedId() == Strength + 2; })) << "at the last filled dot";
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_SPEED)), "8") << "Speed follows Strength from the keys";
  ASSERT_TRUE(pressInRun(VK_LEFT, Strength, 5, 2));
  ASSERT_TRUE(pressInRun(VK_END, Strength, 5, 5));
  ASSERT_TRUE(pressInRun(VK_HOME, Strength, 5, 0));
  ASSERT_TRUE(pressInRun(VK_UP, Strength, 5, 1));
  ASSERT_TRUE(pressInRun(VK_DOWN, Strength, 5, 0));
  EXPECT_EQ(text(control(Sheet, IDC_TRAIT_SPEED)), "") << "back with Strength";

  // On to Health maximum: one stop for each run and each mark.
  for (int Steps = 0; focusedId() != IDC_HEALTH_MAX_FIRST; ++Steps) {
    // Bounds the walk, so that a Tab order that never reaches Health maximum fails instead of
    // going round for ever.
    ASSERT_LT(Steps, 200) << "no Health maximum; at " << focusedId();
    const int Before = focusedId();
    pressChord({VK_TAB});
    // The next id is not known here, so a change of focus is what counts as arriving.
    ASSERT_TRUE(waitUntil([&] { return focusedId() != Before; })) << "Tab from " << Before;
    Path.push_back(focusedId());
  }
  for (int Id : {IDC_SKILL_ACADEMICS_ROTE, IDC_SKILL_ACADEMICS_FIRST, IDC_MERIT1_NAME, IDC_MERIT1_FIRST,
                 IDC_TRAIT_SIZE, IDC_ARCANUM_TIME_FIRST, IDC_HEALTH_CURRENT_FIRST})
    EXPECT_EQ(std::count(Path.begin(), Path.end(), Id), 1) << Id;
  // The second dot of a run is not a stop of its own.
  EXPECT_EQ(std::count(Path.begin(), Path.end(), IDC_ATTR_STRENGTH_FIRST + 1), 0);
  const int HealthMaximum = IDC_HEALTH_MAX_FIRST;
  // Sent without waiting for the run to show 1, so that the 2 follows at once and both are read as
  // one number: 12, not 2.
  pressChord({'1'});
  ASSERT_TRUE(pressInRun('2', HealthMaximum, 15, 12)) << "two digits make 12";
  EXPECT_TRUE(waitUntil([&] { return focusedId() == HealthMaximum + 11; }));

  // Shift+Tab walks the same stops back, entering Health maximum's run at
  // its last filled dot on the way out.
  Path.back() = HealthMaximum + 11;
  // The focus already stands on the last entry, so the first press aims at the one before it. The
  // loop stops at 1, whose press lands on Path[0], the Name.
  for (size_t Step = Path.size() - 1; Step > 0; --Step)
    ASSERT_TRUE(pressAndFocus({VK_SHIFT, VK_TAB}, Path[Step - 1]))
        << "Shift+Tab to " << Path[Step - 1] << ", at " << focusedId();

  // Close by keys: its stop, Space, and Yes.
  for (int Id : {IDC_IDENTITY_PLAYER, IDC_IDENTITY_CHRONICLE, IDC_IDENTITY_CONCEPT, IDC_IDENTITY_VIRTUE,
                 IDC_IDENTITY_VICE, IDC_IDENTITY_PATH, IDC_IDENTITY_ORDER, IDC_IDENTITY_CABAL,
                 IDC_SHEET_LOAD, IDC_SHEET_CLOSE})
    ASSERT_TRUE(pressAndFocus({VK_TAB}, Id));
  pressChord({VK_SPACE});
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  // Read only after the program has ended, when its writing is over. Comparing the whole file also
  // shows that walking through the other runs set nothing in them.
  EXPECT_EQ(readFile(Running.fileInFolder("Ada.char")), readFile(fixturePath("traits\\keys.char")));
}

// Right, 1 and End set a mark and Home clears it, as in a run whose only ratings are 0 and 1.
TEST_F(SheetKeys, MarksTakeTheKeysAsARunOfOne) {
  HWND Occult = control(Sheet, IDC_SKILL_OCCULT_ROTE);
  focus(Occult);
  pressChord({VK_RIGHT});
  EXPECT_TRUE(waitUntil([&] { return isChecked(Occult); }));
  pressChord({VK_SPACE});
  EXPECT_TRUE(waitUntil([&] { return !isChecked(Occult); })) << "Space clicks it";
  pressChord({'1'});
  EXPECT_TRUE(waitUntil([&] { return isChecked(Occult); }));
  pressChord({VK_HOME});
  EXPECT_TRUE(waitUntil([&] { return !isChecked(Occult); }));
  HWND Wisdom7 = control(Sheet, IDC_WISDOM_MARK_FIRST + 6);
  focus(Wisdom7);
  pressChord({VK_END});
  EXPECT_TRUE(waitUntil([&] { return isChecked(Wisdom7); }));
  // The mark before it stays clear: End fills a single mark, not the rows leading up to it.
  EXPECT_FALSE(isChecked(control(Sheet, IDC_WISDOM_MARK_FIRST + 5)));
  click(control(Sheet, IDC_SHEET_CLOSE));
  // Occult is clear again by now, so Wisdom 7 alone makes the sheet ask.
  ASSERT_TRUE(answerSavePrompt(Running, Sheet, IDNO)) << "a mark set by keys is a change";
}

// What another program reads of a control through the accessibility query.
struct Accessible {
  std::string name, value;
  bool checked = false;
  // The same two as a client asking through IDispatch hears them.
  std::string dispatchedName, dispatchedValue;
};

// Takes over the string and frees it, so the caller must not use it again. The length of -1 makes
// the count include the closing zero, which is dropped at the end: "Wisdom 7" needs 9 bytes and
// returns 8. A null gives "(none)", which tells it apart from an empty text.
std::string narrow(BSTR Text) {
  if (!Text) return "(none)";
  std::string Bytes(static_cast<size_t>(WideCharToMultiByte(CP_ACP, 0, Text, -1, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_ACP, 0, Text, -1, Bytes.data(), static_cast<int>(Bytes.size()), nullptr, nullptr);
  SysFreeString(Text);
  Bytes.pop_back();
  return Bytes;
}

// Needs COM initialised on the calling thread. A failure comes back as a text in brackets, so that
// a comparison shows what went wrong.
Accessible ask(HWND Control) {
  Accessible Read;
  IAccessible* Object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(Control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&Object)))) {
    Read.name = "(no object)";
    return Read;
  }
  VARIANT Self;
  VariantInit(&Self);
  // CHILDID_SELF asks about the control itself and not one of its children.
  Self.vt = VT_I4;
  Self.lVal = CHILDID_SELF;
  BSTR Text = nullptr;
  // Compared with S_OK because S_FALSE also counts as success, yet means there is no name.
  Read.name = Object->get_accName(Self, &Text) == S_OK ? narrow(Text) : "(no name)";
  // narrow has freed the name, so the old pointer must not linger into the next call.
  Text = nullptr;
  Read.value = Object->get_accValue(Self, &Text) == S_OK ? narrow(Text) : "";
  VARIANT State;
  VariantInit(&State);
  if (Object->get_accState(Self, &State) == S_OK && State.vt == VT_I4)
    Read.checked = (State.lVal & STATE_SYSTEM_CHECKED) != 0;
  // Asks for the same property by its number and without arguments, leaving out the child, which
  // is optional on this route.
  const auto dispatched = [Object](DISPID Member) -> std::string {
    DISPPARAMS None = {nullptr, nullptr, 0, 0};
    VARIANT Result;
    VariantInit(&Result);
    if (FAILED(Object->Invoke(Member, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &None,
                              &Result, nullptr, nullptr)))
      return "(failed)";
    // narrow frees the string inside Result, so Result must not be cleared as well.
    return Result.vt == VT_BSTR ? narrow(Result.bstrVal) : "";
  };
  Read.dispatchedName = dispatched(DISPID_ACC_NAME);
  Read.dispatchedValue = dispatched(DISPID_ACC_VALUE);
  // Comes after the last call of the lambda, which holds the bare pointer without a reference of
  // its own.
  Object->Release();
  return Read;
}

TEST_F(SheetKeys, EachDotAndMarkTellsAScreenReaderWhatItIs) {
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  HWND Strength3 = control(Sheet, IDC_ATTR_STRENGTH_FIRST + 2);
  HWND Health7 = control(Sheet, IDC_HEALTH_CURRENT_FIRST + 6);
  HWND Occult = control(Sheet, IDC_SKILL_OCCULT_ROTE);
  HWND Wisdom7 = control(Sheet, IDC_WISDOM_MARK_FIRST + 6);
  struct Seen {
    HWND control;
    std::string name, value;
    bool checked;
  };
  // Expects the same name and value by both routes, direct and through IDispatch.
  const auto expectAll = [&](const std::vector<Seen>& All) {
    for (const Seen& Each : All) {
      const Accessible Read = ask(Each.control);
      EXPECT_EQ(Read.name, Each.name);
      EXPECT_EQ(Read.value, Each.value) << Each.name;
      EXPECT_EQ(Read.checked, Each.checked) << Each.name;
      EXPECT_EQ(Read.dispatchedName, Each.name);
      EXPECT_EQ(Read.dispatchedValue, Each.value) << Each.name;
    }
  };
  // A dot's value is the rating of its whole run, while its name gives its own place; a mark has
  // no value.
  expectAll({{Strength3, "Strength, 3 of 5", "0 dots", false},
             {Health7, "Health, 7 of 15", "0 dots", false},
             {Occult, "Rote skill: Occult", "", false},
             {Wisdom7, "Wisdom 7", "", false}});

  focus(Strength3);
  pressChord({'4'});
  // Waits for the fourth dot, the last one that rating 4 fills.
  ASSERT_TRUE(waitUntil([&] { return isChecked(control(Sheet, IDC_ATTR_STRENGTH_FIRST + 3)); }));
  focus(Health7);
  pressChord({'7'});
  ASSERT_TRUE(waitUntil([&] { return isChecked(Health7); }));
  for (HWND Mark : {Occult, Wisdom7}) {
    focus(Mark);
    pressChord({VK_SPACE});
    ASSERT_TRUE(waitUntil([&] { return isChecked(Mark); }));
  }
  // Strength 3 is checked because 3 lies within the rating of 4, and its value tells 4, not 3.
  expectAll({{Strength3, "Strength, 3 of 5", "4 dots", true},
             {Health7, "Health, 7 of 15", "7 dots", true},
             {Occult, "Rote skill: Occult", "", true},
             {Wisdom7, "Wisdom 7", "", true}});
  // The merit's dots are named after what the player wrote.
  typeInto(Sheet, IDC_MERIT1_NAME, "High Speech");
  EXPECT_EQ(ask(control(Sheet, IDC_MERIT1_FIRST + 1)).name, "Merit High Speech, 2 of 5");
  // With no text written for it, a merit goes by its number.
  EXPECT_EQ(ask(control(Sheet, IDC_MERIT2_FIRST)).name, "Merit 2, 1 of 5");
  // Each ask has released its object by now, which must happen before COM is closed.
  CoUninitialize();
}

}  // namespace
}  // namespace e2e
