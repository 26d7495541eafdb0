#!/usr/bin/env python3
"""Fails on any #include "folder/..." line in src/ that points up the
program's layers or makes a circle among its folders, naming the file and
line; the allowed arrows are below, a folder may always include its own.

Usage: include_arrows.py SRC"""

import os
import re
import sys

# Each folder of src/ and the folders it may include from. Read bottom up:
# the platform under everything, the model over it, the files, the dice and
# the chat bridge over the model or the platform, the windows and the
# companion on top.
ALLOWED = {
    "platform": set(),
    "model": {"platform"},
    "files": {"model", "platform"},
    "dice": {"model", "platform"},
    "bridge": {"platform"},
    "ui": {"platform", "model", "files", "dice", "bridge"},
    "sheet_tool": {"platform", "model", "files", "dice"},
}

SOURCES = (".h", ".cpp", ".rc", ".in")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"')


def includes(Source):
    """Each include of another folder's file: (file, line number, from, to)."""
    Found = []
    for Folder, _, Files in sorted(os.walk(Source)):
        for Name in sorted(Files):
            if not Name.endswith(SOURCES):
                continue
            Path = os.path.join(Folder, Name)
            From = os.path.relpath(Path, Source).split(os.sep)[0]
            with open(Path, encoding="latin-1") as File:
                for Number, Line in enumerate(File, 1):
                    Match = INCLUDE.match(Line)
                    if Match and Match.group(1) != From:
                        Found.append((os.path.relpath(Path, Source), Number, From, Match.group(1)))
    return Found


def circle(Arrows):
    """A circle among the folders as the list of its folders, or None."""
    Done, OnPath = set(), []

    def visit(Folder):
        if Folder in OnPath:
            return OnPath[OnPath.index(Folder):] + [Folder]
        if Folder in Done:
            return None
        OnPath.append(Folder)
        for Next in sorted(Arrows.get(Folder, ())):
            Found = visit(Next)
            if Found:
                return Found
        OnPath.pop()
        Done.add(Folder)
        return None

    for Folder in sorted(Arrows):
        Found = visit(Folder)
        if Found:
            return Found
    return None


def faults(Source):
    Faults = []
    Arrows = {}
    Lines = {}
    for Path, Number, From, To in includes(Source):
        Where = "src/%s:%d" % (Path, Number)
        if From not in ALLOWED:
            Faults.append("%s: %s/ is no folder of the layers" % (Where, From))
        elif To not in ALLOWED:
            Faults.append("%s: includes from %s/, no folder of the layers" % (Where, To))
        elif To not in ALLOWED[From]:
            Faults.append("%s: %s/ includes %s/, which it may not" % (Where, From, To))
        Arrows.setdefault(From, set()).add(To)
        Lines.setdefault((From, To), Where)
    Found = circle(Arrows)
    if Found:
        Steps = zip(Found, Found[1:])
        Faults.append("a circle among the folders: " +
                      ", ".join("%s -> %s at %s" % (A, B, Lines[(A, B)]) for A, B in Steps))
    return Faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    # The table itself must leave no circle.
    assert circle(ALLOWED) is None
    Faults = faults(sys.argv[1])
    for Fault in Faults:
        print(Fault, file=sys.stderr)
    return 1 if Faults else 0


if __name__ == "__main__":
    sys.exit(main())
