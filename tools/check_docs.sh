#!/usr/bin/env bash
# Checks the contributor's guide and the pages around it:
# - docs/DEVELOPING.md is at most 250 lines (the rest of the guide lives in pages of its own);
# - every relative link of README.md, docs/*.md and each README.md under tools/ and tests/
#   names a file or folder that exists, and a link to a heading (`page.md#heading`, `#heading`)
#   names a heading that page has;
# - every one of those pages but README.md is linked from docs/DEVELOPING.md.
# Links in code (indented blocks, fenced blocks and `code spans`) are no links. Prints every
# fault and exits 1 when there is one.
# Usage: tools/check_docs.sh [ROOT]   (the clone unless given)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
guide=docs/DEVELOPING.md
limit=250
status=0

pages=(README.md)
while IFS= read -r page; do pages+=("$page"); done < <(
  { find docs -maxdepth 1 -name '*.md'; find tools tests -name README.md; } 2>/dev/null | sort)

if [ ! -f "$guide" ]; then
  echo "$guide: missing"
  exit 1
fi
lines=$(wc -l <"$guide")
if [ "$lines" -gt "$limit" ]; then
  echo "$guide: $lines lines, more than $limit; move a topic to a page of its own and link it"
  status=1
fi

# links PAGE: "LINE<TAB>TARGET" for each inline link or picture of PAGE outside code.
links() {
  awk '
    /^[ \t]*(```|~~~)/ { fenced = !fenced; next }
    fenced || /^(    |\t)/ { next }
    {
      line = $0
      gsub(/`[^`]*`/, "", line)
      while (match(line, /\]\([^)[:space:]]+/)) {
        print FNR "\t" substr(line, RSTART + 2, RLENGTH - 2)
        line = substr(line, RSTART + RLENGTH)
      }
    }' "$1"
}

# anchors PAGE: the anchor of each heading of PAGE, as the hosting site makes it: lower case,
# punctuation but hyphens and underscores dropped, each blank a hyphen.
anchors() {
  awk '/^[ \t]*(```|~~~)/ { fenced = !fenced; next } !fenced && /^#+ / { sub(/^#+ +/, ""); print }' "$1" |
    tr '[:upper:]' '[:lower:]' | sed -e 's/[^[:alnum:] _-]//g' -e 's/ /-/g'
}

linked_from_guide=()
for page in "${pages[@]}"; do
  [ -f "$page" ] || continue
  folder=$(dirname "$page")
  while IFS=$'\t' read -r line target; do
    case "$target" in
      *://* | mailto:*) continue ;;
    esac
    path=${target%%#*}
    anchor=
    [[ "$target" == *"#"* ]] && anchor=${target#*#}
    file=$page
    if [ -n "$path" ]; then
      file=$(realpath -m --relative-to=. "$folder/$path")
      if [ ! -e "$file" ]; then
        echo "$page:$line: links to $target, and $file does not exist"
        status=1
        continue
      fi
    fi
    if [ -n "$anchor" ] && [[ "$file" == *.md ]] && ! anchors "$file" | grep -qxF -- "$anchor"; then
      echo "$page:$line: links to $target, and $file has no heading #$anchor"
      status=1
    fi
    [ "$page" = "$guide" ] && linked_from_guide+=("$file")
  done < <(links "$page")
done

for page in "${pages[@]}"; do
  [ "$page" = README.md ] || [ "$page" = "$guide" ] && continue
  if [[ " ${linked_from_guide[*]} " != *" $page "* ]]; then
    echo "$page: not linked from $guide"
    status=1
  fi
done

[ "$status" -eq 0 ] && echo "docs: $guide has $lines lines; the links of ${#pages[@]} pages lead somewhere"
exit "$status"
