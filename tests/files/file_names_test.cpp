/*
 * Checks how a character's name becomes a base file name, and how the paths of the files kept
 * beside a character file follow from its own path. Tables of inputs go through safeBaseName,
 * which swaps bytes one for one and may put an underscore in front, and through three path
 * functions that cut at the last dot and append an extension. Only strings are compared, so the
 * Windows paths in the tables need not exist.
 */
#include "files/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SafeBaseName, KeepsAnOrdinaryNameAsItIs) {
  const char* const Names[] = {"Ada", "Ada Quill", "Ada.Quill", "\xc9lise d'Arc", "COM", "COM0",
                               "LPT10", "CONSOLE", "NULL", "AUXILIARY", "PRN_", ".hidden"};
  // Near misses of device names: COM0 and LPT10 lie outside the digits 1 to 9, and CONSOLE merely
  // begins with CON.
  for (const char* Name : Names) EXPECT_EQ(safeBaseName(Name), Name);
}

TEST(SafeBaseName, ReplacesBytesThatLeadElsewhereOrCannotBeInAFileName) {
  const struct {
    const char* name;
    const char* base;
  } Cases[] = {
      {"../Ada", ".._Ada"},
      {"..\\..\\Windows\\Ada", ".._.._Windows_Ada"},
      {"C:\\Ada", "C__Ada"},
      {"C:Ada", "C_Ada"},
      {"/tmp/Ada", "_tmp_Ada"},
      {"\\\\server\\share\\Ada", "__server_share_Ada"},
      {"Ada*?\"<>|", "Ada______"},
      {"Ada\tQuill\r\n", "Ada_Quill__"},
      {"\x01\x1f\x20\x7f", "__ \x7f"},
      {"NUL:", "NUL_"},  // no device name once the colon is gone
  };
  // One replaced byte gives one underscore, so the six bytes after Ada in the seventh case give
  // six. Dots, blanks and 0x7f stay.
  for (const auto& Case : Cases) EXPECT_EQ(safeBaseName(Case.name), Case.base) << Case.name;
}

TEST(SafeBaseName, PutsAnUnderscoreBeforeADeviceNameInAnyCase) {
  const struct {
    const char* name;
    const char* base;
  } Cases[] = {
      {"CON", "_CON"},     {"con", "_con"},         {"Prn", "_Prn"},   {"aux", "_aux"},
      {"NUL", "_NUL"},     {"COM1", "_COM1"},       {"com9", "_com9"}, {"LPT1", "_LPT1"},
      {"lpt9", "_lpt9"},   {"CON.backup", "_CON.backup"},  // Windows opens CON for CON.anything
      {"nul  .x", "_nul  .x"},
  };
  // The part before the first dot decides, with blanks at its end ignored, so "nul  .x" counts as
  // NUL.
  for (const auto& Case : Cases) EXPECT_EQ(safeBaseName(Case.name), Case.base) << Case.name;
}

TEST(NotesPath, IsThePathCutAtItsLastDotWithNotesAppended) {
  const struct {
    const char* path;
    const char* notes;
  } Cases[] = {
      {"Ada.char", "Ada.notes"},
      {"C:\\Games\\Mage\\party.char", "C:\\Games\\Mage\\party.notes"},
      {"party.v2.char", "party.v2.notes"},
      {"party.", "party.notes"},
      {"C:\\saves.old\\party", "C:\\saves.notes"},  // the only dot is in a folder name
      {"party", ""},
      {"", ""},
  };
  // Folder separators play no part in the cut, and a path without a dot gives an empty result.
  for (const auto& Case : Cases) EXPECT_EQ(notesPathFor(Case.path), Case.notes) << Case.path;
}

TEST(LedgerPath, IsThePathCutAtItsLastDotWithXpAppended) {
  EXPECT_EQ(ledgerPathFor("C:\\Games\\party.v2.char"), "C:\\Games\\party.v2.xp");
  EXPECT_EQ(ledgerPathFor("C:\\saves.old\\party"), "C:\\saves.xp");
  EXPECT_EQ(ledgerPathFor("party"), "");
}

TEST(SpellsPath, IsThePathCutAtItsLastDotWithSpellsAppended) {
  EXPECT_EQ(spellsPathFor("C:\\Games\\party.v2.char"), "C:\\Games\\party.v2.spells");
  EXPECT_EQ(spellsPathFor("C:\\saves.old\\party"), "C:\\saves.spells");
  EXPECT_EQ(spellsPathFor("party"), "");
}

}  // namespace
