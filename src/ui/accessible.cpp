/*
 * Answers a screen reader's query about a control with an object that wraps the standard
 * accessible one. answerObjectQuery is the way in: it has the libraries loaded, has the standard
 * object made, wraps it and turns the wrapper into the message's result. The wrapper asks the
 * caller's table of functions first and passes the call on where that table has no answer. Dots
 * and marks get their own table at the end, built from functions that read the control's ID, style
 * and check state. The table is held by reference, so it must outlive each wrapper made with it.
 */
#include "ui/accessible.h"

#include "model/dot_names.h"
#include "platform/library_entry_win32.h"

#include <oleacc.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// COM and the accessibility library, loaded when a screen reader first
// asks: a program that imports them loads them at every start.
struct Accessibility {
  // decltype takes just the type of the declared function, so naming it here does not make the
  // program import it.
  decltype(&CreateStdAccessibleObject) createStandard = nullptr;
  decltype(&LresultFromObject) resultFromObject = nullptr;
  decltype(&SysAllocString) allocateString = nullptr;
  // True once all the entries were found and COM was started on the thread that asked first; the
  // pointers are not to be called before this is checked.
  bool ready = false;
};

// The static local runs its loader once, on the first call. A failure is kept as well: ready then
// stays false and later calls do not try again.
const Accessibility& accessibility() {
  static const Accessibility Loaded = [] {
    Accessibility Found;
    const auto Initialize = platform::libraryEntry<decltype(&CoInitializeEx)>("ole32.dll", "CoInitializeEx");
    Found.createStandard =
        platform::libraryEntry<decltype(&CreateStdAccessibleObject)>("oleacc.dll", "CreateStdAccessibleObject");
    Found.resultFromObject = platform::libraryEntry<decltype(&LresultFromObject)>("oleacc.dll", "LresultFromObject");
    Found.allocateString = platform::libraryEntry<decltype(&SysAllocString)>("oleaut32.dll", "SysAllocString");
    // The object travels to the asking program through COM.
    Found.ready = Initialize && Found.createStandard && Found.resultFromObject &&
                  Found.allocateString &&
                  SUCCEEDED(Initialize(nullptr, COINIT_APARTMENTTHREADED));
    return Found;
  }();
  return Loaded;
}

// Turns text in the system's ANSI code page into a BSTR, which the receiver must free. The length
// of -1 makes the count include the closing null: "3 dots" gives 7. When the conversion fails the
// count is 0, and the one zeroed element makes an empty string.
BSTR wideText(const std::string& Text) {
  const int Length = MultiByteToWideChar(CP_ACP, 0, Text.c_str(), -1, nullptr, 0);
  std::vector<wchar_t> Wide(static_cast<size_t>(Length > 0 ? Length : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, Text.c_str(), -1, Wide.data(), Length);
  return accessibility().allocateString(Wide.data());
}

bool isSelf(const VARIANT& Child) { return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF; }

// The child an IDispatch call names: none given is the object itself.
bool childArgument(const DISPPARAMS* Parameters, VARIANT& Child) {
  // Set before any test, so a call with no arguments leaves with the object itself as the child.
  Child.vt = VT_I4;
  Child.lVal = CHILDID_SELF;
  if (!Parameters || Parameters->cArgs == 0) return true;
  if (Parameters->cArgs != 1 || !Parameters->rgvarg) return false;
  const VARIANT* Given = &Parameters->rgvarg[0];
  // Some clients pass a reference to a variant instead of the number itself; one such level is
  // unwrapped before the type is checked.
  if (Given->vt == (VT_BYREF | VT_VARIANT) && Given->pvarVal) Given = Given->pvarVal;
  if (Given->vt != VT_I4) return false;
  Child.lVal = Given->lVal;
  return true;
}

// COM asks for an object with a vtable: every call the program does not
// answer goes to the standard object, so that the role, the place and the
// default action stay the control's own.
class WrappedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to Standard, which the destructor gives back. Answers is
  // kept by reference and not copied.
  WrappedAccessible(HWND Control, IAccessible* Standard, const AccessibleAnswers& Answers)
      : control(Control), standard(Standard), answers(Answers) {}
  WrappedAccessible(const WrappedAccessible&) = delete;
  WrappedAccessible& operator=(const WrappedAccessible&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void** Out) override {
    if (!Out) return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three.
    // The caller receives its own reference and must release it.
    if (IsEqualIID(Id, IID_IUnknown) || IsEqualIID(Id, IID_IDispatch) ||
        IsEqualIID(Id, IID_IAccessible)) {
      *Out = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *Out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is taken into a local because the object, with its field, may be gone by the time
    // the value is returned.
    const LONG Left = InterlockedDecrement(&references);
    if (Left == 0) delete this;
    return static_cast<ULONG>(Left);
  }

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* Count) override {
    return standard->GetTypeInfoCount(Count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT Index, LCID Locale, ITypeInfo** Info) override {
    return standard->GetTypeInfo(Index, Locale, Info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID Id, LPOLESTR* Names, UINT Count, LCID Locale,
                                          DISPID* Ids) override {
    return standard->GetIDsOfNames(Id, Names, Count, Locale, Ids);
  }
  // A client that asks through IDispatch hears what the direct calls say.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID Member, REFIID Id, LCID Locale, WORD Flags,
                                   DISPPARAMS* Parameters, VARIANT* Result, EXCEPINFO* Exception,
                                   UINT* BadArgument) override {
    VARIANT Child = {};
    // The order matters: Child is read after the member, the flag and Result have passed. A
    // property put, another member, or an argument that childArgument refuses goes to the standard
    // object with its parameters untouched.
    const bool Ours = (Member == DISPID_ACC_NAME || Member == DISPID_ACC_VALUE) &&
                      (Flags & DISPATCH_PROPERTYGET) && Result && childArgument(Parameters, Child);
    if (!Ours)
      return standard->Invoke(Member, Id, Locale, Flags, Parameters, Result, Exception, BadArgument);
    BSTR Text = nullptr;
    const HRESULT Got =
        Member == DISPID_ACC_NAME ? get_accName(Child, &Text) : get_accValue(Child, &Text);
    // Result starts as empty, so a failure or S_FALSE leaves no stale type in it. With S_OK the
    // variant takes over the string and its receiver frees it.
    Result->vt = VT_EMPTY;
    if (Got == S_OK) {
      Result->vt = VT_BSTR;
      Result->bstrVal = Text;
    }
    // S_FALSE, which means there is no such text, becomes S_OK with an empty result; real failures
    // pass through.
    return FAILED(Got) ? Got : S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR* Name) override {
    // No answer comes back when the table has no function, the child is not a VT_I4 number, or the
    // function declines. Each of these leads to the standard object.
    const std::optional<std::string> Words = ask(answers.name, Child);
    if (!Words) return standard->get_accName(Child, Name);
    if (!Name) return E_POINTER;
    *Name = wideText(*Words);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR* Value) override {
    const std::optional<std::string> Words = ask(answers.value, Child);
    if (!Words) return standard->get_accValue(Child, Value);
    if (!Value) return E_POINTER;
    *Value = wideText(*Words);
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** Parent) override {
    return standard->get_accParent(Parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* Count) override {
    const std::optional<LONG> Children = answers.childCount ? answers.childCount(control) : std::nullopt;
    if (!Children) return standard->get_accChildCount(Count);
    if (!Count) return E_POINTER;
    *Count = *Children;
    return S_OK;
  }
  // Children that are no windows are simple elements, asked of this object.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch** Out) override {
    // The object itself is left to the standard object, and so is everything when the table counts
    // no children.
    if (!answers.childCount || isSelf(Child)) return standard->get_accChild(Child, Out);
    if (!Out) return E_POINTER;
    *Out = nullptr;
    // S_FALSE with a null pointer tells the client that the child has no object of its own; it
    // then calls this one with the child's number.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR* Out) override {
    return standard->get_accDescription(Child, Out);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT* Out) override {
    const std::optional<LONG> Role = ask(answers.role, Child);
    if (!Role) return standard->get_accRole(Child, Out);
    if (!Out) return E_POINTER;
    Out->vt = VT_I4;
    Out->lVal = *Role;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT* Out) override {
    // Asked first, because the table's function amends this state rather than replacing it.
    const HRESULT Standard = standard->get_accState(Child, Out);
    if (!answers.state || Child.vt != VT_I4 || !Out) return Standard;
    // A state may also come as something other than a number, or not at all; the function then
    // starts from 0.
    const LONG Given = Standard == S_OK && Out->vt == VT_I4 ? Out->lVal : 0;
    Out->vt = VT_I4;
    Out->lVal = answers.state(control, Child.lVal, Given);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR* Out) override {
    return standard->get_accHelp(Child, Out);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* File, VARIANT Child, LONG* Topic) override {
    return standard->get_accHelpTopic(File, Child, Topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR* Out) override {
    return standard->get_accKeyboardShortcut(Child, Out);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* Out) override {
    // The chosen child counts as focused just while the control has the keyboard. GetFocus sees
    // the windows of the calling thread, so this relies on running on the control's own thread.
    if (!answers.chosenChild || GetFocus() != control) return standard->get_accFocus(Out);
    return chosen(Out);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* Out) override {
    if (!answers.chosenChild) return standard->get_accSelection(Out);
    return chosen(Out);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR* Out) override {
    return standard->get_accDefaultAction(Child, Out);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG Flags, VARIANT Child) override {
    return standard->accSelect(Flags, Child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* Left, LONG* Top, LONG* Width, LONG* Height,
                                        VARIANT Child) override {
    // The control's own place stays with the standard object; the table is asked for numbered
    // children. Its rectangle has edges while the caller wants sizes, so left 10 and right 110
    // become left 10 and width 100.
    const std::optional<RECT> Place =
        answers.childPlace && Child.vt == VT_I4 && !isSelf(Child) ? answers.childPlace(control, Child.lVal)
                                                                 : std::nullopt;
    if (!Place) return standard->accLocation(Left, Top, Width, Height, Child);
    if (!Left || !Top || !Width || !Height) return E_POINTER;
    *Left = Place->left;
    *Top = Place->top;
    *Width = Place->right - Place->left;
    *Height = Place->bottom - Place->top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT* End) override {
    return standard->accNavigate(Direction, Start, End);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG X, LONG Y, VARIANT* Out) override {
    return standard->accHitTest(X, Y, Out);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override {
    return standard->accDoDefaultAction(Child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override {
    return standard->put_accName(Child, Name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override {
    return standard->put_accValue(Child, Value);
  }

 private:
  // Private, so code outside the class ends the object through Release and not with delete.
  ~WrappedAccessible() { standard->Release(); }

  // Said is deduced from the function's type, so the same test serves texts and roles.
  template <typename Said>
  std::optional<Said> ask(std::optional<Said> (*Function)(HWND, LONG), const VARIANT& Child) const {
    if (!Function || Child.vt != VT_I4) return std::nullopt;
    return Function(control, Child.lVal);
  }

  // Puts the chosen child's number in Out, or VT_EMPTY with S_FALSE when none is chosen. It calls
  // chosenChild without a test, so callers must check that the table has it.
  HRESULT chosen(VARIANT* Out) const {
    if (!Out) return E_POINTER;
    const std::optional<LONG> Child = answers.chosenChild(control);
    Out->vt = Child ? VT_I4 : VT_EMPTY;
    if (Child) Out->lVal = *Child;
    return Child ? S_OK : S_FALSE;
  }

  const HWND control;
  IAccessible* const standard;
  const AccessibleAnswers& answers;
  // Starts at 1 for the creator, which answerObjectQuery gives back once the result is made.
  LONG references = 1;
};

// A dot's or mark's name and value are the sheet's words for it.
std::optional<std::string> nameOfDot(HWND Control, LONG Child) {
  return Child == CHILDID_SELF ? dotName(GetDlgCtrlID(Control)) : std::nullopt;
}

std::optional<std::string> valueOfDot(HWND Control, LONG Child) {
  return Child == CHILDID_SELF ? runValue(GetDlgCtrlID(Control)) : std::nullopt;
}

// Not every standard object tells a radio button or check box from any
// other button, nor whether it is checked.
std::optional<LONG> roleOfDot(HWND Control, LONG Child) {
  if (Child != CHILDID_SELF) return std::nullopt;
  // The button type is a number in the low bits of the style, not a set of flags, so it is masked
  // out and compared whole. Any type other than the two radio kinds is reported as a check box.
  const LONG Kind = GetWindowLongA(Control, GWL_STYLE) & BS_TYPEMASK;
  return Kind == BS_AUTORADIOBUTTON || Kind == BS_RADIOBUTTON ? ROLE_SYSTEM_RADIOBUTTON
                                                              : ROLE_SYSTEM_CHECKBUTTON;
}

// Changes the checked bit alone and keeps the rest, such as focus. Standard 0x100000 becomes
// 0x100010 for a checked button; a box in the third, undecided state counts as not checked.
LONG stateOfDot(HWND Control, LONG Child, LONG Standard) {
  if (Child != CHILDID_SELF) return Standard;
  return SendMessageA(Control, BM_GETCHECK, 0, 0) == BST_CHECKED ? Standard | STATE_SYSTEM_CHECKED
                                                                  : Standard & ~STATE_SYSTEM_CHECKED;
}

}  // namespace

// The functions about children stay null, so child count, selection and place come from the
// standard object. It lives as long as the program, as the wrappers' reference needs.
const AccessibleAnswers DotAnswers = [] {
  AccessibleAnswers Answers;
  Answers.name = nameOfDot;
  Answers.value = valueOfDot;
  Answers.role = roleOfDot;
  Answers.state = stateOfDot;
  return Answers;
}();

LRESULT answerObjectQuery(HWND Control, WPARAM Flags, LPARAM Object, const AccessibleAnswers& Answers) {
  // Compared as a LONG because object IDs are 32-bit and this one is negative; the upper half of a
  // 64-bit parameter must not count.
  if (static_cast<LONG>(Object) != OBJID_CLIENT) return 0;
  const Accessibility& Library = accessibility();
  if (!Library.ready) return 0;
  IAccessible* Standard = nullptr;
  if (FAILED(Library.createStandard(Control, OBJID_CLIENT, IID_IAccessible,
                                    reinterpret_cast<void**>(&Standard))))
    return 0;
  auto* Named = new WrappedAccessible(Control, Standard, Answers);
  const LRESULT Answer = Library.resultFromObject(IID_IAccessible, Flags, Named);
  // Comes after the result is made, since that call takes whatever references it needs. If it kept
  // none, this release destroys the wrapper and the standard object with it.
  Named->Release();
  return Answer;
}
