#!/usr/bin/env bash
# Runs every tool docs/DEVELOPING.md lists (each with its manual beside it, linked from that list;
# docs/ci.md tells what this script runs) once, at its smallest size, and fails when one does
# not run to its end: a tool that stops early, ends with an error or no longer prints its closing figures
# fails here. The figures themselves are not judged (a benchmark may miss its target on a busy
# machine), but a tool whose exit code means a fault in the program (a text cut in the gallery,
# a save-fault finding) fails here as it would alone. The fuzz targets, the monkey and the format,
# guide and layer checks run elsewhere in CI.
# Usage: tools/check_tools.sh [TOOL...]   (all of them unless named)
#
# The tools run in two lanes side by side, one after another in each: those that mostly wait on
# an X server (the first run, the start-up and window benchmarks, the gallery) and those that
# take a core (the rest). Each builds what it runs through tools/build_tree.sh, which holds the
# tree's lock, so that two never configure or build the strict tree at once. Each tool's output
# is printed when both lanes have ended, lane by lane.
set -uo pipefail
cd "$(dirname "$0")/.."
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
source tools/runtime_folder.sh
log_dir=$(mktemp -d)
trap 'rm -rf "$log_dir"; remove_runtime_folder' EXIT
# The tools' temporary files go with the logs, also those of a tool that was stopped.
mkdir "$log_dir/tmp"
export TMPDIR="$log_dir/tmp"

# run NAME CLOSING ALLOWED COMMAND...: runs the command, prints its output, and records NAME as
# failed (a line of $log_dir/failed) unless it exited with a code in ALLOWED (a list like "0 1")
# and printed a line matching the extended regular expression CLOSING. A benchmark's 1 (a target
# missed) is allowed, and said as what it is: figures not judged here.
run() {
  local name="$1" closing="$2" allowed="$3"
  shift 3
  echo "=== $name: $*"
  local log="$log_dir/$name.log" code start=$SECONDS took
  "$@" >"$log" 2>&1
  code=$?
  took=$((SECONDS - start))
  cat "$log"
  if [[ " $allowed " != *" $code "* ]]; then
    echo "=== $name: FAILED, exit code $code, after $took s"
    echo "$name" >>"$log_dir/failed"
  elif ! grep -Eq "$closing" "$log"; then
    echo "=== $name: FAILED, it never printed its closing line (/$closing/), after $took s"
    echo "$name" >>"$log_dir/failed"
  else
    echo "=== $name: ran to its end in $took s"
    [ "$code" -eq 0 ] ||
      echo "=== $name: a figure missed its target: not judged here, on a busy machine"
  fi
}

# The table of visible characters: made again, it must equal the committed one when this
# machine's Unicode data is the version it was made from. It is made beside the committed one,
# which stays as it is, so that no build running meanwhile sees it change.
unicode_table() {
  local table=src/toolkit/visible_table.inc made="$log_dir/visible_table.inc"
  python3 tools/unicode/visible_table.py "$made" || return 1
  if [ "$(grep -m1 Unicode "$table")" = "$(grep -m1 Unicode "$made")" ] && ! cmp -s "$table" "$made"; then
    echo "$table differs from the one made from the same Unicode data"
    return 1
  fi
  echo "made $(wc -l <"$made") lines from $(grep -m1 Unicode "$made" | sed 's/.* from //;s/:.*//')"
}

selected=("$@")
want() { [ ${#selected[@]} -eq 0 ] || [[ " ${selected[*]} " == *" $1 "* ]]; }

# The lane of the tools that mostly wait on an X server.
on_screen() {
  # The program as the README starts it, on a newcomer's first run: a character in five steps
  # and one by Generate!, through the real program that tools/run.sh starts, with the rules of
  # its folder.
  want run.sh && run run.sh "^first run: " "0" bash tools/first_run.sh
  want startup_bench && run startup_bench "ratio qelm / text window:" "0 1" bash tools/startup_bench/run.sh 1
  want window_bench && run window_bench "^worst first-open ratio [0-9.]+" "0 1" sh tools/window_bench/run.sh 1
  want window_gallery && run window_gallery "^0 texts cut$" "0" sh tools/window_gallery/run.sh "$log_dir/gallery"
}
# The lane of the tools that take a core.
on_a_core() {
  want unicode && run unicode "^made [0-9]+ lines" "0" unicode_table
  want instructions && run instructions "ratio qelm / text window [0-9.]+" "0" bash tools/startup_bench/instructions.sh
  want generator_bench && run generator_bench "^worst p99 [0-9.]+ ms" "0 1" bash tools/generator_bench/run.sh 1
  # One seed of the mirror run that none of its campaigns plays (ctest's: 1 to 120, 1428, 1736).
  want mirror && run mirror "^mirror: [0-9]+ runs" "0" bash tools/mirror.sh --seed 121 --runs 1 --allow tools/mirror/known.txt \
    --out "$log_dir/mirror"
  # Every fourth call (each command starting from a call of its own, so that the four prints
  # together reach each of their first calls; one of two programs stopped at every call; one
  # killed while the other waits at every fourth, which still kills it at one of its six renames
  # in each of the three runs), on two processes: its runs are mostly forks taking fresh pages,
  # and on a virtual machine page faults on many cores at once cost each other up to three times
  # the processor time (2 processes: about 100 s; 8: about 310 s for the same runs).
  want save_faults && run save_faults ": 0 findings$" "0" bash tools/save_faults/run.sh 2 2 4 2
}
on_screen >"$log_dir/lane-screen.out" 2>&1 &
screen_lane=$!
on_a_core >"$log_dir/lane-core.out" 2>&1
wait "$screen_lane"
cat "$log_dir/lane-screen.out" "$log_dir/lane-core.out"
failed=()
[ ! -e "$log_dir/failed" ] || mapfile -t failed <"$log_dir/failed"

if [ ${#failed[@]} -gt 0 ]; then
  # CI's report may keep only the end of a run's output: each failed tool's last lines are
  # repeated here, so that why it failed is never lost above.
  for name in "${failed[@]}"; do
    echo "--- $name: the end of what it printed"
    tail -n 25 "$log_dir/$name.log"
  done
  echo "tools that did not run to their end: ${failed[*]}"
  exit 1
fi
echo "every tool ran to its end"
