// The Rotes window's controller: the pickers and edits of a new rote, the
// list of the character's rotes, the chat input to cast into, and the
// scene's Paradox rolls. The window that holds it is in rotes_window.h.
#pragma once

#include "model/cast_choices.h"
#include "model/paradox.h"
#include "model/rote.h"
#include "model/sheet_fields.h"
#include "ui/choice_field.h"

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RotesDialog {
 public:
  // Fills the pickers and the list; the chat input is left for the opener.
  explicit RotesDialog(HWND Dialog);

  // After any change of the character: the list is built again when the
  // rotes changed, and the Paradox line follows.
  void followCharacter(HWND RotesWindow);
  void fillSkills() const;
  // Offers the identifier to the pickers and edits; when one took it, keeps
  // the Skill list in step with the attribute (none for " Gnosis"). A new
  // selection in the list or Mana to spend shows the Paradox pool again.
  bool onControlChange(HWND RotesWindow, int32_t ControlId);

  // Files a rote made from the pickers and edits when every value it needs
  // is there and its name is not listed; else the window says why not.
  void add(HWND RotesWindow);
  void deleteSelected();
  // Writes the selected rote's roll for the chosen table, with the wound
  // penalty while the Wounds box is ticked and the toll of the spells kept
  // on the mage, and sends it: for OpenRPG to
  // its chat input (looked for again when the one found before is gone) or
  // else to the clipboard, for the other tables to the clipboard. The
  // window then says where it went, and the Wounds box is ticked again
  // while the penalty holds.
  void cast(HWND RotesWindow);
  // As cast, with the Modifier edit's signed integer (blanks around it
  // allowed) added to the pool; empty casts as cast, other text nothing.
  void castWithModifier(HWND RotesWindow);

  // Shows the selected rote's Paradox pool with its parts, from the sheet's
  // Gnosis, the scene, the boxes and the Mana to spend as they stand now.
  void showParadox(HWND RotesWindow) const;
  // Rolls the selected rote's Paradox to where a cast goes, then counts the
  // roll in the scene and takes the Mana spent off the sheet as a player's
  // click would, the two one step. Mana that is no whole number, or more
  // than the sheet or the turn allows, rolls nothing, and the window says
  // why.
  void rollParadox(HWND RotesWindow);
  // Begins a scene with no Paradox rolls made.
  void newScene(HWND RotesWindow);

  ChoiceField dotsChoice;
  TextField nameField;
  ChoiceField attributeChoice;
  ChoiceField skillChoice;
  ChoiceField arcanumChoice;
  TextField roteNotesField;
  HWND roteList;
  TextField modifierField;
  TextField manaField;
  platform::Window chatInput = nullptr;

 private:
  // Builds the list from rotes, one line per rote in table order; the rote
  // selected stays selected when it is still there.
  void refreshList();
  void castSelected(HWND RotesWindow, int32_t Modifier);
  // The rote of the selected line; null when none is selected.
  const Rote* selectedRote() const;
  // The Mana to spend as typed, against the sheet's Mana and Gnosis now.
  ManaToSpend manaToSpend() const;
  ParadoxCast paradoxCast(HWND RotesWindow, const Rote& Spell, int32_t Mana) const;
  // Sends the roll where the chosen table's casts go (see deliverRoll);
  // false when it went nowhere.
  bool deliver(HWND RotesWindow, const std::string& Roll);

  // The names of the rotes the list shows, line by line: the rotes may
  // have changed before the list is filled again.
  std::vector<std::string> namesShown;
  // The table the list was built from; a change of the rotes makes another.
  std::weak_ptr<const RoteTable::Entries> rotesShown;
};

// How the window's casts roll, as it shows them: they outlive the
// controller, so a reopened window shows the last choices; the player's
// settings are read at the first use.
CastChoices& castChoices();
