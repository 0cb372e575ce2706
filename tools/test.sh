#!/usr/bin/env bash
# Builds QELM with strict warnings as errors and runs every test (the unit tests, the Qt
# tests and the scenario files), then builds and runs them all once more under
# AddressSanitizer and UBSan, in build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, when installed, shares what it compiled between clones of the project.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
bash tools/packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM_STRICT=ON
cmake --build build -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQELM_SANITIZE=ON
cmake --build build-asan -j"$(nproc)"
ASAN_OPTIONS="detect_leaks=1" LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
