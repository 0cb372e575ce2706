#!/usr/bin/env bash
# Every test of a tree, as tools/test.sh prints its result (tools/ctest_lines.sh), fits a
# terminal of 120 columns: its line is made here for each test's name, with the widest count,
# result and time a suite shows, and a name too long for it fails, named.
#
#   tests/ci/test_lines_test.sh BUILD_TREE
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
names=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "FAILED: ctest lists no test in $1"; exit 1; }
long=$(while IFS= read -r name; do
  printf '9999/9999 Test #9999: %s ....   Passed  999.99 sec\n' "$name"
done <<<"$names" | bash "$source_dir/tools/ctest_lines.sh" | awk 'length > 120')
if [ -n "$long" ]; then
  echo "FAILED: these tests' lines are longer than 120 columns; give them shorter names:"
  printf '%s\n' "$long"
  exit 1
fi
echo "the line of each of the $(wc -l <<<"$names") tests fits 120 columns"
