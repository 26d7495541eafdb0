# Shared by the scripts: finding the tree and installing what is missing.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${VELLUMARK_BUILD:-$ROOT/build}"
JOBS="$(nproc 2>/dev/null || echo 2)"

# What building the Windows program needs, and what running it needs.
BUILD_PACKAGES=(cmake ninja-build g++ mingw-w64 g++-mingw-w64-i686 binutils-mingw-w64-i686 python3)
RUN_PACKAGES=(wine wine32:i386 wine64 xvfb xauth)
# The Linux packaging's tests use the desktop's tools: gio is the file
# managers' MIME lookup, which xdg-mime asks. clang and its libFuzzer runtime
# are the release's own version, so that no Debian release is pinned.
TEST_PACKAGES=(googletest libbenchmark-dev clang libclang-rt-dev chromium poppler-utils
  xdg-utils desktop-file-utils shared-mime-info libglib2.0-bin)
# Node runs the Roll20 parser's test. A nodejs from outside Debian may bring
# its own npm, which Debian's npm package conflicts with.
TEST_PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || TEST_PACKAGES+=(npm)

# Runs a command as root: as it is for root, else through sudo. A Debian
# installed with a root password has no sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    echo "Installing packages needs root, and sudo is not installed. Either run this" >&2
    echo "command again as root (su - asks for the root password; the scripts work as" >&2
    echo "root too), or, as root, install sudo and add yourself to its group:" >&2
    echo "  apt-get install sudo && adduser $(id -un) sudo   (then log in again)" >&2
    return 1
  fi
}

package_installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q '^install ok installed'
}

# Installs every named Debian package that is not there yet.
ensure_packages() {
  local Missing=()
  local Package
  for Package in "$@"; do
    package_installed "$Package" || Missing+=("$Package")
  done
  [ ${#Missing[@]} -eq 0 ] && return 0
  echo "Installing: ${Missing[*]}"
  if printf '%s\n' "${Missing[@]}" | grep -q ':i386$' &&
     ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${Missing[@]}"
}

# Where characters are saved when no file names another folder, as the
# launcher has it: VELLUMARK_CHARACTERS, else ~/Vellumark.
characters_folder() {
  realpath -m -- "${VELLUMARK_CHARACTERS:-$HOME/Vellumark}"
}

SAMPLE_NAME="Ilse Marwood"

# copy_sample FROM FOLDER: makes FOLDER when it is missing and copies the
# sample character's sheet, notes and ledger from FROM into it, unless she
# is there already: a sample the player has played keeps her own files,
# with none of the shipped ones put beside them.
copy_sample() {
  mkdir -p "$2"
  [ -e "$2/$SAMPLE_NAME.char" ] && return 0
  local Extension
  for Extension in char notes xp; do
    cp "$1/$SAMPLE_NAME.$Extension" "$2/"
  done
}

# Configures and builds one tree: build_tree DIR [cmake options...]
build_tree() {
  local Dir="$1"
  shift
  cmake -S "$ROOT" -B "$Dir" -G Ninja "$@" >/dev/null
  cmake --build "$Dir" -j "$JOBS"
}

windows_build_options() {
  echo "-DCMAKE_TOOLCHAIN_FILE=$ROOT/cmake/mingw-i686.cmake"
}

wine_quiet_environment() {
  export WINEDEBUG=-all
  # Stops Wine from offering to download Mono and Gecko.
  export WINEDLLOVERRIDES="mscoree,mshtml="
}

# start_virtual_screen [GEOMETRY]: an Xvfb of its own on a free display.
# Exports DISPLAY and sets XVFB_PID; when no screen comes up it says why on
# stderr and fails, so that nothing runs against a display that is not there.
start_virtual_screen() {
  local DisplayFile Log
  DisplayFile="$(mktemp)"
  Log="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 "${1:-1600x1200x24}" -nolisten tcp 3>"$DisplayFile" >"$Log" 2>&1 &
  XVFB_PID=$!
  local Tries=0 Failure=""
  while [ ! -s "$DisplayFile" ]; do
    if ! kill -0 "$XVFB_PID" 2>/dev/null; then
      local Status=0
      wait "$XVFB_PID" || Status=$?
      Failure="Xvfb ended (exit status $Status) before it named its display"
      break
    fi
    if [ $Tries -ge 300 ]; then
      Failure="Xvfb named no display within 30 s"
      kill "$XVFB_PID" 2>/dev/null
      break
    fi
    sleep 0.1
    Tries=$((Tries + 1))
  done
  local Number
  Number="$(head -n1 "$DisplayFile")"
  if [ -z "$Failure" ] && ! [[ "$Number" =~ ^[0-9]+$ ]]; then
    Failure="Xvfb named no usable display (\"$Number\")"
    kill "$XVFB_PID" 2>/dev/null
  fi
  if [ -n "$Failure" ]; then
    echo "No virtual screen: $Failure." >&2
    sed 's/^/  Xvfb: /' "$Log" | tail -n 20 >&2
    rm -f "$DisplayFile" "$Log"
    return 1
  fi
  export DISPLAY=":$Number"
  rm -f "$DisplayFile" "$Log"
}

# windows_path PATH: the Linux path as programs under Wine name it
# ("/a/b" is "Z:\a\b"). Asks Wine itself, so the prefix must be chosen.
windows_path() {
  : "${WINEPREFIX:?windows_path needs WINEPREFIX set}"
  winepath -w "$1"
}

# start_private_wine PREFIX [GEOMETRY]: a Wine prefix of our own on a virtual
# screen of its own, both stopped when the script ends.
start_private_wine() {
  export WINEPREFIX="$1"
  # Wine names files on Linux in the locale's character set; without a
  # UTF-8 one (an empty environment), a name outside ASCII cannot be made.
  export LC_ALL=C.UTF-8
  wine_quiet_environment
  start_virtual_screen "${2:-}" || return 1
  trap 'wineserver -k >/dev/null 2>&1; kill "$XVFB_PID" 2>/dev/null' EXIT
  # A persistent wineserver saves starting one for every program; one may
  # be running already.
  wineserver -p >/dev/null 2>&1 || true
  wineboot -i >/dev/null 2>&1
}
