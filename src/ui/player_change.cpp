#include "ui/player_change.h"

#include "model/derived_traits.h"
#include "model/sheet.h"
#include "ui/control_ids.h"
#include "ui/undo.h"

#include <optional>
#include <string>

namespace {

TraitInputs sheetInputs() { return {ratings, textFields}; }

// While the traits that follow an input are drawn: their boxes tell of
// texts their fields hold already.
bool following = false;

void follow(const std::string& Key, const FollowingTraits& Before) {
  following = true;
  followInput(Key, Before, ratings, textFields);
  following = false;
}

bool offerClick(int32_t ControlId) {
  for (auto& Entry : ratings) {
    if (const std::optional<int32_t> Value = Entry.second.valueOfClick(ControlId)) {
      changeRatingByPlayer(Entry.second, *Value);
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
bool offerText(int32_t ControlId) {
  if (following) return true;
  for (auto& Entry : textFields) {
    TextField& Field = Entry.second;
    const std::string Old = Field.text;
    if (!Field.onChange(ControlId)) continue;
    if (Field.text != Old) {
      const FollowingTraits* Began = followingAsTypingBegan(ControlId);
      follow(Field.key, Began ? *Began : followingTraits(sheetInputs()));
    }
    return true;
  }
  return false;
}

}  // namespace

void changeRatingByPlayer(DotRating& Rating, int32_t Value) {
  const PlayerStep Step(Rating.firstId);
  const bool Changes = Rating.value != Value;
  const FollowingTraits Before = followingTraits(sheetInputs());
  // Drawn even when the value stays: a radio button whose release the sheet
  // did not take (no capture) has checked itself.
  Rating.setValue(Value);
  if (!Changes) return;
  follow(Rating.key, Before);
}

void changeTextByPlayer(TextField& Field, const std::string& Text) {
  if (Field.text == Text) return;
  const PlayerStep Step(Field.controlId);
  const FollowingTraits Before = followingTraits(sheetInputs());
  // The box tells of its new text, which the field holds already.
  Field.setText(Text);
  follow(Field.key, Before);
}

void changeFlagByPlayer(FlagField& Flag, bool Value) {
  const PlayerStep Step(Flag.controlId);
  Flag.value = Value;
  Flag.refreshControls();
}

bool offerToFields(UINT Code, int32_t ControlId) {
  switch (Code) {
    case BN_CLICKED:
      return offerClick(ControlId);
    case EN_CHANGE:
      return offerText(ControlId);
    case EN_SETFOCUS:
      beginTyping(ControlId);
      return false;
    case EN_KILLFOCUS:
      endTyping();
      return false;
  }
  return false;
}
