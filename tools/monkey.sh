#!/usr/bin/env bash
# Random user actions against the program, a share of the runs through the Qt front end on
# the offscreen platform, under AddressSanitizer and UBSan: builds qelm-monkey in build-asan,
# then runs it with the options given (see tools/monkey/main.cpp):
#
#   tools/monkey.sh [--seed S] [--runs N] [--actions N] [--timeout SECONDS] [--jobs J] [--out DIR] [--keep] [--qt PERCENT]
#                   [--twin] [--every-window] [--until-found] [--plan P]
#
# Findings are replayable scenario files in DIR/findings (monkey-out/findings unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh
bash tools/build_tree.sh build-asan -DQELM_SANITIZE=ON -- qelm-monkey
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec ./build-asan/tools/monkey/qelm-monkey "$@"
