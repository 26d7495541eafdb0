#!/usr/bin/env python3
"""Writes the main sheet's dialog template (sheet.rc) from the layout
description src/ui/sheet_layout.txt, checking it against src/ui/control_ids.h (every
sheet identifier placed exactly once, no unknown name), against the control
counts the description expects, and for spacing: every control inside the
dialog and at least one dialog unit clear of every other, since controls that
merely touch can overlap once their edges are rounded to pixels.

Usage: make_sheet_rc.py LAYOUT CONTROL_IDS OUTPUT"""

import os
import re
import shlex
import sys

# Control sizes in dialog units.
TEXT_HEIGHT = 8
FIELD_HEIGHT = 9
BORDER_FIELD_HEIGHT = 12
DOT_SIZE = 9
BUTTON_WIDTH = 50
BUTTON_HEIGHT = 14
BUTTON_GAP = 4
CELL_GAP = 4
LABEL_GAP = 2
HEADING_PITCH = 11
TAIL_LABEL_WIDTH = 20
TAIL_VALUE_WIDTH = 16

STATIC = "WS_CHILD | WS_VISIBLE | SS_LEFT | WS_GROUP"
EDIT = "WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | WS_TABSTOP"
RADIO = "WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | BS_FLAT"
CHECK = "WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX"
BUTTON = "WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON"


class LayoutError(Exception):
    pass


def readIds(Path):
    """The identifiers of control_ids.h by name, and the set the sheet's
    template must place: every one in a "Sheet" section, runs expanded.
    A header it includes is read in its place, named from src/ as the code
    names it."""
    Ids = {}
    Wanted = set()
    InSheet = False
    Firsts = {}
    AfterBlank = True
    with open(Path) as File:
        for Line in File:
            Include = re.match(r'#include\s+"([^"]+)"', Line)
            if Include:
                Source = os.path.dirname(os.path.dirname(os.path.abspath(Path)))
                Included, IncludedWanted = readIds(os.path.join(Source, Include.group(1)))
                Ids.update(Included)
                Wanted |= IncludedWanted
                continue
            # A section's comment follows a blank line.
            if AfterBlank and Line.startswith("//"):
                InSheet = Line.startswith("// Sheet")
            AfterBlank = not Line.strip()
            Define = re.match(r"#define\s+(IDC_\w+)\s+\(?(-?\d+)\)?", Line)
            if not Define:
                continue
            Name, Value = Define.group(1), int(Define.group(2))
            Ids[Name] = Value
            if not InSheet:
                continue
            if Name.endswith("_FIRST"):
                Firsts[Name[:-6]] = Value
            elif Name.endswith("_LAST"):
                Wanted.update(range(Firsts[Name[:-5]], Value + 1))
            else:
                Wanted.add(Value)
    return Ids, Wanted


class Template:
    """The controls in template order, each a line of the script."""

    def __init__(self, Ids):
        self.Ids = Ids
        self.Lines = []
        self.Placed = {}
        self.Kinds = {}
        self.Rects = []

    def ident(self, Name, Offset=0):
        Symbol = "IDC_" + Name
        if Symbol not in self.Ids:
            raise LayoutError("unknown identifier " + Symbol)
        Value = self.Ids[Symbol] + Offset
        if Value in self.Placed:
            raise LayoutError("identifier %d placed twice" % Value)
        self.Placed[Value] = Symbol
        return Symbol if Offset == 0 else "%s + %d" % (Symbol, Offset)

    def control(self, Kind, Text, Ident, Class, Style, X, Y, W, H):
        self.Kinds[Kind] = self.Kinds.get(Kind, 0) + 1
        self.Rects.append((X, Y, X + W, Y + H, "%s %s" % (Kind, Text or Ident)))
        Quoted = '"%s",' % Text.replace('"', '""')
        self.Lines.append("    CONTROL %-24s %-28s %-9s %s, %d, %d, %d, %d"
                          % (Quoted, Ident + ",", '"%s",' % Class, Style, X, Y, W, H))

    def label(self, Text, X, Y, W, Ident="IDC_STATIC"):
        self.control("static", Text, Ident, "Static", STATIC, X, Y, W, TEXT_HEIGHT)

    def edit(self, Name, X, Y, W, Border=False):
        if Border:
            self.control("edit", "", self.ident(Name), "Edit", EDIT + " | WS_BORDER",
                         X, Y - 2, W, BORDER_FIELD_HEIGHT)
        else:
            self.control("edit", "", self.ident(Name), "Edit", EDIT, X, Y, W, FIELD_HEIGHT)

    def run(self, Name, Kind, X, Y, Pitch, Start=0, Count=None):
        First = self.Ids["IDC_%s_FIRST" % Name]
        Last = self.Ids["IDC_%s_LAST" % Name]
        if Count is None:
            Count = Last - First + 1 - Start
        if Start + Count > Last - First + 1:
            raise LayoutError("run %s has no %d controls" % (Name, Start + Count))
        for Dot in range(Count):
            Ident = self.ident(Name + "_FIRST", Start + Dot)
            if Kind == "radio":
                Style = RADIO + (" | WS_GROUP" if Dot == 0 else "")
            else:
                Style = CHECK
            # A run is one tab stop, at its first dot; the keys move inside it.
            if Start + Dot == 0:
                Style += " | WS_TABSTOP"
            self.control(Kind, "", Ident, "Button", Style,
                         X + Dot * Pitch, Y, DOT_SIZE, DOT_SIZE)
        return X + Count * Pitch


class Column:
    def __init__(self, X, Y, Width, Options):
        self.X, self.Y, self.Width = X, Y, Width
        self.Pitch = int(Options.get("pitch", 10))
        self.Label = int(Options.get("label", 0))
        self.Dots = int(Options.get("dots", self.Label))
        self.Cells = [0]

    @property
    def right(self):
        return self.X + self.Width


def cellSpans(Column):
    Spans = []
    for Index, Start in enumerate(Column.Cells):
        End = Column.Cells[Index + 1] - CELL_GAP if Index + 1 < len(Column.Cells) else Column.Width
        Spans.append((Column.X + Start, End - Start))
    return Spans


def placeRow(T, Col, Word, Args, DotPitch):
    """Places one row at the column's cursor; returns how far it moves."""
    X, Y = Col.X, Col.Y
    if Word == "heading":
        T.label(Args[0], X, Y, Col.Width)
        return HEADING_PITCH
    if Word == "label":
        T.label(Args[0], X, Y, Col.Width)
    elif Word == "field":
        T.label(Args[0], X, Y, Col.Label - LABEL_GAP)
        T.edit(Args[1], X + Col.Label, Y, Col.Width - Col.Label, "border" in Args[2:])
    elif Word == "edit":
        T.edit(Args[0], X, Y, Col.Width)
    elif Word == "dots":
        T.label(Args[0], X, Y, Col.Dots - LABEL_GAP)
        T.run(Args[1], "radio", X + Col.Dots, Y, DotPitch)
    elif Word == "skill":
        T.control("check", Args[0], T.ident(Args[1] + "_ROTE"), "Button", CHECK + " | WS_TABSTOP",
                  X, Y, Col.Dots - LABEL_GAP, DOT_SIZE)
        T.run(Args[1], "radio", X + Col.Dots, Y, DotPitch)
    elif Word == "merit":
        T.edit(Args[0] + "_NAME", X, Y, Col.Dots - CELL_GAP)
        T.run(Args[0], "radio", X + Col.Dots, Y, DotPitch)
    elif Word == "track":
        # NAME KIND [START COUNT] [LABEL VALUE-NAME VALUE-TEXT]
        Start, Count, Tail = 0, None, Args[2:]
        if Tail and Tail[0].isdigit():
            Start, Count, Tail = int(Tail[0]), int(Tail[1]), Tail[2:]
        End = T.run(Args[0], Args[1], X, Y, DotPitch, Start, Count)
        if Tail:
            LabelText, Name, Value = Tail
            T.label(LabelText, End + CELL_GAP, Y, TAIL_LABEL_WIDTH)
            T.label(Value, End + CELL_GAP + TAIL_LABEL_WIDTH + LABEL_GAP, Y, TAIL_VALUE_WIDTH,
                    T.ident(Name))
    elif Word == "wisdom":
        # Row N of the track reads N; the mark sits at the row's right end
        # and is alone in the group its label starts.
        for Row in range(10, 0, -1):
            T.label(str(Row), X, Y, Col.Label - LABEL_GAP)
            T.control("edit", "", T.ident("WISDOM_TEXT_FIRST", Row - 1), "Edit", EDIT,
                      X + Col.Label, Y, Col.Width - Col.Label - DOT_SIZE - CELL_GAP, FIELD_HEIGHT)
            T.control("radio", "", T.ident("WISDOM_MARK_FIRST", Row - 1), "Button", RADIO + " | WS_TABSTOP",
                      Col.right - DOT_SIZE, Y, DOT_SIZE, DOT_SIZE)
            Y += Col.Pitch
        return Y - Col.Y
    elif Word == "cells":
        Col.Cells = [int(A) for A in Args]
        return 0
    elif Word == "labels":
        for (CellX, CellW), Text in zip(cellSpans(Col), Args):
            T.label(Text, CellX, Y, CellW)
    elif Word == "edits":
        for (CellX, CellW), Name in zip(cellSpans(Col), Args):
            T.edit(Name, CellX, Y, CellW)
    elif Word == "buttons":
        for Index in range(0, len(Args), 2):
            T.control("button", Args[Index], T.ident(Args[Index + 1]), "Button", BUTTON + " | WS_TABSTOP",
                      X + (Index // 2) * (BUTTON_WIDTH + BUTTON_GAP), Y,
                      BUTTON_WIDTH, BUTTON_HEIGHT)
    else:
        raise LayoutError("unknown row " + Word)
    return Col.Pitch


def build(LayoutPath, Ids):
    T = Template(Ids)
    Size = None
    Expected = {}
    DotPitch = DOT_SIZE
    Col = None
    with open(LayoutPath) as File:
        for Number, Line in enumerate(File, 1):
            Words = shlex.split(Line, comments=True)
            if not Words:
                continue
            Word, Args = Words[0], Words[1:]
            try:
                if Word == "dialog":
                    Size = (int(Args[0]), int(Args[1]))
                elif Word == "expect":
                    Expected = {K: int(V) for K, V in (A.split("=") for A in Args)}
                elif Word == "dotpitch":
                    DotPitch = int(Args[0])
                elif Word == "column":
                    Options = dict(A.split("=") for A in Args[3:])
                    Col = Column(int(Args[0]), int(Args[1]), int(Args[2]), Options)
                elif Word == "gap":
                    Col.Y += int(Args[0])
                else:
                    Col.Y += placeRow(T, Col, Word, Args, DotPitch)
            except (LayoutError, IndexError, ValueError, KeyError) as Error:
                raise LayoutError("%s:%d: %s" % (LayoutPath, Number, Error))
    return T, Size, Expected


def checkSpacing(Rects, Size):
    for Index, (Left, Top, Right, Bottom, Name) in enumerate(Rects):
        if Left < 0 or Top < 0 or Right > Size[0] or Bottom > Size[1]:
            raise LayoutError("%s leaves the dialog" % Name)
        for Other in Rects[Index + 1:]:
            if Left <= Other[2] and Other[0] <= Right and Top <= Other[3] and Other[1] <= Bottom:
                raise LayoutError("%s at %d,%d touches %s at %d,%d"
                                  % (Name, Left, Top, Other[4], Other[0], Other[1]))


def main(Argv):
    if len(Argv) != 4:
        sys.exit(__doc__)
    LayoutPath, IdsPath, OutputPath = Argv[1:]
    Ids, Wanted = readIds(IdsPath)
    try:
        T, Size, Expected = build(LayoutPath, Ids)
        Missing = sorted(Wanted - set(T.Placed))
        Stray = sorted(set(T.Placed) - Wanted)
        if Missing or Stray:
            raise LayoutError("identifiers not placed: %s; not of the sheet: %s" % (Missing, Stray))
        checkSpacing(T.Rects, Size)
        for Kind, Count in Expected.items():
            if T.Kinds.get(Kind, 0) != Count:
                raise LayoutError("%d %s controls, %d expected" % (T.Kinds.get(Kind, 0), Kind, Count))
    except LayoutError as Error:
        sys.exit("make_sheet_rc: %s" % Error)
    with open(OutputPath, "w", newline="\n") as Out:
        Out.write("// Generated by tools/make_sheet_rc.py from src/ui/sheet_layout.txt.\n")
        Out.write("IDD_SHEET DIALOGEX 0, 0, %d, %d\n" % Size)
        Out.write("STYLE DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_CAPTION\n")
        Out.write('CAPTION "Mage The Awakening"\n')
        Out.write('FONT 8, "MS Shell Dlg", 400, 0, 0x1\n')
        Out.write("BEGIN\n")
        Out.write("\n".join(T.Lines) + "\n")
        Out.write("END\n")


if __name__ == "__main__":
    main(sys.argv)
