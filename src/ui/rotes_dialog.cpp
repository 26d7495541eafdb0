/*
 * Turns the Rotes window's pickers and edits into rotes, casts the selected rote and rolls its
 * Paradox. The list mirrors the character's rotes line for line, so a selected line number serves
 * directly as a position in the table. Adding, deleting and a delivered Paradox roll each run
 * inside a PlayerStep, whose end brings the change back through followCharacter; the methods
 * therefore don't refill the list themselves. Rolls of both kinds leave through deliver, with the
 * choices kept in castChoices.
 */
#include "ui/rotes_dialog.h"

#include "dice/modifier.h"
#include "dice/roll_expression.h"
#include "dice/roll_tables.h"
#include "files/player_settings.h"
#include "model/kept_spells.h"
#include "model/numbers.h"
#include "model/sheet.h"
#include "model/sheet_rows.h"
#include "ui/cast_controls.h"
#include "ui/control_ids.h"
#include "ui/player_change.h"
#include "ui/undo.h"

#include <optional>
#include <string>

CastChoices& castChoices() {
  // Built once, at the first call. The Roll window uses this same object, so a table chosen in
  // either window holds for the casts of both.
  static CastChoices Choices = [] {
    CastChoices Read;
    readPlayerSettings(Read);
    return Read;
  }();
  return Choices;
}

namespace {

// The leading blank sorts it first among the attributes.
const char* const GnosisChoice = " Gnosis";

const char* const DotsChoices[] = {"0", "1", "2", "3", "4", "5"};

template <typename Row>
void addLabels(const ChoiceField& Field, const std::vector<Row>& Rows, SheetArea Area) {
  for (const Row& Each : rowsOf(Rows, Area)) Field.addChoice(Each.label);
}

}  // namespace

RotesDialog::RotesDialog(HWND Dialog)
    : dotsChoice(Dialog, IDC_ROTES_DOTS),
      nameField("Name", Dialog, IDC_ROTES_NAME),
      attributeChoice(Dialog, IDC_ROTES_ATTRIBUTE),
      skillChoice(Dialog, IDC_ROTES_SKILL),
      arcanumChoice(Dialog, IDC_ROTES_ARCANUM),
      roteNotesField("Notes", Dialog, IDC_ROTES_NOTES),
      roteList(GetDlgItem(Dialog, IDC_ROTES_LIST)),
      modifierField("Modifier", Dialog, IDC_ROTES_MODIFIER),
      manaField("Mana to spend", Dialog, IDC_ROTES_MANA) {
  for (const char* Dots : DotsChoices) dotsChoice.addChoice(Dots);
  attributeChoice.addChoice(GnosisChoice);
  addLabels(attributeChoice, ratingRows(), SheetArea::Attribute);
  fillSkills();
  addLabels(arcanumChoice, ratingRows(), SheetArea::Arcanum);
  // Fixed pitch, so the padded columns of the list lines line up.
  SendMessageA(roteList, WM_SETFONT,
               reinterpret_cast<WPARAM>(GetStockObject(SYSTEM_FIXED_FONT)), FALSE);
  refreshList();
}

void RotesDialog::followCharacter(HWND RotesWindow) {
  // A weak pointer keeps no old table alive, and once that table is gone it locks to null, so a
  // new table at the same address is not mistaken for the one shown.
  if (rotesShown.lock() != rotes.shared()) refreshList();
  followWounds(RotesWindow, RotesCastControls, false);
  showParadox(RotesWindow);
}

void RotesDialog::refreshList() {
  rotesShown = rotes.shared();
  const LRESULT Selected = SendMessageA(roteList, LB_GETCURSEL, 0, 0);
  std::optional<std::string> Kept;
  if (Selected >= 0 && static_cast<size_t>(Selected) < namesShown.size()) Kept = namesShown[Selected];
  SendMessageA(roteList, LB_RESETCONTENT, 0, 0);
  namesShown.clear();
  // Inserted by position rather than added, so the sorted style never
  // reorders them: line n stays the n-th rote.
  for (const auto& Entry : rotes) {
    const std::string Line = Entry.second.listLine();
    SendMessageA(roteList, LB_INSERTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(Line.c_str()));
    // A name is a rote's identity: no two rotes share one.
    if (Entry.first == Kept) SendMessageA(roteList, LB_SETCURSEL, namesShown.size(), 0);
    // Added only after the test above, where the size must still be the index of the line just
    // inserted.
    namesShown.push_back(Entry.first);
  }
}

// Appends to whatever the list holds, so it is called only while the list is empty; otherwise each
// Skill would appear twice.
void RotesDialog::fillSkills() const {
  for (SheetArea Skills : {SheetArea::MentalSkill, SheetArea::PhysicalSkill, SheetArea::SocialSkill})
    addLabels(skillChoice, ratingRows(), Skills);
}

bool RotesDialog::onControlChange(HWND RotesWindow, int32_t ControlId) {
  if (ControlId == IDC_ROTES_LIST || manaField.onChange(ControlId)) {
    showParadox(RotesWindow);
    return true;
  }
  const bool Taken = dotsChoice.onChange(ControlId) || nameField.onChange(ControlId) ||
                     attributeChoice.onChange(ControlId) || skillChoice.onChange(ControlId) ||
                     arcanumChoice.onChange(ControlId) || roteNotesField.onChange(ControlId) ||
                     modifierField.onChange(ControlId);
  if (!Taken) return false;
  // The Skills are filled again only when the list is empty, so going from one attribute to
  // another keeps the Skill already chosen.
  if (attributeChoice.getText() == GnosisChoice)
    skillChoice.clearChoices();
  else if (skillChoice.choiceCount() == 0)
    fillSkills();
  return true;
}

void RotesDialog::add(HWND RotesWindow) {
  const std::string Attribute = attributeChoice.getText();
  const std::string Name = nameField.getText();
  // Gnosis is rolled without a Skill, so it alone excuses an empty one. This check and the next
  // come before the PlayerStep, so a refused rote leaves no step to undo.
  if (dotsChoice.getText().empty() || Name.empty() || Attribute.empty() ||
      (Attribute != GnosisChoice && skillChoice.getText().empty()) ||
      arcanumChoice.getText().empty()) {
    showWhere(RotesWindow, RotesCastControls, "Choose the Dots, type a Name, and choose the Attribute and Arcanum first.");
    return;
  }
  if (rotes.contains(Name)) {
    showWhere(RotesWindow, RotesCastControls, "A rote named " + Name + " is in the list: Delete it first to change it.");
    return;
  }
  {
    // The block ends the step before the window's message is cleared; the list gains its new line
    // at that end.
    const PlayerStep Step(IDC_ROTES_LIST);
    // The list holds the dots as the program writes them.
    int32_t Dots = 0;
    readFiledNumber(dotsChoice.getText(), Dots);
    rotes.insert(Rote(Dots, Name, Attribute, skillChoice.getText(),
                      arcanumChoice.getText(), roteNotesField.getText()));
  }
  // No word of a rote refused before is left.
  showWhere(RotesWindow, RotesCastControls, "");
}

void RotesDialog::deleteSelected() {
  const LRESULT Line = SendMessageA(roteList, LB_GETCURSEL, 0, 0);
  if (Line < 0) return;
  const PlayerStep Step(IDC_ROTES_LIST);
  rotes.removeAt(static_cast<size_t>(Line));
}

// Points into the table as it stands, and a change of the rotes makes another table. Callers look
// the rote up afresh and are done with it before they open a step.
const Rote* RotesDialog::selectedRote() const {
  const LRESULT Line = SendMessageA(roteList, LB_GETCURSEL, 0, 0);
  return Line < 0 ? nullptr : rotes.atPosition(static_cast<size_t>(Line));
}

void RotesDialog::cast(HWND RotesWindow) { castSelected(RotesWindow, 0); }

void RotesDialog::castWithModifier(HWND RotesWindow) {
  const std::optional<int32_t> Modifier = readModifier(modifierField.getText());
  if (Modifier) castSelected(RotesWindow, *Modifier);
}

// The Wounds box is read for the roll before followWounds ticks it again; the other way round, a
// player's unticked box would still count the penalty.
void RotesDialog::castSelected(HWND RotesWindow, int32_t Modifier) {
  const Rote* Selected = selectedRote();
  if (!Selected) return;
  deliver(RotesWindow, buildCast(*Selected, Modifier, castChoices(),
                                 woundsTicked(RotesWindow, RotesCastControls),
                                 sheetCastingToll(ratings, keptSpells)));
  followWounds(RotesWindow, RotesCastControls, true);
  // A line selected from outside the window (LB_SETCURSEL) tells it nothing;
  // the cast has just read the selection.
  showParadox(RotesWindow);
}

bool RotesDialog::deliver(HWND RotesWindow, const std::string& Roll) {
  return deliverRoll(RotesWindow, RotesCastControls, chatInput, castChoices().table, Roll);
}

// Judged anew at each call, as the sheet's Mana may have changed since the typing. showParadox
// uses only the number, while rollParadox first stops at a refusal.
ManaToSpend RotesDialog::manaToSpend() const {
  return readManaToSpend(manaField.getText(), ratings.at("Mana").value, ratings.at("Gnosis").value);
}

// Serves both the line shown and the roll made, so the two pools are worked out alike.
// earlierRolls is the count before this roll: for a scene's third roll it is 2.
ParadoxCast RotesDialog::paradoxCast(HWND RotesWindow, const Rote& Spell, int32_t Mana) const {
  ParadoxCast Cast;
  Cast.gnosis = ratings.at("Gnosis").value;
  Cast.earlierRolls = paradoxRollsInScene;
  Cast.asRote = castsAsRote(Spell);
  Cast.manaSpent = Mana;
  readParadoxBoxes(RotesWindow, Cast);
  return Cast;
}

void RotesDialog::showParadox(HWND RotesWindow) const {
  const Rote* Selected = selectedRote();
  if (!Selected) {
    showParadoxPool(RotesWindow, "Paradox: choose a rote");
    return;
  }
  showParadoxPool(RotesWindow, describeParadox(paradoxCast(RotesWindow, *Selected, manaToSpend().mana)));
}

void RotesDialog::rollParadox(HWND RotesWindow) {
  const Rote* Selected = selectedRote();
  if (!Selected) return;
  const ManaToSpend Spend = manaToSpend();
  if (!Spend.refusal.empty()) {
    showWhere(RotesWindow, RotesCastControls, Spend.refusal);
    return;
  }
  const ParadoxPool Pool = paradoxPool(paradoxCast(RotesWindow, *Selected, Spend.mana));
  // The pool was worked out before the count goes up, and a roll that went nowhere returns here,
  // so it neither counts in the scene nor costs Mana.
  if (!deliver(RotesWindow, buildParadoxCast(*Selected, Pool.dice, castChoices().table))) return;
  {
    // Undo takes back the count with the Mana; it goes to the Mana when
    // some was spent.
    DotRating& Mana = ratings.at("Mana");
    const PlayerStep Step(Spend.mana > 0 ? Mana.firstId : IDC_ROTES_LIST);
    ++paradoxRollsInScene;
    // Through the sheet's own path, so that the save prompt and the
    // recovery copy see the Mana spent.
    if (Spend.mana > 0) changeRatingByPlayer(Mana, Mana.value - Spend.mana);
  }
  // The typed Mana stays in its edit and is now judged against what is left: with 3 on the sheet
  // and 2 typed, 1 remains, and a second roll is refused until the edit is changed.
  showParadox(RotesWindow);
}

// Opens no PlayerStep, so no notice goes round and the Paradox line has to be refreshed here.
void RotesDialog::newScene(HWND RotesWindow) {
  paradoxRollsInScene = 0;
  showParadox(RotesWindow);
}
