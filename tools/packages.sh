#!/usr/bin/env bash
# Installs the Debian packages that are missing: with --run, those that building and running the
# program need (tools/run.sh); without, the test tools too (tools/test.sh, CI and the other tools).
# It says which it installs, keeps the installer's own output in a log that it shows only when the
# install fails, and says every five seconds how far the installer has come. As a user who is
# neither root nor has sudo, it names the missing packages and the command that installs them as
# root, and stops.
# Usage: tools/packages.sh [--run]
set -euo pipefail
# Building (the tests' libraries among them: the build configures the tests too) and running,
# on a virtual display where there is none, in the program's own faces. libxkbcommon-dev lets
# Qt's CMake files find the keyboard library they look for.
packages=(g++ ccache cmake ninja-build pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev libsodium-dev libxcb1-dev
  libxkbcommon-dev xvfb xauth fonts-urw-base35)
case "${1:-}" in
  --run) ;;
  # The tests: the sanitised tree's compiler and its runtime, the checks of format and of the
  # code, the faces the Qt tests name, the PDF tools that read a printout, the X tools, window
  # manager and VNC server of the screen tests, valgrind, python3 for the tools' scripts, strace,
  # with which a CI test holds a shell at a system call, and mmdebstrap, which makes a newcomer's
  # machine (tools/fresh_root).
  "") packages+=(clang clang-format clang-tidy libclang-rt-14-dev fonts-dejavu-core poppler-utils x11-utils openbox
    xdotool tigervnc-standalone-server valgrind python3 strace mmdebstrap) ;;
  *) echo "usage: tools/packages.sh [--run]" >&2; exit 2 ;;
esac
# dpkg-query names each package it knows with its state, and fails for one it never saw: a
# package never installed is missing as much as one removed.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
installed=$(sed -n 's/ install ok installed$//p' <<<"$installed")
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

# names: the missing packages' names, wrapped to fit a terminal of 120 columns.
names() { printf '%s\n' "${missing[*]}" | fold -s -w 110 | sed 's/ *$//; s/^/  /'; }

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "tools/packages.sh: these ${#missing[@]} Debian packages are missing:" >&2
    names >&2
    # The command stays on one line, however long, so that it can be copied whole.
    echo "Installing them needs root, and there is no sudo here. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  SUDO=(sudo)
  # A password, if sudo asks one, is asked here, before the installer's progress lines start.
  sudo -v
fi
echo "Installing ${#missing[@]} Debian packages:"
names
log=$(mktemp "${TMPDIR:-/tmp}/qelm-packages.XXXXXX")
trap 'rm -f "$log"' EXIT
echo "  (the installer's output goes to $log, shown if it fails)"
# The installer runs in the background; every five seconds a line says where it stands, counted
# from its output: the package lists read, then the packages fetched, unpacked and set up of
# those it installs, so that a slow mirror shows as slow and a hang as a count that stands still.
{
  "${SUDO[@]}" apt-get update -q && echo "=== qelm: installing" &&
    DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
} >"$log" 2>&1 &
installer=$!
start=$SECONDS
progress() {
  local took=$((SECONDS - start)) total
  if ! grep -q '^=== qelm: installing' "$log"; then
    echo "  reading the package lists: $(grep -Ec '^(Hit|Get|Ign):' "$log") read ($took s)"
    return
  fi
  total=$(sed -n 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\2/p' "$log" | tail -n 1)
  echo "  installing ${total:-the} packages: $(sed '1,/^=== qelm: installing/d' "$log" | grep -c '^Get:') fetched," \
    "$(grep -c '^Unpacking ' "$log") unpacked, $(grep -c '^Setting up ' "$log") set up ($took s)"
}
while ! timeout 5 tail --pid="$installer" -f /dev/null; do progress; done
if ! wait "$installer"; then
  tail -n 30 "$log" >&2
  echo "tools/packages.sh: installing the packages above FAILED (the installer's last lines are above)" >&2
  exit 1
fi
echo "Installed ($((SECONDS - start)) s)."
