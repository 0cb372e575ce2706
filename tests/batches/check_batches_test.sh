#!/usr/bin/env bash
# tools/check_batches.py on the small sources beside this script, through a compile_commands.json
# made here, with three targets: sources whose helpers share a name in namespaces named after
# their files pass; two sources that define the same private helper fail as one batch, both
# named; a source that uses a type its batch-mate includes fails alone, named, while its batch
# passes.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
here="$source_dir/tests/batches"
command -v clang++-14 >/dev/null || { echo "clang++-14 is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# entry TARGET SOURCE: the source compiled for the target, as CMake lists it.
entry() {
  printf '{"directory": "%s", "file": "%s/%s", "command": "c++ -std=c++20 -o CMakeFiles/%s.dir/%s.o -c %s/%s"}' \
    "$work" "$here" "$2" "$1" "$2" "$here" "$2"
}
database() { local IFS=,; printf '[%s]\n' "$*" >"$work/compile_commands.json"; }

fail() { echo "FAILED: $*"; exit 1; }
database "$(entry clean own_one.cpp)" "$(entry clean own_two.cpp)" "$(entry clean shows_widget.cpp)"
python3 "$source_dir/tools/check_batches.py" -p "$work" -j 2 || fail "the clean sources were refused"

database "$(entry clean own_one.cpp)" "$(entry clean own_two.cpp)" "$(entry clash clash_one.cpp)" \
  "$(entry clash clash_two.cpp)" "$(entry borrowed shows_widget.cpp)" "$(entry borrowed uses_widget.cpp)"
status=0
out="$(python3 "$source_dir/tools/check_batches.py" -p "$work" -j 2)" || status=$?
printf '%s\n' "$out"
[ "$status" -eq 1 ] || fail "the faults passed (exit $status)"
grep -q "^clash: its sources clash when batched together (2 sources as one file):" <<<"$out" ||
  fail "the clash was not found"
grep -q "clash_two.cpp:4:13: error: redefinition of 'yesNo'" <<<"$out" || fail "the clash's second source was not named"
grep -q "clash_one.cpp:4:13: note: previous definition is here" <<<"$out" || fail "the clash's first source was not named"
grep -q "^tests/batches/uses_widget.cpp: does not compile alone" <<<"$out" || fail "the missing include was not found"
grep -q "uses_widget.cpp:5:.*error: member access into incomplete type" <<<"$out" || fail "its use was not named"
grep -Eq "^(clean|borrowed):" <<<"$out" && fail "a batch without a clash was refused"
grep -q "^check_batches: 2 faults in 6 sources parsed alone and 3 targets parsed as one batch" <<<"$out" ||
  fail "the count is wrong"
echo "check_batches: finds the clash and the missing include, passes the rest"
