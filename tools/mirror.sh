#!/usr/bin/env bash
# The mirror run: characters made with Generate! built again by hand through the steps' windows
# and the two compared, sheet files byte for byte and every figure of the character. Builds
# qelm-mirror in build (the strict tree tools/test.sh makes), then runs it with the options given
# (see tools/mirror/main.cpp):
#
#   tools/mirror.sh [--seed S] [--runs N] [--jobs J] [--out DIR] [--allow FILE] [--plant FAULT]
#
# A finding prints its seed, what differs and the command that plays the seed alone; both
# roads' scripts are kept in DIR/findings (mirror-out/findings unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, when installed, shares what it compiled between clones of the project.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
bash tools/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM_STRICT=ON >/dev/null
cmake --build build -j"$(nproc)" --target qelm-mirror
exec ./build/tools/mirror/qelm-mirror "$@"
