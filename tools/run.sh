#!/usr/bin/env bash
# Builds QELM and starts it. Without a display it runs on a virtual one of its own
# (tools/on_display.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, when installed, shares what it compiled between clones of the project.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
bash tools/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target qelm
exec sh tools/on_display.sh --without-window-manager ./build/qelm
