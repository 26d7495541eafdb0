/*
 * Carries out shared steps on the sheet: one edits, saves and ends the program, one fills a
 * working folder, and one works out the bytes the edit should leave. Tests compare the file saved
 * by raiseStrengthAndSave with withStrengthRaised applied to the loaded fixture.
 */
#include "sheet_steps.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace e2e {

void raiseStrengthAndSave(const Program& Running, HWND Sheet) {
  HWND LastStrengthDot = control(Sheet, IDC_ATTR_STRENGTH_LAST);
  click(LastStrengthDot);
  ASSERT_TRUE(waitUntil([&] { return isChecked(LastStrengthDot); }));
  click(control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_TRUE(answerSavePrompt(Running, Sheet, IDYES));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
}

void putBesideItsLookAlike(const Program& Empty) {
  ASSERT_TRUE(Empty.copyFixture("party.char", OutsideCodePage + L".char"));
  ASSERT_TRUE(Empty.copyFixture("party.notes", OutsideCodePage + L".notes"));
  ASSERT_TRUE(Empty.copyFixture("ada-quill.char", "Ilse Marwood.char"));
}

std::string withStrengthRaised(const std::string& CharacterFile) {
  std::string Bytes = CharacterFile;
  // Speed, Strength + Dexterity 3 + 5, follows it.
  for (const auto& [Before, After] : {std::pair<std::string, std::string>{"\r\nStrength 2\r\n", "\r\nStrength 5\r\n"},
                                      {"\r\nSpeed 10\r\n", "\r\nSpeed 13\r\n"}}) {
    // The line breaks in Before tie the match to a whole line, so "Strength 2" is not found inside
    // "Strength 20".
    const size_t At = Bytes.find(Before);
    if (At == std::string::npos) {
      ADD_FAILURE() << "the file holds no" << Before;
      return std::string();
    }
    Bytes.replace(At, Before.size(), After);
  }
  return Bytes;
}

}  // namespace e2e
