// Editing the sheet in place: dots, marks and texts, and the keys that must
// not end the dialog.
#include "harness.h"

#include "ui/control_ids.h"

#include <gtest/gtest.h>

namespace {

using e2e::Program;

TEST(SheetEdit, StrengthFollowsClicksOnItsDots) {
  Program Running;
  HWND Sheet = Running.waitForWindow(e2e::SheetCaption);
  ASSERT_TRUE(Sheet) << Running.describeWindows();

  // Clicking a dot fills the run up to it; clicking the first dot of a run
  // of one empties it.
  const struct {
    int clicked;
    std::vector<bool> shown;
  } Steps[] = {
      {1017, {true, true, true, false, false}},
      {1015, {true, false, false, false, false}},
      {1015, {false, false, false, false, false}},
  };
  for (const auto& Step : Steps) {
    e2e::click(e2e::control(Sheet, Step.clicked));
    EXPECT_TRUE(e2e::waitUntil(
        [&] { return e2e::checkedRun(Sheet, IDC_ATTR_STRENGTH_FIRST, 5) == Step.shown; }))
        << "after a click on " << Step.clicked;
  }
  // Back at its saved value, so nothing has changed: Close asks nothing.
  e2e::click(e2e::control(Sheet, IDC_SHEET_CLOSE));
  EXPECT_EQ(Running.waitForExit(), std::optional<DWORD>(0)) << Running.describeWindows();
  EXPECT_TRUE(e2e::filesIn(Running.folder()).empty());
}

}  // namespace
