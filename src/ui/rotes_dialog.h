// The Rotes window's controller: the pickers and edits of a new rote, the
// list of the character's rotes, and the chat input to cast into.
#pragma once

#include "model/sheet_fields.h"
#include "ui/choice_field.h"

#include <windows.h>

#include <cstdint>
#include <memory>

class RotesDialog {
 public:
  // Fills the pickers and the list; the chat input is left for the opener.
  explicit RotesDialog(HWND Dialog);

  // Rebuilds the list from rotes, one line per rote in table order.
  void refreshList() const;
  void fillSkills() const;
  // Offers the identifier to the pickers and edits; when one took it, keeps
  // the Skill list in step with the attribute (none for " Gnosis").
  bool onControlChange(int32_t ControlId);

  // Files a rote made from the pickers and edits when every value it needs
  // is there; a name already listed keeps its rote.
  void add();
  void deleteSelected();
  // Writes the selected rote's roll for the chosen table and sends it: for
  // OpenRPG to its chat input (looked for again when the one found before
  // is gone) or else to the clipboard, for the other tables to the
  // clipboard. The window then says where it went.
  void cast(HWND RotesWindow);
  // As cast, with the Modifier edit's signed integer (blanks around it
  // allowed) added to the pool; empty casts as cast, other text nothing.
  void castWithModifier(HWND RotesWindow);

  ChoiceField dotsChoice;
  TextField nameField;
  ChoiceField attributeChoice;
  ChoiceField skillChoice;
  ChoiceField arcanumChoice;
  TextField roteNotesField;
  HWND roteList;
  TextField modifierField;
  platform::Window chatInput = nullptr;

 private:
  void castSelected(HWND RotesWindow, int32_t Modifier);
};

// The controller of the open Rotes window; null when none is open.
extern std::unique_ptr<RotesDialog> rotesDialog;
