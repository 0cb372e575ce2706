#!/usr/bin/env bash
# The instructions that qelm, the yardstick (a Qt window showing one line of text) and an empty
# Qt window each run from their start to their first window shown, counted under callgrind, with
# qelm's ratios. Unlike the times of run.sh the counts do not depend on what else the machine is
# running. A program's profile is left in build/tools/startup_bench/callgrind.NAME for
# callgrind_annotate.
# Usage: tools/startup_bench/instructions.sh   (installs valgrind; without a display it runs under
# a virtual one)
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/packages.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec sh tools/on_display.sh --without-window-manager bash "$0" "$@"
fi
bash tools/build_tree.sh build -- qelm-startup-probe qelm-text-window qelm-bare-window >/dev/null
dir=$(pwd)/build/tools/startup_bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count() {  # NAME PROGRAM: the instructions of the program's own process (not of a child it forks)
  (cd "$work" && valgrind --tool=callgrind --log-file="$work/$1.log" \
    --callgrind-out-file="$dir/callgrind.$1.%p" "$2" >/dev/null 2>&1)
  local pid
  pid=$(sed -n 's/^==\([0-9]*\)== Command:.*/\1/p' "$work/$1.log" | head -1)
  mv "$dir/callgrind.$1.$pid" "$dir/callgrind.$1"
  rm -f "$dir"/callgrind."$1".[0-9]*
  sed -n "s/^==$pid== Collected : \([0-9]*\)/\1/p" "$work/$1.log"
}
q=$(count qelm "$dir/qelm-startup-probe")
t=$(count text-window "$dir/qelm-text-window")
e=$(count empty-window "$dir/qelm-bare-window")
awk -v q="$q" -v t="$t" -v e="$e" 'BEGIN {
  printf "Instructions from start to the first window shown:\n"
  printf "  %-15s %8.1f M\n  %-15s %8.1f M\n  %-15s %8.1f M\n", "qelm", q / 1e6, "text window", t / 1e6, "empty window", e / 1e6
  printf "  ratio qelm / text window %.2f, qelm / empty window %.2f\n", q / t, q / e
}'
