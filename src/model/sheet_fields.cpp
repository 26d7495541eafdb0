/*
 * Ties each sheet value to the dialog controls that show it. Binding finds the controls by
 * identifier and then draws the value; setting or clicking stores a new value and draws from that.
 * The handlers answer false for an identifier that is not their own and then change nothing. A
 * DotRating also remembers the check state last known for each dot, so that a change sends only
 * the differences.
 */
#include "model/sheet_fields.h"

#include <algorithm>
#include <utility>

namespace {

platform::Window lookUp(const platform::ControlMap& Controls, int32_t Id) {
  const auto Found = Controls.find(Id);
  return Found == Controls.end() ? nullptr : Found->second;
}

}  // namespace

template <typename Field>
OneControlField<Field>::OneControlField(std::string Key, platform::Window Control, int32_t ControlId)
    : key(std::move(Key)), control(Control), controlId(ControlId) {}

template <typename Field>
void OneControlField<Field>::bindControls(platform::Window Dialog) {
  bindControls(platform::dialogItems(Dialog));
}

template <typename Field>
void OneControlField<Field>::bindControls(const platform::ControlMap& Controls) {
  control = lookUp(Controls, controlId);
  // The cast reaches the derived class's refreshControls without a virtual call, so Field must be
  // the class that derives from this template.
  static_cast<const Field&>(*this).refreshControls();
}

// The template's bodies are in this file only, so a new one-control field needs its own line here
// or its users will not link.
template class OneControlField<TextField>;
template class OneControlField<FlagField>;

TextField::TextField(std::string Key, platform::Window Dialog, int32_t ControlId)
    : OneControlField(std::move(Key), platform::dialogItem(Dialog, ControlId), ControlId) {}

void TextField::refreshControls() const {
  if (control) platform::setText(control, text);
}

bool TextField::onChange(int32_t ControlId) {
  if (ControlId != controlId) return false;
  text = platform::controlText(control);
  return true;
}

void TextField::setText(const std::string& NewText) {
  text = NewText;
  refreshControls();
}

DotRating::DotRating(std::string Key, int32_t FirstId, int32_t LastId,
                     int32_t UnskilledPenalty)
    : key(std::move(Key)),
      firstId(FirstId),
      lastId(LastId),
      size(LastId - FirstId + 1),
      unskilledPenalty(UnskilledPenalty) {}

void DotRating::bindControls(platform::Window Dialog) {
  bindControls(platform::dialogItems(Dialog));
}

void DotRating::bindControls(const platform::ControlMap& Controls) {
  controls.clear();
  // A control that is not found keeps its place as null, so that a dot's index stays its
  // identifier less firstId.
  for (int32_t Id = firstId; Id <= lastId; ++Id) controls.push_back(lookUp(Controls, Id));
  // As the template makes them, no dot is checked: only the dots the value
  // fills are sent a check.
  shown.assign(controls.size(), false);
  showValue(true);
}

void DotRating::refreshControls() const { showValue(false); }

void DotRating::showValue(bool Changes) const {
  const auto Run = static_cast<int32_t>(controls.size());
  // Only the drawing is clamped: a value of 7 on five dots checks five, and value stays 7.
  const int32_t Filled = std::clamp(value, 0, Run);
  shown.resize(controls.size());
  for (int32_t Index = 0; Index < Run; ++Index) {
    platform::Window Control = controls[static_cast<size_t>(Index)];
    const bool Checked = Index < Filled;
    // Under Wine each check sent to a shown radio button costs about as much
    // as redrawing it, even when it shows that state already.
    if (!Control || (Changes && shown[static_cast<size_t>(Index)] == Checked)) continue;
    platform::setCheck(Control, Checked);
    shown[static_cast<size_t>(Index)] = Checked;
  }
}

void DotRating::noteCheck(int32_t ControlId, bool Checked) const {
  // Before binding, shown is empty and the size test below drops the notice.
  const auto Index = static_cast<size_t>(ControlId - firstId);
  if (ControlId >= firstId && Index < shown.size()) shown[Index] = Checked;
}

std::optional<int32_t> DotRating::valueOfClick(int32_t ControlId) const {
  if (ControlId < firstId || ControlId > lastId) return std::nullopt;
  // With firstId 100, a click on 102 gives 3; a click on 100 gives 0 at value 1, but 1 at value 3.
  if (ControlId == firstId && value == 1) return 0;
  return ControlId - firstId + 1;
}

bool DotRating::onClick(int32_t ControlId) {
  const std::optional<int32_t> Clicked = valueOfClick(ControlId);
  if (!Clicked) return false;
  // Recorded before setValue compares states: at value 1, a click on the third dot then sends a
  // check to the second dot only.
  noteCheck(ControlId, true);
  setValue(*Clicked);
  return true;
}

void DotRating::setValue(int32_t NewValue) {
  value = NewValue;
  showValue(true);
}

FlagField::FlagField(std::string Key, int32_t ControlId) : OneControlField(std::move(Key), nullptr, ControlId) {}

void FlagField::refreshControls() const {
  if (control) platform::setCheck(control, value);
}

bool FlagField::onClick(int32_t ControlId) {
  if (ControlId != controlId) return false;
  // The stored value decides, not the control's own check state; the redraw brings the control
  // into line.
  value = !value;
  refreshControls();
  return true;
}
