#!/usr/bin/env bash
# tools/tidy.sh with the project's .clang-tidy on two small sources, through a
# compile_commands.json made here: a clean one passes, and one with a stray semicolon after an
# `if` fails, naming the check that found it.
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
echo "tidy: refuses the fault and passes the clean source"
