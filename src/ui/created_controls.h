// The controls of a dialog, noted as the dialog manager creates them. Under
// Wine each step of a walk over a dialog's children asks the Wine server,
// and the sheet has hundreds; noting them as they are made asks it nothing.
#pragma once

#include "platform/window.h"

#include <windows.h>

// While collecting, every button, edit and static control the program
// creates is noted with its parent; each control keeps its class's own
// procedure. One collection at a time.
class CreatedControls {
 public:
  CreatedControls();
  // Stops collecting, if controlsOf has not.
  ~CreatedControls();
  CreatedControls(const CreatedControls&) = delete;
  CreatedControls& operator=(const CreatedControls&) = delete;

  // The controls created directly inside Parent, by identifier, as
  // platform::dialogItems walks them: where identifiers repeat, the first
  // created holds it. Stops collecting.
  platform::ControlMap controlsOf(HWND Parent);
};
