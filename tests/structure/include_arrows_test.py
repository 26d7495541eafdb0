#!/usr/bin/env python3
"""The include check fails on an arrow up, an unknown folder and a circle,
naming the file and line."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import include_arrows  # noqa: E402


def treeFaults(Files):
    """The faults of a tree made of Files, each path and its text."""
    with tempfile.TemporaryDirectory() as Folder:
        for Path, Text in Files.items():
            os.makedirs(os.path.dirname(os.path.join(Folder, Path)), exist_ok=True)
            with open(os.path.join(Folder, Path), "w") as File:
                File.write(Text)
        return include_arrows.faults(Folder)


class IncludeArrowsTest(unittest.TestCase):
    def testRefusesEachArrowTheTableHasNot(self):
        Cases = [
            ("model up to ui", "model/sheet.cpp", '#include "ui/undo.h"\n', "model/ includes ui/"),
            ("files up to dice", "files/load.cpp", '#include "dice/roll_pool.h"\n', "files/ includes dice/"),
            ("platform up to model", "platform/window.h", '#include "model/sheet.h"\n',
             "platform/ includes model/"),
            ("the bridge up to dice", "bridge/chat_bridge.cpp", '#include "dice/modifier.h"\n',
             "bridge/ includes dice/"),
            ("a folder of no layer", "extra/tool.cpp", '#include "model/sheet.h"\n', "extra/ is no folder"),
            ("from a folder of no layer", "ui/main.cpp", '#include "extra/tool.h"\n', "from extra/"),
        ]
        for Name, Path, Text, Message in Cases:
            with self.subTest(Name):
                Faults = treeFaults({Path: "// first line\n" + Text})
                self.assertEqual(len(Faults), 1, Faults)
                self.assertIn("src/%s:2: " % Path, Faults[0])
                self.assertIn(Message, Faults[0])

    def testTakesItsOwnFolderTheArrowsDownAndOtherLines(self):
        self.assertEqual(treeFaults({
            "model/sheet.cpp": '#include "model/sheet.h"\n#include "platform/window.h"\n#include <string>\n',
            "ui/main.cpp": '#include "files/load.h"\n#include "bridge/chat_bridge.h"\n#include "sheet.rc"\n',
            "ui/vellumark.rc": '#include "model/sheet.h"\n',
            "model/notes.txt": '#include "ui/undo.h"\n',
        }), [])

    def testFindsACircle(self):
        self.assertEqual(include_arrows.circle({"model": {"files"}, "files": {"model"}}),
                         ["files", "model", "files"])
        self.assertIsNone(include_arrows.circle(include_arrows.ALLOWED))

    def testNamesTheLinesOfACircle(self):
        Faults = treeFaults({"model/a.h": '#include "files/b.h"\n', "files/b.h": '#include "model/a.h"\n'})
        self.assertIn("a circle among the folders: files -> model at src/files/b.h:1, "
                      "model -> files at src/model/a.h:1", Faults)


if __name__ == "__main__":
    unittest.main()
