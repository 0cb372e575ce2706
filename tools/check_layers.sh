#!/usr/bin/env bash
# Checks that no C++ file (source, header or included table) includes from a layer above its own. The layers, from the bottom:
#   common <- toolkit, files <- rules <- character <- app <- window modules <- shell <- qt <- the program's main
# The toolkit (the headless windows) and the files (reading and saving) stand side by side at the
# foot: each includes only common, never the other.
# The window modules (settings, steps, sheet, random, levelup, skill_language) form one layer
# and may use each other, but never both ways round, however far round; Generate! (random)
# uses none of the others: it builds a character from the rules and the character's state, and
# fills the records it shares with the steps (app/shared_records.h). Includes in quotes and
# in angle brackets are both checked; an angle-bracket include whose first folder is no layer
# is a system header. A file of the program that includes from tests/ (the test doubles in
# tests/support, say) is refused: that folder is in no layer. Prints every fault and exits 1 when there is one.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
cd "$src"
# Every C++ file, whatever its suffix: sources, headers and the tables and templates they include.
find . -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.cxx' -o -name '*.c' -o -name '*.h' -o -name '*.hh' \
    -o -name '*.hpp' -o -name '*.hxx' -o -name '*.inc' -o -name '*.inl' -o -name '*.ipp' -o -name '*.tpp' \) | sed 's|^\./||' | sort | xargs awk '
BEGIN {
    split("common toolkit files rules character app settings steps sheet random levelup skill_language shell qt main.cpp", names, " ")
    split("0 1 1 2 3 4 5 5 5 5 5 5 6 7 8", ranks, " ")
    for (i in names) rank[names[i]] = ranks[i]
    windowRank = rank["steps"]
    footRank = rank["toolkit"]
    # The window modules that include no other window module.
    alone["random"] = 1
    status = 0
}
FNR == 1 {
    layer = FILENAME; sub(/\/.*/, "", layer)
    if (!(layer in rank)) { print FILENAME ": not in any layer"; status = 1 }
}
/^[ \t]*#[ \t]*include[ \t]*["<]/ {
    included = $0; sub(/^[^"<]*["<]/, "", included)
    quoted = $0 ~ /include[ \t]*"/
    if (quoted) sub(/".*/, "", included); else sub(/>.*/, "", included)
    shown = quoted ? "\"" included "\"" : "<" included ">"
    target = included; sub(/\/.*/, "", target)
    if (!(target in rank)) {
        if (quoted) { print FILENAME ":" FNR ": includes " shown ", which is in no layer"; status = 1 }
        next
    }
    if (!(layer in rank)) next
    if (rank[target] > rank[layer]) {
        print FILENAME ":" FNR ": includes " shown " from a layer above its own"; status = 1
    } else if (target != layer && rank[target] == footRank && rank[layer] == footRank) {
        print FILENAME ":" FNR ": includes " shown " from " target "/, which stands beside " layer "/"; status = 1
    } else if (target != layer && rank[target] == windowRank && (layer in alone)) {
        print FILENAME ":" FNR ": includes " shown " from another window module, which " layer "/ never reads"; status = 1
    } else if (target != layer && rank[target] == windowRank && rank[layer] == windowRank && !((layer, target) in uses)) {
        uses[layer, target] = FILENAME ":" FNR
        reach[layer, target] = 1
        modules[layer] = 1; modules[target] = 1
    }
}
END {
    # Which window module reaches which, through any chain of includes.
    for (k in modules) for (i in modules) for (j in modules)
        if (((i, k) in reach) && ((k, j) in reach)) reach[i, j] = 1
    for (a in modules) for (b in modules)
        if (a < b && ((a, b) in reach) && ((b, a) in reach)) {
            print "window modules " a " and " b " include each other"
            status = 1
        }
    # The includes that close a circle, one file for each.
    for (u in uses) {
        split(u, pair, SUBSEP)
        if ((pair[2], pair[1]) in reach) print uses[u] ": " pair[1] " includes " pair[2] ", which includes it in turn"
    }
    exit status
}' || exit 1
