#!/usr/bin/env bash
# tools/tidy.sh with the project's .clang-tidy on two small sources, through a
# compile_commands.json made here: a clean one passes, and one with a stray semicolon after an
# `if` fails, naming the check that found it. Stopped while clang-tidy runs, as CI's stop does
# it (SIGTERM to its process group), it leaves no folder of batches in the clone.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
command -v run-clang-tidy-14 >/dev/null || { echo "run-clang-tidy-14 is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
entry() { printf '{"directory": "%s", "file": "%s", "command": "clang++ -std=c++20 -c %s"}' "$source_dir" "$1" "$1"; }
clean="$source_dir/tests/tidy/clean/clean.cpp" fault="$source_dir/tests/tidy/fault/fault.cpp"
printf '[%s, %s]\n' "$(entry "$clean")" "$(entry "$fault")" >"$work/compile_commands.json"

fail() { echo "FAILED: $*"; exit 1; }
bash "$source_dir/tools/tidy.sh" -p "$work" "$source_dir/tests/tidy/clean" || fail "a clean source was refused"
status=0
out="$(bash "$source_dir/tools/tidy.sh" -p "$work" "$source_dir/tests/tidy/fault")" || status=$?
printf '%s\n' "$out"
[ "$status" -eq 1 ] || fail "a source with a fault passed (exit $status)"
grep -q "fault.cpp:5:19: warning: .*\[bugprone-suspicious-semicolon\]" <<<"$out" || fail "the fault was not reported"
grep -q "clean.cpp" <<<"$out" && fail "the other folder's source was checked too"

# Stopped: a stand-in run-clang-tidy-14 notes the folder of batches it was given and waits. CI's
# stop sends SIGTERM to the process group, then to each process of the run that starts while
# it stops: here every tenth of a second, to a stand-in `rm` that takes a second to start.
mkdir "$work/bin"
printf '#!/bin/sh\n' >"$work/bin/clang-tidy-14"
printf '#!/usr/bin/env bash\nwhile [ "$1" != -p ]; do shift; done\necho "$2" >"%s/batches"\nsleep 600\n' "$work" \
  >"$work/bin/run-clang-tidy-14"
printf '#!/usr/bin/env bash\nsleep 1\nexec /bin/rm "$@"\n' >"$work/bin/rm"
chmod +x "$work/bin/clang-tidy-14" "$work/bin/run-clang-tidy-14" "$work/bin/rm"
PATH="$work/bin:$PATH" setsid bash "$source_dir/tools/tidy.sh" -p "$work" "$source_dir/tests/tidy/clean" >/dev/null 2>&1 &
tidy=$!
tries=0
until [ -s "$work/batches" ]; do
  sleep 0.1
  tries=$((tries + 1))
  [ $tries -lt 600 ] || { kill -KILL -- "-$tidy"; fail "the stand-in clang-tidy never started"; }
done
batches=$(cat "$work/batches")
[ -d "$batches" ] || fail "the batches are not where clang-tidy was told: $batches"
tries=0
while kill -TERM -- "-$tidy" 2>/dev/null; do
  sleep 0.1
  tries=$((tries + 1))
  [ $tries -lt 600 ] || { kill -KILL -- "-$tidy"; fail "tidy.sh went on after SIGTERM"; }
done
[ ! -e "$batches" ] || fail "stopped, tidy.sh left its batches: $batches"
echo "tidy: refuses the fault and passes the clean source; stopped, it leaves no batches"
