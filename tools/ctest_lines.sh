#!/usr/bin/env bash
# Filters ctest's output for a terminal of 120 columns: each test's result line becomes its
# count, its result and time, then its name ("  92/1229  Passed    0.37 s  FilesTest.Every..."),
# instead of the name padded with dots to the longest name of the suite, which wraps the result
# away from the name; the "Start" lines of a parallel run are left out (the suite's log keeps
# both). Every other line is passed on as it is. The test `suite.test_lines_fit_a_terminal`
# holds every test's line to 120 columns.
#
#   ctest ... | tools/ctest_lines.sh
set -euo pipefail
result='^ *([0-9]+/[0-9]+) +Test +#[0-9]+: ([^ *]+) ?\.* *(\*\*\*)?(.*[^ ]) +([0-9.]+) sec$'
start='^ *Start +[0-9]+: '
while IFS= read -r line || [ -n "$line" ]; do
  if [[ $line =~ $result ]]; then
    printf '%9s  %-7s %6s s  %s\n' "${BASH_REMATCH[1]}" "${BASH_REMATCH[4]}" "${BASH_REMATCH[5]}" "${BASH_REMATCH[2]}"
  elif ! [[ $line =~ $start ]]; then
    printf '%s\n' "$line"
  fi
done
