#!/usr/bin/env python3
"""Prints sample characters with vellumark-sheet, renders the pages in
headless Chromium to PDF and checks the page count and that every value of
the sheet, and of its ledger and spells, is in the PDF's text. Keeps a PNG
of the sample's first page.

Exits 77 (skipped) when Chromium is not installed."""

import argparse
import re
import shutil
import subprocess
import sys
from pathlib import Path

FILLED, EMPTY = "\u25cf\u25a0", "\u25cb\u25a1"
TRACK = "[\u25cf\u25cb]+|[\u25a0\u25a1]+"

# Labels on the page where they differ from the key.
LABELS = {"AnimalKen": "Animal Ken", "Initiative_Mod": "Initiative Mod"}
SKILLS = ("Academics Computer Crafts Investigation Medicine Occult Politics Science "
          "Athletics Brawl Drive Firearms Larceny Stealth Survival Weaponry "
          "AnimalKen Empathy Expression Intimidation Persuasion Socialize Streetwise "
          "Subterfuge").split()

# The roll expressions of sample.char's rotes, worked out by hand.
SAMPLE_CASTS = [
    "Exceptional Luck(2) Intelligence(4)+Occult(5)+Fate(3) [12d10.open(10).vs(8)]",
    "Glimpse the Threads(1) Wits(3)+Investigation(3)+Fate(3) [9d10.open(10).vs(8)]",
    "Temporal Eddies(1) Gnosis(3)+Time(4) [7d10.open(10).vs(8)]",
    "Unseen Shield(2) Composure(3)+Athletics(2)+Fate(3) [8d10.open(10).vs(8)]",
]


class Failures:
    def __init__(self):
        self.count = 0

    def check(self, holds, what):
        if not holds:
            self.count += 1
            print("FAIL:", what)


def read_sheet(path):
    """The sections of a well-formed character file: text fields, ratings and
    flags by key, and the rotes as lists of their fields."""
    lines = path.read_bytes().decode("utf-8").replace("\r\n", "\n").split("\n")
    records = [line.split(" ", 1) for line in lines[:132]]
    texts = {key: value for key, value in records[:41]}
    ratings = {key: int(value) for key, value in records[41:98]}
    flags = {key: value == "true" for key, value in records[98:132]}
    rotes = []
    for first, second in zip(lines[132::2], lines[133::2]):
        dots, attribute, skill, arcanum, notes = second.split(" ", 4)
        rotes.append([first[len("Rote: "):], dots, attribute, skill, arcanum, notes])
    return texts, ratings, flags, rotes


def squeeze(text):
    return " ".join(text.split())


def filled(track):
    return sum(1 for glyph in track if glyph in FILLED)


def tracks_after(text, label):
    return [filled(m) for m in re.findall(r"(?<![\w])" + re.escape(label) + r"\s+(" + TRACK + ")", text)]


def ratings_size(key):
    return 20 if key == "Mana" else 10


def unlabelled_tracks(text, size):
    """Runs of exactly size glyphs with no label before them on their line:
    the Mana and Gnosis tracks stand alone under their headings."""
    runs = []
    for match in re.finditer(r"(?<![\u25cf\u25cb\u25a0\u25a1])(" + TRACK + ")", text):
        if len(match.group(1)) != size:
            continue
        before = text[text.rfind("\n", 0, match.start()) + 1:match.start()]
        if not re.search(r"(Maximum|Current)\s*$", before):
            runs.append(filled(match.group(1)))
    return runs


def check_sheet_page(failures, name, text, sheet):
    texts, ratings, flags, _ = sheet
    flat = squeeze(text)
    for key, value in texts.items():
        if value.strip():
            failures.check(squeeze(value) in flat, f"{name}: text {key} {value!r} missing")
    for key, value in ratings.items():
        if key.startswith("Merits"):
            label = texts[key]
        elif key in ("HealthMax", "HealthCurrent", "WillpowerMax", "WillpowerCurrent"):
            label = "Maximum" if key.endswith("Max") else "Current"
        else:
            label = LABELS.get(key, key)
        found = tracks_after(text, label)
        if key in ("Mana", "Gnosis"):
            found = unlabelled_tracks(text, ratings_size(key))
        if key.startswith("Willpower"):
            found = found[1:]
        failures.check(found and found[0] == value,
                       f"{name}: rating {key} shows {found[:1]}, holds {value}")
    for skill in SKILLS:
        marks = re.findall(r"([\u25a0\u25a1])\s+" + re.escape(LABELS.get(skill, skill)) + r"\s", text)
        key = "Rote:InvestigationRote" if skill == "Investigation" else "Rote:" + skill
        failures.check(marks and (marks[0] in FILLED) == flags[key],
                       f"{name}: rote-skill mark {skill} shows {marks[:1]}, holds {flags[key]}")
    for level in range(1, 11):
        row = rf"(?m)\b{level} ([\u25a0\u25a1]) " + re.escape(texts[f"WisdomText{level}"])
        marks = re.findall(row, text)
        failures.check(marks and (marks[0] in FILLED) == flags[f"Wisdom{level}"],
                       f"{name}: wisdom row {level} shows {marks[:1]}")


def read_ledger(path):
    """The entries of a well-formed ledger file: date, amount and text."""
    if not path.exists():
        return []
    return [line.split("\t", 2) for line in path.read_bytes().decode("utf-8").split("\r\n") if line]


def read_spells(path):
    """The names of a well-formed spells file's spells."""
    if not path.exists():
        return []
    return [line.split("\t", 1)[0] for line in path.read_bytes().decode("utf-8").split("\r\n") if line]


def check_more_page(failures, name, text, sheet, notes, casts, ledger, spells):
    flat = squeeze(text)
    for spell in spells:
        failures.check(squeeze(spell) in flat, f"{name}: spell {spell!r} missing")
    if spells:
        failures.check(f"Kept {len(spells)} of" in flat, f"{name}: the spells' count line missing")
    for date, amount, entry in ledger:
        for part in (date, amount, entry):
            failures.check(squeeze(part) in flat, f"{name}: ledger {part!r} missing")
    if ledger:
        earned = sum(int(amount) for _, amount, _ in ledger if int(amount) > 0)
        spent = -sum(int(amount) for _, amount, _ in ledger if int(amount) < 0)
        totals = f"Earned {earned}, spent {spent}, left {earned - spent}"
        failures.check(totals in flat, f"{name}: totals {totals!r} missing")
    for rote in sheet[3]:
        for field in rote:
            if field.strip():
                failures.check(squeeze(field) in flat, f"{name}: rote field {field!r} missing")
    for cast in casts:
        failures.check("Cast: " + cast in flat, f"{name}: cast {cast!r} missing")
    for line in notes.splitlines():
        if line.strip():
            failures.check(squeeze(line) in flat, f"{name}: notes line {line!r} missing")


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, **options)


def render(chromium, html, pdf, profile):
    run([chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
         f"--user-data-dir={profile}", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--disable-extensions",
         "--proxy-server=127.0.0.1:9", "--host-resolver-rules=MAP * ~NOTFOUND",
         "--no-pdf-header-footer", f"--print-to-pdf={pdf}", html.as_uri()], timeout=120)


def page_count(pdf):
    info = run(["pdfinfo", str(pdf)], text=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def page_text(pdf, page):
    return run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), str(pdf), "-"],
               text=True).stdout


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--data", required=True, type=Path)
    parser.add_argument("--out", required=True, type=Path)
    args = parser.parse_args()

    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        print("SKIP: Chromium is not installed (Debian package chromium); the printed page is not checked")
        return 77

    shutil.rmtree(args.out, ignore_errors=True)
    args.out.mkdir(parents=True)
    sample = args.data / "sample.char"
    notes = (args.data / "sample.notes").read_bytes().decode("utf-8")

    # The sample, and its sheet with fewer or more rotes and notes beside it.
    lines = sample.read_bytes().splitlines(keepends=True)
    long_notes = "\r\n".join(f"Line {n} of a long account of the chronicle." for n in range(250))
    derived = {"bare": (132, None), "one-rote": (134, None), "long-notes": (140, long_notes)}
    for name, (kept, notes_text) in derived.items():
        (args.out / f"{name}.char").write_bytes(b"".join(lines[:kept]))
        if notes_text is not None:
            (args.out / f"{name}.notes").write_bytes(notes_text.encode("utf-8"))
    cases = [
        # name, character file, notes, least and most pages, page where the
        # rotes and notes begin (0: there are none), casts shown
        ("sample", sample, notes, 2, 2, 2, SAMPLE_CASTS),
        ("bare", args.out / "bare.char", "", 1, 1, 0, []),
        ("one-rote", args.out / "one-rote.char", "", 1, 1, 1, SAMPLE_CASTS[:1]),
        ("long-notes", args.out / "long-notes.char", long_notes, 3, 99, 2, SAMPLE_CASTS),
    ]

    failures = Failures()
    for name, character, notes_text, least, most, more_page, casts in cases:
        sheet = read_sheet(character)
        ledger = read_ledger(character.with_suffix(".xp"))
        spells = read_spells(character.with_suffix(".spells"))
        html = args.out / f"{name}.html"
        run([args.tool, "print", str(character), "-o", str(html)])
        page = html.read_text(encoding="utf-8")
        # Chromium's own paper is Letter; A4 is asked for by the page.
        a4 = args.out / f"{name}-a4.html"
        a4.write_text(page.replace("</style>", "@page { size: A4; }</style>", 1), encoding="utf-8")
        for paper, source in (("letter", html), ("a4", a4)):
            label = f"{name} on {paper}"
            pdf = args.out / f"{name}-{paper}.pdf"
            render(chromium, source, pdf, args.out / f"profile-{name}-{paper}")
            count = page_count(pdf)
            print(f"{label}: {count} page(s)")
            failures.check(least <= count <= most,
                           f"{label}: {count} pages, expected {least} to {most}")
            first = page_text(pdf, 1)
            check_sheet_page(failures, label, first, sheet)
            if more_page > 1:
                failures.check("Rotes" not in first, f"{label}: rotes begin on page 1")
            if more_page:
                rest = "".join(page_text(pdf, n) for n in range(more_page, count + 1))
                check_more_page(failures, label, rest, sheet, notes_text, casts, ledger, spells)

    png = args.out / "printed-sheet"
    run(["pdftoppm", "-png", "-r", "110", "-f", "1", "-l", "1", "-singlefile",
         str(args.out / "sample-a4.pdf"), str(png)])
    print(f"page 1 of the sample: {png}.png")
    print("ok" if failures.count == 0 else f"{failures.count} failure(s)")
    return 0 if failures.count == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
