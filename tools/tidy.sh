#!/usr/bin/env bash
# Runs the committed .clang-tidy's checks (clang-tidy-14) over the program's sources on every
# core, a few sources of a target at a time (tools/tidy_batches.py), prints each finding with its
# notes, and exits 1 when there is one (or when a file does not parse). The build's compile_commands.json does not serve: clang cannot read GCC's
# precompiled headers. So the sources are taken from build-tidy, a tree configured without
# them and without the unity build (each source alone); it is only configured, nothing in it is built.
#
#   tools/tidy.sh [-p BUILD] [FOLDER]
#
# FOLDER (src unless given) is the folder whose sources are checked. -p BUILD reads the
# compile_commands.json in BUILD as it stands instead of configuring build-tidy (the check's
# own test points it at a fixture that way).
set -euo pipefail
cd "$(dirname "$0")/.."
build=""
while getopts p: opt; do
  case "$opt" in
    p) build="$OPTARG" ;;
    *) echo "usage: tools/tidy.sh [-p BUILD] [FOLDER]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
folder="$(cd "${1:-src}" && pwd)"
for tool in clang-tidy-14 run-clang-tidy-14; do
  command -v "$tool" >/dev/null || { echo "tidy: $tool is needed (Debian: clang-tidy)" >&2; exit 2; }
done
if [ -z "$build" ]; then
  build=build-tidy
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
    -DQELM_UNITY=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
fi
start=$SECONDS
status=0
# The folder's sources (not the tests' or the tools' that the same database lists), a few of a
# target at a time, each batch one file (tools/tidy_batches.py): the headers a source includes
# are read and checked once a batch instead of once a source. The batches lie in the clone
# (in a folder git ignores), where clang-tidy finds the committed .clang-tidy above them.
# Stopped (Ctrl+C, or SIGTERM as CI's stop sends it to every program of the run, also to each
# one that starts while it stops), the script still removes them: the removal ignores those
# signals, and so does the `rm` it starts, which CI's stop would otherwise end halfway.
batches=$(mktemp -d "$PWD/build-tidy-batches.XXXXXX")
trap 'trap "" INT TERM HUP; rm -rf "$batches"' EXIT
python3 tools/tidy_batches.py -p "$build" -o "$batches" "$folder"
# Transparent huge pages for clang-tidy's memory, as tools/check_batches.py asks for its parses
# (why is said there): here 320-360 s of processor time without, about 300 s with.
export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1"
# run-clang-tidy colours the output whatever it goes to; the colours are taken out.
out="$(run-clang-tidy-14 -clang-tidy-binary "$(command -v clang-tidy-14)" -p "$batches" -j "$(nproc)" -quiet 2>&1 |
  sed 's/\x1b\[[0-9;]*m//g'; exit "${PIPESTATUS[0]}")" || status=$?
# A finding's line (a warning, or an error where a file did not parse) and the notes under it
# are kept; the command lines and the count of warnings each file generated are not.
printf '%s\n' "$out" | grep -Ev '^([^ ]*clang-tidy-14 |[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$)' || true
findings="$(printf '%s\n' "$out" | grep -Ec '^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' || true)"
echo "tidy: $findings findings in ${folder#"$PWD"/} ($((SECONDS - start)) s)"
[ "$findings" -eq 0 ] && [ "$status" -eq 0 ] || exit 1
