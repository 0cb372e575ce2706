#!/usr/bin/env bash
# The saves under failing calls and kills: every call of every command that writes files
# failing in turn with ENOSPC, EIO, EACCES and EDQUOT, failing from there on and reported
# failed though made, a kill before and after each call, faults and kills in the start that
# recovers, kills at random moments, two programs formatting and printing at once, a held
# lock and a blocked journal; after each run the next start, then the disk looked at. Exit
# code 1 when anything was found.
# Usage: tools/save_faults/run.sh [RANDOM_KILLS] [ROUNDS] [STRIDE]   (300, 200 and 1 unless given)
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM_STRICT=ON >/dev/null
cmake --build build -j"$(nproc)" --target qelm-save-faults
exec build/tools/save_faults/qelm-save-faults "$PWD/build/save-faults" "${1:-300}" "${2:-200}" "${3:-1}"
