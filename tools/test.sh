#!/usr/bin/env bash
# Builds QELM with strict warnings as errors in build and under AddressSanitizer and UBSan in
# build-asan, the two side by side, and runs every test (the unit tests, the Qt tests and the
# scenario files) in each tree once it is built; last the tests under a window manager, with
# nothing else beside them.
#
#   tools/test.sh [--without-window-manager | --window-manager-only]
#
# CI runs the two parts as two stages, with work of its own beside the second (.ci/run):
# --without-window-manager builds and runs all but the tests under a window manager;
# --window-manager-only runs those in the trees as they are built.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/runtime_folder.sh
part="${1:-all}"
case "$part" in
  all | --without-window-manager | --window-manager-only) ;;
  *) echo "usage: tools/test.sh [--without-window-manager | --window-manager-only]" >&2; exit 2 ;;
esac

# What every test runs with: the offscreen platform (the tests under a window manager choose X
# themselves), and the sanitisers' options, which only the sanitised tree's programs read.
test_env=(QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 "LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
# The time limit of a test that sets none of its own (ctest has none then: this project keeps no
# DartConfiguration.tcl), so that a hung test is reported, not waited on until CI gives up.
# The slowest such test takes 17 s on a quiet machine (a shard of the sanitised unit tests); the
# tests with a limit of their own set it at ten times their time or more (tests/CMakeLists.txt).
test_limit=(--timeout 600)

# window_manager_tests: the tests that wait on a window manager framing the program's windows
# (label window_manager: the screen tests, in the strict tree only, and the window tests under
# openbox), with nothing else of the suite beside them. Each runs on a virtual X display of its
# own and nearly all its time waits on it, so they run side by side, each in a ctest of its own
# (in one ctest they are kept one at a time, so that a plain `ctest -j` never runs them beside
# the rest of the suite); each one's output is printed when it ends.
window_manager_tests() {
  local tree name log status failed=() logs
  logs=$(mktemp -d)
  declare -A test_of=()
  for tree in build build-asan; do
    while read -r name; do
      log="$logs/$tree.$name.log"
      env "${test_env[@]}" ctest --test-dir "$tree" "${test_limit[@]}" --output-on-failure -L window_manager -R "^${name//./\\.}\$" \
        >"$log" 2>&1 &
      test_of[$!]="$tree $name"
    done < <(ctest --test-dir "$tree" -N -L window_manager | sed -n 's/^ *Test *#[0-9]*: //p')
  done
  local entries=${#test_of[@]}
  start_ticker "under a window manager" "$entries"
  while [ ${#test_of[@]} -gt 0 ]; do
    status=0
    wait -n -p ended || status=$?
    [ -n "${test_of[$ended]:-}" ] || continue
    read -r tree name <<<"${test_of[$ended]}"
    unset "test_of[$ended]"
    echo "=== $tree: $name, under a window manager"
    sed -n '/^ *Start /,/% tests passed/p' "$logs/$tree.$name.log" | bash tools/ctest_lines.sh
    [ "$status" -eq 0 ] || failed+=("$tree: $name")
  done
  stop_ticker
  rm -rf "$logs"
  [ ${#failed[@]} -eq 0 ] || { printf 'FAILED under a window manager: %s\n' "${failed[@]}"; return 1; }
}
# ticking WHAT: every ten seconds, a line that says how far the long work has come, so that a
# slow machine shows as slow and a hang as figures that stand still: each build's last ninja
# counter, each suite's tests ended of all, under a window manager the ctests ended. Each line is
# due ten seconds after the one before was due, so the time a line takes to make does not add up.
ticking() {
  local start=${EPOCHREALTIME//[!0-9]/} ticks=0 line tree counter left
  while :; do
    ticks=$((ticks + 1))
    left=$((start + ticks * 10000000 - ${EPOCHREALTIME//[!0-9]/}))
    [ "$left" -le 0 ] || sleep "$((left / 1000000)).$(printf '%06d' $((left % 1000000)))"
    line=""
    if [ "$1" = "under a window manager" ]; then
      line="$(find "$logs" -name '*.log' -exec grep -l 'tests failed out of' {} + 2>/dev/null | wc -l) of $2 entries ended"
    else
      for tree in build build-asan; do
        counter=$(grep -o '^ *[0-9]*/[0-9]* Test ' "$tree/test.log" 2>/dev/null | tail -n 1 | tr -d ' ' || true)
        if [ -n "$counter" ]; then
          counter="${counter%Test} tests"
        else
          counter=$(grep -o '^\[[0-9]*/[0-9]*\]' "$tree/build.log" 2>/dev/null | tail -n 1 || true)
          counter="${counter:-configured}"
        fi
        line+="${line:+, }$tree $counter"
      done
    fi
    echo "... $1: $line ($((ticks * 10)) s)"
  done
}
# The ticker is a process group of its own, stopped with its sleep.
ticker=""
start_ticker() {
  local flags=$-
  set -m
  ticking "$@" &
  ticker=$!
  [[ $flags == *m* ]] || set +m
}
stop_ticker() {
  [ -z "$ticker" ] || kill -- "-$ticker" 2>/dev/null || true
  ticker=""
}
declare -A job_of=() # process group -> "build TREE" or "suite TREE"
stop_jobs() {
  stop_ticker
  for pid in "${!job_of[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
}
trap 'stop_jobs; remove_runtime_folder' EXIT
trap 'exit 130' INT TERM
if [ "$part" = --window-manager-only ]; then
  window_manager_tests
  exit 0
fi
# ccache, when installed, shares what it compiled between clones of the project.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
bash tools/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM_STRICT=ON
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM_SANITIZE=ON

# The two trees build side by side, each on half the cores, and each tree's suite starts as soon
# as the tree is built, on its tree's half: while one tree waits on its last long sources, the
# other, or its suite, keeps its cores busy. No more compilers or tests run than there are
# cores: on a virtual machine, processes crowding the cores cost each other much processor time
# (switching between them, and their page faults). Both trees on every core took 288 s and
# 2,120 s of processor time, on half each 250 s and 1,820 s. A build writes its tree's
# build.log, a suite its test.log; what a build says besides its progress is printed when it
# ends, a suite's whole output when it ends. When a build fails, the rest is stopped. Each
# build and each suite is a process group of its own, so that stopping it stops its compilers or
# its tests too; all of them stay in this session, so that what runs beside them at a lower
# priority (CI's clang-tidy) keeps to the cores they leave idle.
half=$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))
rm -f build/test.log build-asan/test.log
set -m
for tree in build build-asan; do
  cmake --build "$tree" -j"$half" >"$tree/build.log" 2>&1 &
  job_of[$!]="build $tree"
done
# run_suite TREE: every test of the tree but those under a window manager, on its half.
run_suite() {
  env "${test_env[@]}" ctest --test-dir "$1" "${test_limit[@]}" --output-on-failure -j"$half" -LE window_manager >"$1/test.log" 2>&1 &
  job_of[$!]="suite $1"
}
# What became of each part, told again at the end, where a newcomer looks first: a part that did
# not run says why.
declare -A outcome=([build]="did not run" [build-asan]="did not run")
summary() {
  echo
  echo "tools/test.sh: what ran"
  local tree
  for tree in build build-asan; do echo "  $tree: ${outcome[$tree]}"; done
  [ "$part" = --without-window-manager ] ||
    echo "  the tests under a window manager (ctest -L window_manager): ${outcome[window_manager]}"
}
outcome[window_manager]="did not run: a build failed"
start_ticker "building and testing"
while [ ${#job_of[@]} -gt 0 ]; do
  status=0
  wait -n -p ended || status=$?
  [ -n "${job_of[$ended]:-}" ] || continue
  read -r kind tree <<<"${job_of[$ended]}"
  unset "job_of[$ended]"
  if [ "$kind" = build ]; then
    grep -v '^\[[0-9]*/[0-9]*\] ' "$tree/build.log" || true
    if [ "$status" -ne 0 ]; then
      echo "$tree: the build FAILED (its whole output is in $tree/build.log)"
      outcome[$tree]="the build FAILED (see $tree/build.log); its suite did not run"
      for other in build build-asan; do
        [ "${outcome[$other]}" != "did not run" ] ||
          outcome[$other]="did not run: the build of $tree failed, and the rest was stopped"
      done
      summary
      exit 1
    fi
    echo "$tree: built"
    outcome[$tree]="built; its suite did not end"
    run_suite "$tree"
  else
    echo "=== $tree: the suite (each test's line as tools/ctest_lines.sh shows it; $tree/test.log holds ctest's own)"
    bash tools/ctest_lines.sh <"$tree/test.log"
    if [ "$status" -eq 0 ]; then
      outcome[$tree]="built, and its suite passed"
    else
      outcome[$tree]="built, and its suite FAILED (see $tree/test.log)"
    fi
  fi
done
stop_ticker
set +m
code=0
[[ "${outcome[build]} ${outcome[build-asan]}" != *FAILED* ]] || code=1
if [ "$part" != --without-window-manager ]; then
  # They run after a failed suite too, so that one run tells every failure.
  echo "=== the tests under a window manager"
  if window_manager_tests; then
    outcome[window_manager]="passed"
  else
    outcome[window_manager]="FAILED"
    code=1
  fi
fi
summary
exit "$code"
