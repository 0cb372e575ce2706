#!/usr/bin/env bash
# The saves under failing calls and kills: every call of every command that writes files
# failing in turn with ENOSPC, EIO, EACCES and EDQUOT and interrupted (EINTR), failing from
# there on and reported failed though made, a kill before and after each call, faults and kills in the start that
# recovers, kills at random moments of one program and of two at once, two programs formatting
# and printing at once, one of two stopped before each of its calls while the other runs, one
# killed after each of its calls while the other waits on its lock, a held lock, a blocked
# journal, a folder at a page's name and, as a second user (when run as root), a folder the
# player may not write in, another user's link and journal, another user's format over the
# player's sheet killed at each of its renames, a link swapped in while a save is held, a
# journal linked to a page of the player's, a file of the player's another user put at a
# set-aside name after a kill, and kills under a umask of 0277 and 0777;
# after each run the next start, then the disk looked at, and every failure told must say why. The runs are spread over JOBS
# processes, in a memory file system (/dev/shm) when there is one, so that the many flushes
# to disk cost nothing (the failing calls are the seam's, not the disk's). Exit code 1 when
# anything was found.
# Usage: tools/save_faults/run.sh [RANDOM_KILLS] [ROUNDS] [STRIDE] [JOBS]
#        (300, 200, 1 and one a core unless given)
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/packages.sh
bash tools/build_tree.sh build -DQELM_STRICT=ON -- qelm-save-faults
folder="$PWD/build/save-faults"
if [ -d /dev/shm ] && [ -w /dev/shm ]; then folder=$(mktemp -d /dev/shm/qelm-save-faults.XXXXXX); fi
trap 'rm -rf "$folder"' EXIT
build/tools/save_faults/qelm-save-faults "$folder" "${1:-300}" "${2:-200}" "${3:-1}" "${4:-$(nproc)}"
