#!/usr/bin/env bash
# Checks that no source file includes from a layer above its own. The layers, from the bottom:
#   toolkit <- rules <- character <- app <- window modules <- shell <- qt <- the program's main
# The window modules (settings, steps, sheet, random, levelup) form one layer and may use
# each other. Prints every upward include and exits 1 when there is one.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"
find . -type f \( -name '*.cpp' -o -name '*.h' \) | sed 's|^\./||' | sort | xargs awk '
BEGIN {
    split("toolkit rules character app settings steps sheet random levelup shell qt main.cpp", names, " ")
    split("0 1 2 3 4 4 4 4 4 5 6 7", ranks, " ")
    for (i in names) rank[names[i]] = ranks[i]
    status = 0
}
FNR == 1 {
    layer = FILENAME; sub(/\/.*/, "", layer)
    if (!(layer in rank)) { print FILENAME ": not in any layer"; status = 1 }
}
/^[ \t]*#[ \t]*include[ \t]*"/ {
    included = $0; sub(/^[^"]*"/, "", included); sub(/".*/, "", included)
    target = included; sub(/\/.*/, "", target)
    if (!(target in rank)) { print FILENAME ":" FNR ": includes \"" included "\", which is in no layer"; status = 1 }
    else if ((layer in rank) && rank[target] > rank[layer]) {
        print FILENAME ":" FNR ": includes \"" included "\" from a layer above its own"; status = 1
    }
}
END { exit status }' || exit 1
