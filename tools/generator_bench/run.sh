#!/usr/bin/env bash
# Generate! benchmark: the time of one Generate! at every pause row under both logics, in a
# Release build. Usage: tools/generator_bench/run.sh [RUNS]   (default 1000 per row and logic).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/packages.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j4 --target qelm-generator-bench
exec build-release/tools/generator_bench/qelm-generator-bench "${1:-1000}"
