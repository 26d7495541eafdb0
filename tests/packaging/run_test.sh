#!/usr/bin/env bash
# The run command's characters folder: the folder the program starts in, made
# when missing, and the sample copied into it unless she is there, whatever
# folder the command is run from. A stand-in for wine records the folder and
# the command line; the program is one that is never run.
#
#   run_test.sh SOURCE_TREE
set -euo pipefail
Root="$1"
source "$Root/scripts/lib.sh"
# Otherwise the run command would install them, as root.
for Package in "${RUN_PACKAGES[@]}"; do
  package_installed "$Package" || { echo "skipped: $Package is not installed"; exit 77; }
done

Base="$(mktemp -d)"
trap 'rm -rf "$Base"' EXIT
mkdir -p "$Base/stand-in" "$Base/home"
Program="$Base/vellumark.exe"
touch "$Program"
Record="$Base/wine-record"
cat >"$Base/stand-in/wine" <<STANDIN
#!/bin/sh
{ pwd; printf "%s\\n" "\$@"; } >"$Record"
STANDIN
chmod +x "$Base/stand-in/wine"
Sample="$Root/samples/Ilse Marwood"

# The names and bytes of a folder's files.
folderFiles() { ls -A "$1" && cat "$1"/*; }

Failed=0
# case_ LABEL CHARACTERS_VARIABLE EXPECTED_FOLDER
# Runs the command from the source tree, with VELLUMARK_CHARACTERS set to
# CHARACTERS_VARIABLE (unset when empty), and expects the program started in
# EXPECTED_FOLDER, the start naming it, and the folder holding a copy of the
# sample, or the played one that was there before, untouched and alone.
case_() {
  local Label="$1" Variable="$2" Folder="$3"
  local Played="" Said Fault=""
  [ -e "$Folder/Ilse Marwood.char" ] && Played="$(folderFiles "$Folder")"
  rm -f "$Record"
  Said="$(cd "$Root" && env -u VELLUMARK_CHARACTERS HOME="$Base/home" DISPLAY=:stand-in \
    PATH="$Base/stand-in:$PATH" ${Variable:+VELLUMARK_CHARACTERS="$Variable"} \
    "$Root/scripts/run" --program "$Program" 2>&1)" || Fault="the command failed: $Said"
  local Ran
  Ran="$(cat "$Record" 2>/dev/null || echo "nothing")"
  [ "$Ran" = "$(printf '%s\n%s' "$Folder" "$Program")" ] || Fault="${Fault:-wine ran: $Ran}"
  [[ "$Said" == *"Characters are saved in $Folder;"* ]] || Fault="${Fault:-the start said: $Said}"
  if [ -n "$Played" ]; then
    [ "$(folderFiles "$Folder")" = "$Played" ] ||
      Fault="${Fault:-the played sample has changed}"
  else
    local Extension
    for Extension in char notes xp; do
      cmp -s "$Sample.$Extension" "$Folder/Ilse Marwood.$Extension" || Fault="${Fault:-the sample .$Extension is not copied}"
    done
  fi
  if [ -z "$Fault" ]; then
    echo "ok: $Label"
  else
    echo "FAILED: $Label: $Fault"
    Failed=1
  fi
}

case_ "VELLUMARK_CHARACTERS names a folder that is not there" "$Base/new folder/characters" \
  "$Base/new folder/characters"
case_ "no VELLUMARK_CHARACTERS: ~/Vellumark" "" "$Base/home/Vellumark"
mkdir "$Base/played"
printf 'Name Ilse Marwood\r\n' >"$Base/played/Ilse Marwood.char"
case_ "a sample played on keeps her files and gets none beside them" "$Base/played" "$Base/played"
exit "$Failed"
