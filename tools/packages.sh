#!/usr/bin/env bash
# Installs the Debian packages that are missing: with --run, those that building and running the
# program need (tools/run.sh); without, the test tools too (tools/test.sh, CI and the other tools).
# Usage: tools/packages.sh [--run]
set -euo pipefail
# Building (the tests' libraries among them: the build configures the tests too) and running,
# on a virtual display where there is none, in the program's own faces.
packages=(g++ ccache cmake ninja-build pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev libsodium-dev libxcb1-dev
  xvfb xauth fonts-urw-base35)
case "${1:-}" in
  --run) ;;
  "") packages+=(clang clang-format clang-tidy libclang-rt-14-dev poppler-utils x11-utils openbox xdotool
    tigervnc-standalone-server valgrind) ;;
  *) echo "usage: tools/packages.sh [--run]" >&2; exit 2 ;;
esac
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null | sed -n 's/ install ok installed$//p')
missing=()
for p in "${packages[@]}"; do
  grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
