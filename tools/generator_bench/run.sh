#!/usr/bin/env bash
# Generate! benchmark: the time of one Generate! at every pause row under both logics, in the
# optimised strict tree tools/test.sh makes (build). Usage: tools/generator_bench/run.sh [RUNS]
# (default 1000 per row and logic).
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/packages.sh
bash tools/build_tree.sh build -DQELM_STRICT=ON -- qelm-generator-bench
exec build/tools/generator_bench/qelm-generator-bench "${1:-1000}"
