#!/usr/bin/env bash
# Checks every C++ file git tracks against the committed .clang-format. Prints the changes
# clang-format would make, file by file, and exits 1 when there are any.
#
#   tools/check_format.sh [--fix]
#
# --fix formats the files in place. Hand-laid tables keep their layout between
# `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=check
case "${1:-}" in
  --fix) mode=fix; shift ;;
  "") ;;
  *) echo "usage: tools/check_format.sh [--fix]" >&2; exit 2 ;;
esac
if ! command -v clang-format >/dev/null; then
  echo "check_format: clang-format is needed (Debian: clang-format)" >&2
  exit 2
fi
mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.cc' '*.cxx' '*.h' '*.hh' '*.hpp' '*.hxx' '*.inc' '*.ipp' '*.tpp')
if [ ${#files[@]} -eq 0 ]; then
  echo "check_format: no C++ files"
  exit 0
fi
if [ "$mode" = fix ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 32 -P "$(nproc)" clang-format -i
  echo "check_format: ${#files[@]} files formatted"
  exit 0
fi
# Files that differ, found in parallel, many files to one clang-format (its start-up costs more
# than formatting most files); then what would change in each.
mapfile -t bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror 2>&1 |
  sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
for file in "${bad[@]}"; do
  clang-format "$file" | diff -u --label "$file" --label "$file (formatted)" "$file" - || true
done
if [ ${#bad[@]} -eq 0 ]; then
  echo "check_format: all ${#files[@]} C++ files are formatted"
  exit 0
fi
echo "check_format: ${#bad[@]} of ${#files[@]} C++ files differ from .clang-format (tools/check_format.sh --fix formats them):"
printf '  %s\n' "${bad[@]}"
exit 1
