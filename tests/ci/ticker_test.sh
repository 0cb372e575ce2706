#!/usr/bin/env bash
# tools/test.sh's ticker, alone on a fixture of two trees: each line names each tree's last ninja
# counter or its tests ended, and a line comes every ten seconds even where making one is slow
# (here a grep that takes a second, called three times a line): were each line's wait counted
# from the one before, the lines would drift to thirteen seconds apart.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'kill -- -$ticker 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }

ticking=$(sed -n '/^ticking() {/,/^}/p' "$source_dir/tools/test.sh")
[ -n "$ticking" ] || fail "tools/test.sh has no ticking function"
mkdir -p "$work/tree/build" "$work/tree/build-asan" "$work/bin"
printf '[1/86] Building a\n[7/86] Building b\n' >"$work/tree/build/build.log"
printf '  2/178 Test   #2: a ....   Passed    0.10 sec\n  3/178 Test   #3: b\n' >"$work/tree/build-asan/test.log"
printf '#!/bin/bash\nsleep 1\nexec /usr/bin/grep "$@"\n' >"$work/bin/grep"
chmod +x "$work/bin/grep"

cd "$work/tree"
set -m
PATH="$work/bin:$PATH" bash -c "$ticking"'
  ticking "building and testing"' | while IFS= read -r line; do
  printf '%s %s\n' "${EPOCHREALTIME//[!0-9]/}" "$line"
done >"$work/lines" &
ticker=$!
set +m
started=${EPOCHREALTIME//[!0-9]/}
sleep 36
kill -- "-$ticker" 2>/dev/null || true
wait "$ticker" 2>/dev/null || true

[ "$(wc -l <"$work/lines")" -ge 3 ] || fail "fewer than three lines in 36 s: $(cat "$work/lines")"
grep -q ' \.\.\. building and testing: build \[7/86\], build-asan 3/178 tests (10 s)$' "$work/lines" ||
  fail "a line does not say how far each tree has come: $(cat "$work/lines")"
last=$started
while read -r at _; do
  gap=$(((at - last) / 1000))
  # The first line is made after its wait too; every later one is due ten seconds after.
  [ "$last" = "$started" ] && bound=14500 || bound=10500
  [ "$gap" -le "$bound" ] || fail "a line came $gap ms after the one before: $(cat "$work/lines")"
  last=$at
done <"$work/lines"
echo "the ticker says how far each tree has come, every ten seconds"
