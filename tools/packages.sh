#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, if any is missing.
set -euo pipefail
packages=(g++ ccache clang clang-format clang-tidy libclang-rt-14-dev cmake ninja-build pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev libsodium-dev libxcb1-dev poppler-utils xvfb xauth x11-utils openbox xdotool tigervnc-standalone-server fonts-urw-base35 valgrind)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
