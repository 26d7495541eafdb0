#!/usr/bin/env python3
"""The sheet template generator refuses a layout that breaks the sheet, and
writes the committed layout's every control.

Usage: make_sheet_rc_test.py LAYOUT CONTROL_IDS"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_sheet_rc  # noqa: E402

GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_sheet_rc.py")
LAYOUT, CONTROL_IDS = sys.argv[1:3]

# Each edit of the committed layout, and what the generator must say.
BROKEN_LAYOUTS = [
    ("dots that touch", "dotpitch 10", "dotpitch 9", "touches"),
    ("a column past the edge", "column 355 108 200", "column 365 108 200", "leaves the dialog"),
    ("a rating left out", 'skill "Crafts" SKILL_CRAFTS\n', "", "not placed: [1061, 1088"),
    ("an identifier twice", "merit MERIT8", "merit MERIT7", "placed twice"),
    ("an unknown name", "SKILL_BRAWL\n", "SKILL_BRAWN\n", "unknown identifier IDC_SKILL_BRAWN_ROTE"),
    ("a label too many", 'heading "ARCANA"\n', 'heading "ARCANA"\nlabel "x"\n', "66 static controls, 65"),
    ("an unknown row", "wisdom\n", "wisdoms\n", "unknown row wisdoms"),
]


def generate(LayoutText):
    with tempfile.TemporaryDirectory() as Folder:
        Layout = os.path.join(Folder, "layout.txt")
        Output = os.path.join(Folder, "sheet.rc")
        with open(Layout, "w") as File:
            File.write(LayoutText)
        Result = subprocess.run([sys.executable, GENERATOR, Layout, CONTROL_IDS, Output],
                                capture_output=True, text=True)
        Script = open(Output).read() if os.path.exists(Output) else None
        return Result.returncode, Result.stderr, Script


class GeneratorTest(unittest.TestCase):
    def setUp(self):
        with open(LAYOUT) as File:
            self.Layout = File.read()

    def testRefusesBrokenLayouts(self):
        for Name, Old, New, Message in BROKEN_LAYOUTS:
            with self.subTest(Name):
                self.assertIn(Old, self.Layout)
                Code, Errors, Script = generate(self.Layout.replace(Old, New, 1))
                self.assertNotEqual(Code, 0)
                self.assertIn(Message, Errors)
                self.assertIsNone(Script)

    def testWritesTheSheet(self):
        Code, Errors, Script = generate(self.Layout)
        self.assertEqual((Code, Errors), (0, ""))
        Controls = re.findall(r'^    CONTROL "((?:[^"]|"")*)", *([^,]+), *"(\w+)", *([^,]+),', Script, re.M)
        self.assertEqual(len(Controls), 482)
        Statics = [C for C in Controls if C[2] == "Static"]
        self.assertEqual(sum(C[1] == "IDC_STATIC" for C in Statics), 64)
        self.assertIn(("0", "IDC_GNOSIS_PPT"), [(C[0], C[1]) for C in Statics])
        Texts = [C[0] for C in Statics]
        for Text in ("MENTAL (-3 Unskilled)", "initiative Mod:", "PPT:", "PROTECTIVE SPELLS"):
            self.assertIn(Text, Texts)
        # Rows "10" down to "1", each a label, its text and its mark.
        Wisdom = Texts.index("10")
        self.assertEqual(Texts[Wisdom:Wisdom + 10], [str(Row) for Row in range(10, 0, -1)])
        Row = Controls.index(Statics[Wisdom])
        self.assertEqual([C[1] for C in Controls[Row:Row + 3]],
                         ["IDC_STATIC", "IDC_WISDOM_TEXT_FIRST + 9", "IDC_WISDOM_MARK_FIRST + 9"])
        self.assertNotIn("WS_GROUP", Controls[Row + 2][3])
        # Only the first dot of a run starts a group.
        Radios = {C[1]: C[3] for C in Controls if "BS_AUTORADIOBUTTON" in C[3]}
        self.assertIn("WS_GROUP", Radios["IDC_ATTR_STRENGTH_FIRST"])
        self.assertNotIn("WS_GROUP", Radios["IDC_ATTR_STRENGTH_FIRST + 1"])
        self.assertTrue(all("BS_FLAT" in Style for Style in Radios.values()))
        # Tab stops: the edits, the seven commands, each run at its first dot
        # (the two rows of Mana are one run) and each mark standing alone.
        Stops = [C[1] for C in Controls if "WS_TABSTOP" in C[3]]
        Ids, _ = make_sheet_rc.readIds(CONTROL_IDS)
        Runs = [Name for Name in Ids
                if Name.endswith("_FIRST") and not Name.startswith(("IDC_WISDOM_", "IDC_ROTES_"))]
        Marks = [C[1] for C in Controls if C[1].endswith("_ROTE") or C[1].startswith("IDC_WISDOM_MARK_")]
        Commands = ["IDC_SHEET_LOAD", "IDC_SHEET_CLOSE", "IDC_SHEET_ROLL", "IDC_SHEET_EXPERIENCE",
                    "IDC_SHEET_ROTES", "IDC_SHEET_SPELLS", "IDC_SHEET_NOTES"]
        Edits = [C[1] for C in Controls if C[2] == "Edit"]
        self.assertEqual(len(Runs), 57)
        self.assertEqual(len(Marks), 34)
        self.assertEqual(sorted(Stops), sorted(Edits + Commands + Runs + Marks))
        self.assertNotIn("IDC_MANA_FIRST + 10", Stops)
        # In the template's order, which is the paper sheet's: Name first,
        # the commands after the identity, Strength after Resolve.
        self.assertEqual(Stops[0], "IDC_IDENTITY_NAME")
        self.assertEqual(Stops[9:16], Commands)
        self.assertEqual(Stops[Stops.index("IDC_ATTR_RESOLVE_FIRST") + 1], "IDC_ATTR_STRENGTH_FIRST")
        Bordered = [C[1] for C in Controls if "WS_BORDER" in C[3]]
        self.assertEqual(len(Bordered), 9)
        self.assertTrue(all(Ident.startswith("IDC_IDENTITY_") for Ident in Bordered))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
