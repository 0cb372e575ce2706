#!/usr/bin/env bash
# Runs the fuzz targets (libFuzzer, under AddressSanitizer and UBSan), each for a given time
# or number of inputs; builds them first in build-fuzz with clang.
#
#   tools/fuzz.sh [-t SECONDS] [-n INPUTS] [-j JOBS] [TARGET...]
#
# TARGET is number, restrictions, password or file_name; all four when none is named. The
# targets run side by side, each for SECONDS (60 unless given) or, with -n, for INPUTS
# inputs, in JOBS processes (1 unless given). New inputs collect in build-fuzz/corpus/TARGET
# (seeded from tests/fuzz/corpus/TARGET); an input that breaks a target is written to
# build-fuzz/findings/. The exit code is 1 when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
seconds=60 inputs=0 jobs=1
while getopts "t:n:j:" option; do
  case "$option" in
    t) seconds="$OPTARG" ;;
    n) inputs="$OPTARG" ;;
    j) jobs="$OPTARG" ;;
    *) echo "usage: tools/fuzz.sh [-t SECONDS] [-n INPUTS] [-j JOBS] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(number restrictions password file_name)

bash tools/packages.sh
CC=clang CXX=clang++ bash tools/build_tree.sh build-fuzz -DQELM_FUZZ=ON -- $(printf 'qelm-fuzz-%s ' "${targets[@]}")

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
mkdir -p build-fuzz/findings

# The longest input worth trying: a control's text or a name, or a settings file with lines
# beyond the line cap.
max_len() {
  case "$1" in
    number) echo 256 ;;
    file_name) echo 512 ;;
    *) echo 3000 ;;
  esac
}

fuzz() {
  local target="$1" work="$root/build-fuzz/run-$target"
  rm -rf "$work"
  mkdir -p "$work" "$root/build-fuzz/corpus/$target"
  local limit=(-max_total_time="$seconds")
  [ "$inputs" -eq 0 ] || limit=(-runs="$(((inputs + jobs - 1) / jobs))")
  local parallel=()
  [ "$jobs" -eq 1 ] || parallel=(-jobs="$jobs" -workers="$jobs")
  # Each job of a parallel run writes its own fuzz-N.log in the folder it runs in.
  (cd "$work" && "$root/build-fuzz/tests/fuzz/qelm-fuzz-$target" "${limit[@]}" "${parallel[@]}" -timeout=30 \
     -rss_limit_mb=2048 -max_len="$(max_len "$target")" -print_final_stats=1 \
     -artifact_prefix="$root/build-fuzz/findings/$target-" \
     "$root/build-fuzz/corpus/$target" "$root/tests/fuzz/corpus/$target" >"$work/fuzz.log" 2>&1)
}

pids=()
for target in "${targets[@]}"; do
  fuzz "$target" &
  pids+=($!)
done
status=0
for k in "${!targets[@]}"; do
  target="${targets[$k]}"
  if ! wait "${pids[$k]}"; then
    echo "$target: FOUND SOMETHING, see build-fuzz/run-$target/ and build-fuzz/findings/"
    status=1
  fi
  # A parallel run's own log repeats its jobs' lines: count the jobs' logs alone then.
  logs=("build-fuzz/run-$target"/fuzz-*.log)
  [ -e "${logs[0]}" ] || logs=("build-fuzz/run-$target/fuzz.log")
  cat "${logs[@]}" | grep -h "stat::number_of_executed_units" \
    | awk -v t="$target" '{n += $2} END {print t ": " n " inputs run"}'
done
exit $status
