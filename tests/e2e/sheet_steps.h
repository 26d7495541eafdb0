// Steps on the sheet that tests of several areas take, and what a save
// after them writes.
#pragma once

#include "harness.h"

#include <string>

namespace e2e {

// Strength from 2 to 5 with a click on its last dot, then Close with Yes at
// the prompt; waits until the program has ended.
void raiseStrengthAndSave(const Program& Running, HWND Sheet);

// A name with a letter the ANSI code page lacks, which a best fit turns
// into "Ilse Marwood".
inline const std::wstring OutsideCodePage = L"Ilse Marw\u0151od";

// Puts Mira Vale (party.char and party.notes) into the working folder under
// that name, and Ada Quill beside her as "Ilse Marwood.char".
void putBesideItsLookAlike(const Program& Empty);

// The character file whose Strength is 2 and Speed 10 (with Dexterity 3) as
// a save after that step writes it: the same bytes but for those two lines,
// Speed following Strength. Empty (a test failure) when the file does not
// hold them.
std::string withStrengthRaised(const std::string& CharacterFile);

}  // namespace e2e
