#!/usr/bin/env bash
# The Linux launcher: the folder the program starts in and the command line
# it gets, for a character file, a folder and nothing. A stand-in for wine
# records both; winepath is Wine's own, in a prefix of the test's.
#
#   launcher_test.sh SOURCE_TREE
set -euo pipefail
Root="$1"
command -v winepath >/dev/null || { echo "skipped: no winepath"; exit 77; }

Base="$(mktemp -d)"
Test="$Base/a home"
export WINEPREFIX="$Base/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k >/dev/null 2>&1 || true; rm -rf "$Base"' EXIT

# The launcher where an install puts it, beside a program that is never run.
mkdir -p "$Test/bin" "$Test/share/vellumark" "$Test/stand-in" "$Test/My Characters"
cp "$Root/packaging/linux/vellumark" "$Test/bin/"
touch "$Test/share/vellumark/vellumark.exe" "$Test/My Characters/Ilse Marwood.char" \
  "$Test/My Characters/Ilse Marwood.txt"
Record="$Test/wine-record"
cat >"$Test/stand-in/wine" <<STANDIN
#!/bin/sh
{ pwd; printf "%s\\n" "\$@"; } >"$Record"
STANDIN
chmod +x "$Test/stand-in/wine"

Program="$Test/share/vellumark/vellumark.exe"
Chars="$Test/My Characters"
# Wine's drive Z: is the Linux root.
windows() { local Path="${1//\//\\}"; echo "Z:$Path"; }

# case LABEL START_FOLDER EXPECTED_FOLDER EXPECTED_ARGUMENT|- [LAUNCHER_ARGUMENT]
Failed=0
case_() {
  local Label="$1" Start="$2" Folder="$3" Argument="$4"
  shift 4
  rm -f "$Record"
  (cd "$Start" && PATH="$Test/stand-in:$PATH" VELLUMARK_CHARACTERS="$Test/default" \
    "$Test/bin/vellumark" "$@")
  local Expected
  if [ "$Argument" = - ]; then
    Expected="$(printf '%s\n%s' "$Folder" "$Program")"
  else
    Expected="$(printf '%s\n%s\n%s' "$Folder" "$Program" "$Argument")"
  fi
  if [ "$(cat "$Record" 2>/dev/null)" = "$Expected" ]; then
    echo "ok: $Label"
  else
    echo "FAILED: $Label"
    echo "  expected: $Expected" | sed '2,$s/^/            /'
    echo "  got:      $(cat "$Record" 2>/dev/null)" | sed '2,$s/^/            /'
    Failed=1
  fi
}

case_ "absolute path of a file" "$Test" "$Chars" "$(windows "$Chars/Ilse Marwood.char")" \
  "$Chars/Ilse Marwood.char"
case_ "file in the current folder" "$Chars" "$Chars" "$(windows "$Chars/Ilse Marwood.char")" \
  "Ilse Marwood.char"
case_ "relative path into a folder" "$Test" "$Chars" "$(windows "$Chars/Ilse Marwood.char")" \
  "My Characters/Ilse Marwood.char"
case_ "relative path out of a folder" "$Test/bin" "$Chars" "$(windows "$Chars/Ilse Marwood.char")" \
  "../My Characters/./Ilse Marwood.char"
case_ "file of another extension" "$Chars" "$Chars" "$(windows "$Chars/Ilse Marwood.txt")" \
  "Ilse Marwood.txt"
case_ "missing .char file, for the program to report" "$Test" "$Chars" \
  "$(windows "$Chars/Nobody.char")" "$Chars/Nobody.char"
case_ "folder, made when missing" "$Test" "$Test/saves" - "$Test/saves"
case_ "nothing: the characters folder" "$Test" "$Test/default" -
exit "$Failed"
