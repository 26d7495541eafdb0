// The Notes and Rotes windows opened in this process with the program's own
// templates and dialog procedures.
#include "model/sheet.h"
#include "model/control_ids.h"
#include "ui/dialogs.h"

#include <windows.h>
#include <richedit.h>

#include <gtest/gtest.h>

namespace {

class WindowsInProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(LoadLibraryA("RICHED20.DLL"), nullptr);
    buildSheetFields(ratings, textFields, flags);
  }

  void TearDown() override {
    for (HWND* Window : {&notesWindow, &rotesWindow})
      if (*Window) DestroyWindow(*Window);
  }

  static HWND open(int Template, DLGPROC Procedure) {
    HWND Window = CreateDialogParamA(nullptr, MAKEINTRESOURCEA(Template), nullptr, Procedure, 0);
    ShowWindow(Window, SW_SHOW);
    return Window;
  }
};

TEST_F(WindowsInProcess, NotesOpenWithTheCaretAfterTheTextAndRoomForLongNotes) {
  notesField.text = "Owes the Lantern Circle a favour.\r\nFamiliar: a grey cat";
  notesWindow = open(IDD_NOTES, NotesDialogProc);
  ASSERT_NE(notesWindow, nullptr);
  HWND Text = GetDlgItem(notesWindow, IDC_NOTES_TEXT);

  // A rich edit takes 32,767 characters of typing unless told otherwise.
  EXPECT_GE(SendMessageA(Text, EM_GETLIMITTEXT, 0, 0), 0x1000000);

  GETTEXTLENGTHEX Length = {GTL_NUMCHARS, CP_ACP};
  const auto End = static_cast<LONG>(SendMessageA(Text, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&Length), 0));
  CHARRANGE Selection = {-2, -2};
  SendMessageA(Text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&Selection));
  EXPECT_EQ(Selection.cpMin, End) << "nothing selected, the caret at the end";
  EXPECT_EQ(Selection.cpMax, End);
  EXPECT_EQ(GetFocus(), Text);
}

TEST_F(WindowsInProcess, RotesWindowAddsWithTheMouseWithoutTheKeyboardHook) {
  // This process never installs the hook, as when the system refuses it.
  rotesWindow = open(IDD_ROTES, RotesDialogProc);
  ASSERT_NE(rotesWindow, nullptr);
  const struct {
    int id;
    const char* choice;
  } Picks[] = {{IDC_ROTES_DOTS, "2"}, {IDC_ROTES_ATTRIBUTE, " Gnosis"}, {IDC_ROTES_ARCANUM, "Prime"}};
  for (const auto& Pick : Picks) {
    HWND Combo = GetDlgItem(rotesWindow, Pick.id);
    const LRESULT Index = SendMessageA(Combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(Pick.choice));
    ASSERT_GE(Index, 0) << Pick.choice;
    SendMessageA(Combo, CB_SETCURSEL, static_cast<WPARAM>(Index), 0);
    // Picking with the mouse tells the window; setting the selection does not.
    SendMessageA(rotesWindow, WM_COMMAND, MAKEWPARAM(Pick.id, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(Combo));
  }
  SetDlgItemTextA(rotesWindow, IDC_ROTES_NAME, "Quiet Lamp");
  SendMessageA(GetDlgItem(rotesWindow, IDC_ROTES_ADD), BM_CLICK, 0, 0);

  ASSERT_EQ(rotes.size(), 1u);
  EXPECT_EQ(rotes.begin()->second.listLine(), "2  Quiet Lamp            Gnos+Prime        ");
  EXPECT_EQ(SendDlgItemMessageA(rotesWindow, IDC_ROTES_LIST, LB_GETCOUNT, 0, 0), 1);
}

}  // namespace
