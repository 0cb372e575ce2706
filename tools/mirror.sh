#!/usr/bin/env bash
# The mirror run: characters made with Generate! built again by hand through the steps' windows
# and the two compared, sheet files byte for byte and every figure of the character. Builds
# qelm-mirror in build (the strict tree tools/test.sh makes), then runs it with the options given
# (see tools/mirror/main.cpp):
#
#   tools/mirror.sh [--seed S] [--runs N] [--jobs J] [--out DIR] [--allow FILE] [--plant FAULT] [--class NAME]
#                   [--profile yes|no]
#
# A finding prints its seed, what differs and the command that plays the seed alone; both
# roads' scripts are kept in DIR/findings (mirror-out/findings unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
bash tools/build_tree.sh build -DQELM_STRICT=ON -- qelm-mirror
exec ./build/tools/mirror/qelm-mirror "$@"
