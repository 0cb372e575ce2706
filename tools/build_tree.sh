#!/usr/bin/env bash
# Configures a build tree and builds the targets named, holding the tree's lock the while: two
# cmake or ninja runs in one tree at once would break it, and the tools, the tests and the
# program may be started side by side (CI runs the tools in two lanes beside each other).
#
#   tools/build_tree.sh TREE [CMAKE_OPTION...] -- TARGET...
#
# The tree is configured with Ninja, RelWithDebInfo unless an option says otherwise, and the
# options given (a tree keeps the options it was configured with before, but those given again);
# the targets are built on every core. What ninja prints goes to the caller's output; cmake's
# own lines only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
tree="$1"
shift
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1"); shift; done
[ "${1:-}" = -- ] && shift
[ $# -gt 0 ] || { echo "usage: tools/build_tree.sh TREE [CMAKE_OPTION...] -- TARGET..." >&2; exit 2; }
# ccache, when installed, shares what it compiled between clones of the project.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
mkdir -p "$tree"
exec 9>"$tree/.qelm-build.lock"
flock 9
log=$(mktemp)
trap 'rm -f "$log"' EXIT
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >"$log" 2>&1 || { cat "$log"; exit 1; }
cmake --build "$tree" -j"$(nproc)" --target "$@"
