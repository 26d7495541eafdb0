// The three kinds of sheet field. Each knows its key, its current value, the
// value last written to or read from a file, and the controls that show it.
// A field without controls (unbound) keeps its value and draws nothing.
#pragma once

#include "platform/window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A field shown in one control, which Field draws with its refreshControls.
template <typename Field>
class OneControlField {
 public:
  // Binds to the control in Dialog (replacing any earlier one) and draws.
  void bindControls(platform::Window Dialog);
  // The same with the dialog's controls already found (platform::dialogItems).
  void bindControls(const platform::ControlMap& Controls);

  std::string key;
  platform::Window control = nullptr;
  int32_t controlId;

 protected:
  OneControlField(std::string Key, platform::Window Control, int32_t ControlId);
};

// Free text in one edit control.
class TextField : public OneControlField<TextField> {
 public:
  // Looks the control up in Dialog when one is given; does not draw it.
  TextField(std::string Key, platform::Window Dialog, int32_t ControlId);
  TextField(const TextField&) = default;
  TextField& operator=(const TextField&) = default;
  virtual ~TextField() = default;

  void refreshControls() const;
  // For its own identifier re-reads the whole text from the control and
  // answers true; any other identifier is left alone.
  bool onChange(int32_t ControlId);
  bool isChanged() const { return savedText != text; }
  void markSaved() { savedText = text; }
  std::string getText() const { return text; }
  // Replaces the current text and draws it; the saved copy stays.
  void setText(const std::string& NewText);

  std::string text;
  std::string savedText;
};

// The sheet's notes; behaves exactly as a TextField.
class NotesField : public TextField {
 public:
  using TextField::TextField;
  NotesField(const NotesField&) = default;
  NotesField& operator=(const NotesField&) = default;
  ~NotesField() override = default;
};

// A count shown as a run of consecutive radio buttons or check boxes.
class DotRating {
 public:
  DotRating(std::string Key, int32_t FirstId, int32_t LastId,
            int32_t UnskilledPenalty);

  // Binds one control per identifier of the run, replacing earlier ones,
  // and draws the value on them, taking them to be all unchecked as a
  // template makes them.
  void bindControls(platform::Window Dialog);
  void bindControls(const platform::ControlMap& Controls);
  // Checks the first value controls and clears the rest; a value outside
  // 0..size (only a file gives one) shows as the nearest count that fits.
  void refreshControls() const;
  // For an identifier of its run applies the click rule and draws, sending
  // a check state only to the controls that show another; the clicked
  // radio button has checked itself.
  bool onClick(int32_t ControlId);
  // A control of the run was sent a check state by someone else (the
  // system, as a radio button is clicked or takes the focus).
  void noteCheck(int32_t ControlId, bool Checked) const;
  // The value the click rule gives for a click on the control: that many
  // dots, or none for the first dot of a rating at 1. Nothing for a control
  // not of the run.
  std::optional<int32_t> valueOfClick(int32_t ControlId) const;
  bool isChanged() const { return savedValue != value; }
  void markSaved() { savedValue = value; }
  // Sets the value and draws it, sending a check state only to the
  // controls that show another.
  void setValue(int32_t NewValue);
  // The dice this rating adds to a pool.
  int32_t diceValue() const { return value >= 1 ? value : unskilledPenalty; }

  std::string key;
  std::vector<platform::Window> controls;
  int32_t firstId;
  int32_t lastId;
  int32_t size;
  int32_t value = 0;
  int32_t savedValue = 0;
  int32_t unskilledPenalty;

 private:
  // Sends every control its state, or (Changes) only the ones whose last
  // known state differs.
  void showValue(bool Changes) const;

  // What each control of the run last showed checked, as far as known;
  // asking a control costs a message.
  mutable std::vector<bool> shown;
};

// Yes or no in one check box or radio button.
class FlagField : public OneControlField<FlagField> {
 public:
  FlagField(std::string Key, int32_t ControlId);

  void refreshControls() const;
  // For its own identifier inverts the value and draws.
  bool onClick(int32_t ControlId);
  bool isChanged() const { return savedValue != value; }
  void markSaved() { savedValue = value; }

  bool value = false;
  bool savedValue = false;
};
