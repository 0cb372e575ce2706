#!/usr/bin/env bash
# Builds QELM with strict warnings as errors in build and under AddressSanitizer and UBSan in
# build-asan, then runs every test (the unit tests, the Qt tests and the scenario files) in
# each tree, the two trees side by side, and last the tests under a window manager, alone.
#
#   tools/test.sh [--without-window-manager | --window-manager-only]
#
# CI runs the two parts as two stages, with work of its own beside the second (.ci/run):
# --without-window-manager builds and runs all but the tests under a window manager;
# --window-manager-only runs those alone in the trees as they are built.
set -euo pipefail
cd "$(dirname "$0")/.."
part="${1:-all}"
case "$part" in
  all | --without-window-manager | --window-manager-only) ;;
  *) echo "usage: tools/test.sh [--without-window-manager | --window-manager-only]" >&2; exit 2 ;;
esac

# window_manager_tests: the tests that wait on a window manager framing the program's windows
# (label window_manager: the screen tests, in the strict tree only, and the window tests under
# openbox), one at a time and alone.
window_manager_tests() {
  for tree in build build-asan; do
    echo "=== $tree: the tests under a window manager"
    ASAN_OPTIONS="detect_leaks=1" LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
      QT_QPA_PLATFORM=offscreen ctest --test-dir "$tree" --output-on-failure -L window_manager
  done
}
if [ "$part" = --window-manager-only ]; then
  window_manager_tests
  exit 0
fi
# ccache, when installed, shares what it compiled between clones of the project.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
bash tools/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM_STRICT=ON
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM_SANITIZE=ON

# The two trees build side by side, each on every core: while one waits on its last long
# sources, the other keeps the cores busy. Each build writes its tree's build.log; what it says
# besides its progress is printed when it ends, and when one fails the other is stopped. Each
# build is a process group of its own, so that stopping it stops its compilers too.
declare -A tree_of=()
declare -A suite_of=()
stop_builds() {
  for pid in "${!tree_of[@]}" "${!suite_of[@]}"; do kill -- "-$pid" 2>/dev/null || true; done
}
trap stop_builds EXIT
trap 'exit 130' INT TERM
for tree in build build-asan; do
  setsid cmake --build "$tree" -j"$(nproc)" >"$tree/build.log" 2>&1 &
  tree_of[$!]=$tree
done
while [ ${#tree_of[@]} -gt 0 ]; do
  status=0
  wait -n -p ended || status=$?
  tree="${tree_of[$ended]}"
  unset "tree_of[$ended]"
  grep -v '^\[[0-9]*/[0-9]*\] ' "$tree/build.log" || true
  if [ "$status" -ne 0 ]; then
    echo "$tree: the build FAILED (its whole output is in $tree/build.log)"
    exit 1
  fi
  echo "$tree: built"
done

# The two trees' suites run side by side, each on every core, their output in the tree's
# test.log, printed when the suite ends; the tests under a window manager wait for them.
# Each suite is a process group of its own, stopped with its tests when the script is
# interrupted.
set -m
for tree in build build-asan; do
  (
    export QT_QPA_PLATFORM=offscreen
    if [ "$tree" = build-asan ]; then
      export ASAN_OPTIONS="detect_leaks=1" LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    fi
    exec ctest --test-dir "$tree" --output-on-failure -j"$(nproc)" -LE window_manager
  ) >"$tree/test.log" 2>&1 &
  suite_of[$!]=$tree
done
set +m
failed=()
while [ ${#suite_of[@]} -gt 0 ]; do
  status=0
  wait -n -p ended || status=$?
  tree="${suite_of[$ended]}"
  unset "suite_of[$ended]"
  echo "=== $tree: the suite"
  cat "$tree/test.log"
  [ "$status" -eq 0 ] || failed+=("$tree")
done
[ ${#failed[@]} -eq 0 ] || { echo "the suite FAILED in: ${failed[*]}"; exit 1; }
[ "$part" = --without-window-manager ] || window_manager_tests
