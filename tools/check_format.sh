#!/usr/bin/env bash
# Checks the C++ lines changed since BASE against the committed .clang-format; lines nobody
# changed are left as they are (the tree is not formatted wholesale). Prints the changes
# clang-format would make and exits 1 when there are any.
#
#   tools/check_format.sh [--fix|--warn] [BASE]
#
# BASE is, unless given, where the branch left main, or on main itself the last commit's
# parent; the lines compared are those of the working tree, so uncommitted changes count.
# --fix formats those lines in place; --warn prints what it would change but exits 0.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=check
case "${1:-}" in
  --fix | --warn) mode="${1#--}"; shift ;;
  -*) echo "usage: tools/check_format.sh [--fix|--warn] [BASE]" >&2; exit 2 ;;
esac
base="${1:-}"
if ! command -v clang-format-diff >/dev/null || ! command -v clang-format >/dev/null; then
  echo "check_format: clang-format and clang-format-diff are needed (Debian: clang-format)" >&2
  exit 2
fi
if [ -z "$base" ]; then
  if git rev-parse -q --verify main >/dev/null && [ "$(git rev-parse HEAD)" != "$(git rev-parse main)" ]; then
    base="$(git merge-base HEAD main)"
  elif git rev-parse -q --verify HEAD^ >/dev/null; then
    base=HEAD^
  else
    echo "check_format: no commit to compare with"; exit 0
  fi
fi
# The changed lines, with moved files followed, so that a moved file's old lines do not count.
changed_lines() { git diff -M -U0 --no-color "$base" -- '*.cpp' '*.h'; }
if [ "$mode" = fix ]; then
  changed_lines | clang-format-diff -p1 -sort-includes -i
  exit 0
fi
changes="$(changed_lines | clang-format-diff -p1 -sort-includes)"
case "$changes" in
  "")
    echo "check_format: the lines changed since $(git rev-parse --short "$base") are formatted"
    exit 0 ;;
esac
printf '%s\n' "$changes"
echo "check_format: the lines changed since $(git rev-parse --short "$base") differ from .clang-format (tools/check_format.sh --fix formats them)"
[ "$mode" = warn ] && exit 0
exit 1
