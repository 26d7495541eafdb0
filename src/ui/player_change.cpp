#include "ui/player_change.h"

#include "model/control_ids.h"
#include "model/derived_traits.h"
#include "model/sheet.h"
#include "ui/open_windows.h"
#include "ui/undo.h"
#include "ui/window_messages.h"

#include <optional>
#include <string>

namespace {

TraitInputs sheetInputs() { return {ratings, textFields}; }

// The text box the player is in, and the traits as they stood when its
// visit began.
struct TextVisit {
  int32_t controlId = 0;
  FollowingTraits before;
};
std::optional<TextVisit> visit;

// While the traits that follow an input are drawn: their boxes tell of
// texts their fields hold already.
bool following = false;

void follow(HWND Sheet, const std::string& Key, const FollowingTraits& Before) {
  following = true;
  followInput(Key, Before, ratings, textFields);
  following = false;
  if (Key == "Gnosis") showManaPerTurn(Sheet);
}

bool offerClick(HWND Sheet, int32_t ControlId) {
  for (auto& Entry : ratings) {
    if (const std::optional<int32_t> Value = Entry.second.valueOfClick(ControlId)) {
      changeRatingByPlayer(Sheet, Entry.second, *Value);
      return true;
    }
  }
  for (auto& Entry : flags) {
    if (Entry.second.controlId != ControlId) continue;
    const PlayerStep Step(ControlId);
    Entry.second.onClick(ControlId);
    return true;
  }
  return false;
}

// A text drawn by a load tells of its change too, but the field holds that
// text already, so only the player's changes count.
bool offerText(HWND Sheet, int32_t ControlId) {
  if (following) return true;
  for (auto& Entry : textFields) {
    TextField& Field = Entry.second;
    const std::string Old = Field.text;
    if (!Field.onChange(ControlId)) continue;
    if (Field.text != Old)
      follow(Sheet, Field.key,
             visit && visit->controlId == ControlId ? visit->before : followingTraits(sheetInputs()));
    return true;
  }
  return false;
}

}  // namespace

void changeRatingByPlayer(HWND Sheet, DotRating& Rating, int32_t Value) {
  const PlayerStep Step(Rating.firstId);
  const bool Changes = Rating.value != Value;
  const FollowingTraits Before = followingTraits(sheetInputs());
  // Drawn even when the value stays: a clicked radio button has checked
  // itself and cleared the rest of its run.
  Rating.setValue(Value);
  if (!Changes) return;
  follow(Sheet, Rating.key, Before);
  // Told, not called: the sheet's files never call the Rotes window's.
  if (rotesWindow) SendMessageA(rotesWindow, SheetChangedMessage, 0, 0);
}

void changeTextByPlayer(HWND Sheet, TextField& Field, const std::string& Text) {
  if (Field.text == Text) return;
  const PlayerStep Step(Field.controlId);
  const FollowingTraits Before = followingTraits(sheetInputs());
  // The box tells of its new text, which the field holds already.
  Field.setText(Text);
  follow(Sheet, Field.key, Before);
}

void changeFlagByPlayer(FlagField& Flag, bool Value) {
  const PlayerStep Step(Flag.controlId);
  Flag.value = Value;
  Flag.refreshControls();
}

bool offerToFields(HWND Sheet, UINT Code, int32_t ControlId) {
  switch (Code) {
    case BN_CLICKED:
      return offerClick(Sheet, ControlId);
    case EN_CHANGE:
      return offerText(Sheet, ControlId);
    case EN_SETFOCUS:
      visit = TextVisit{ControlId, followingTraits(sheetInputs())};
      beginTyping(ControlId);
      return false;
    case EN_KILLFOCUS:
      if (visit && visit->controlId == ControlId) visit.reset();
      endTyping();
      return false;
  }
  return false;
}

void showManaPerTurn(HWND Sheet) {
  SetDlgItemTextA(Sheet, IDC_GNOSIS_PPT, std::to_string(manaPerTurn(ratings.at("Gnosis").value)).c_str());
}
