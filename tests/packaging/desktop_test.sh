#!/usr/bin/env bash
# The menu entry and the ".char" file type: the entry passes
# desktop-file-validate; after scripts/install-linux into a home of the
# test's own, the desktop tools give a ".char" file Vellumark's type and
# open that type with vellumark.desktop, and the characters folder holds the
# sample; the uninstall leaves nothing.
#
#   desktop_test.sh SOURCE_TREE COMPANION
set -euo pipefail
Root="$1"
Companion="$2"
for Tool in desktop-file-validate update-desktop-database update-mime-database xdg-mime gio; do
  command -v "$Tool" >/dev/null || { echo "skipped: no $Tool"; exit 77; }
done

Base="$(mktemp -d)"
trap 'rm -rf "$Base"' EXIT
export HOME="$Base/home"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_DATA_DIRS XDG_CONFIG_DIRS
# xdg-mime then asks gio, which reads the MIME database as file managers do.
export XDG_CURRENT_DESKTOP=GNOME GIO_USE_VFS=local
export VELLUMARK_CHARACTERS="$Base/characters"
mkdir -p "$HOME/.local"
Type=application/x-vellumark-character

Failed=0
expect() {
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: expected \"$3\", got \"$2\""
    Failed=1
  fi
}

# Each entry's findings fail the test.
desktop-file-validate "$Root/packaging/linux/vellumark.desktop"

# A release archive that stands in for the built one.
mkdir "$Base/release"
touch "$Base/release/vellumark.exe"
cp "$Root/samples/Ilse Marwood."{char,notes,xp} "$Base/release/"
(cd "$Base/release" && cmake -E tar cf "$Base/vellumark-win32.zip" --format=zip .)
Before="$(cd "$HOME" && find . | sort)"
printf 'Name Ilse Marwood\r\n' >"$Base/Some One.char"
Unknown="$(xdg-mime query filetype "$Base/Some One.char")"
[ "$Unknown" != "$Type" ] || { echo "FAILED: the type is known before the install"; exit 1; }

"$Root/scripts/install-linux" --prefix "$HOME/.local" --archive "$Base/vellumark-win32.zip" \
  --companion "$Companion" >/dev/null
Entry="$HOME/.local/share/applications/vellumark.desktop"
desktop-file-validate "$Entry"
expect "the installed entry starts the launcher with the file" "$(grep '^Exec=' "$Entry")" \
  "Exec=\"$HOME/.local/bin/vellumark\" %f"
expect "a .char file has Vellumark's type" "$(xdg-mime query filetype "$Base/Some One.char")" "$Type"
expect "Vellumark opens that type" "$(xdg-mime query default "$Type")" vellumark.desktop
expect "the characters folder holds the sample with her notes and ledger" \
  "$(cd "$VELLUMARK_CHARACTERS" && ls)" "$(printf 'Ilse Marwood.%s\n' char notes xp)"
expect "the companion beside the launcher checks a file" \
  "$("$HOME/.local/bin/vellumark-sheet" check "$Root/samples/Ilse Marwood.char"; echo "exit $?")" \
  "$Root/samples/Ilse Marwood.char: no problems found."$'\n'"exit 0"

"$Root/scripts/install-linux" --uninstall --prefix "$HOME/.local" >/dev/null
expect "the uninstall leaves the home as it was" "$(cd "$HOME" && find . | sort)" "$Before"
expect "a .char file has its old type again" "$(xdg-mime query filetype "$Base/Some One.char")" "$Unknown"
expect "no program opens the type any more" "$(xdg-mime query default "$Type")" ""
exit "$Failed"
