#include "ui/created_controls.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// The classes of the sheet's template; a window test checks that the
// collection finds what a walk finds.
constexpr std::array<const char*, 3> Classes = {"Button", "Edit", "Static"};

struct Created {
  HWND parent;
  int32_t id;
  HWND control;
};

struct Collection {
  // A window of each class, kept to give the class its procedure back.
  std::array<HWND, Classes.size()> classWindows = {};
  std::array<WNDPROC, Classes.size()> ownProcedures = {};
  std::vector<Created> created;
  bool collecting = false;
  // Whether every class was collected; if not, the dialog is walked.
  bool complete = false;
};

Collection collection;

// The first message of each control of the class: noted, and handed its
// class's own procedure for this and every later message.
template <size_t Kind>
LRESULT CALLBACK noteCreated(HWND Control, UINT Message, WPARAM First, LPARAM Second) {
  const WNDPROC Own = collection.ownProcedures[Kind];
  SetWindowLongPtrA(Control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Own));
  if (Message == WM_NCCREATE)
    collection.created.push_back({reinterpret_cast<const CREATESTRUCTA*>(Second)->hwndParent,
                                  GetDlgCtrlID(Control), Control});
  return CallWindowProcA(Own, Control, Message, First, Second);
}

template <size_t... Kind>
constexpr std::array<WNDPROC, Classes.size()> notersFor(std::index_sequence<Kind...>) {
  return {noteCreated<Kind>...};
}
constexpr std::array<WNDPROC, Classes.size()> Noters = notersFor(std::make_index_sequence<Classes.size()>());

void stopCollecting() {
  if (!collection.collecting) return;
  for (size_t Kind = 0; Kind < Classes.size(); ++Kind) {
    if (!collection.classWindows[Kind]) continue;
    SetClassLongPtrA(collection.classWindows[Kind], GCLP_WNDPROC,
                     reinterpret_cast<LONG_PTR>(collection.ownProcedures[Kind]));
    DestroyWindow(collection.classWindows[Kind]);
  }
  collection.classWindows = {};
  collection.collecting = false;
}

}  // namespace

CreatedControls::CreatedControls() {
  collection.created.clear();
  collection.collecting = true;
  collection.complete = true;
  for (size_t Kind = 0; Kind < Classes.size(); ++Kind) {
    // A class's procedure is set through a window of it; one that receives
    // no messages costs least.
    HWND Window = CreateWindowExA(0, Classes[Kind], "", WS_CHILD, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, nullptr, nullptr);
    if (!Window) {
      collection.complete = false;
      continue;
    }
    collection.classWindows[Kind] = Window;
    collection.ownProcedures[Kind] = reinterpret_cast<WNDPROC>(
        SetClassLongPtrA(Window, GCLP_WNDPROC, reinterpret_cast<LONG_PTR>(Noters[Kind])));
  }
}

CreatedControls::~CreatedControls() { stopCollecting(); }

platform::ControlMap CreatedControls::controlsOf(HWND Parent) {
  stopCollecting();
  if (!collection.complete) return platform::dialogItems(Parent);
  platform::ControlMap Controls;
  for (const Created& Each : collection.created)
    if (Each.parent == Parent && IsWindow(Each.control)) Controls.emplace(Each.id, Each.control);
  collection.created.clear();
  return Controls;
}
