#!/usr/bin/env bash
# tools/check_format.sh on a scratch repository with the project's .clang-format: a tree of
# formatted files passes, a hand-laid table between `clang-format off` and `on` passes, one
# badly formatted line in any tracked C++ file fails and is shown, and --fix formats it.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/src"
cp "$source_dir/tools/check_format.sh" "$work/tools/"
cp "$source_dir/.clang-format" "$work/"
cd "$work"
git init -q -b main .
git config user.email check@example.invalid
git config user.name check
fail() { echo "FAILED: $*"; exit 1; }

printf 'int good(int a) { return a; }\n' >src/good.cpp
printf '#pragma once\n\nint declared(int a);\n' >src/good.h
printf '// clang-format off\nconstexpr int kTable[] = {\n    1,   2,\n    30, 40,\n};\n// clang-format on\n' >src/table.inc
git add . && git commit -qm formatted
bash tools/check_format.sh >out.txt || fail "a formatted tree was refused: $(cat out.txt)"

printf 'int  stray( int a ){return a;}\n' >untracked.cpp
bash tools/check_format.sh >out.txt || fail "an untracked file was checked"
rm untracked.cpp

for file in src/good.cpp src/good.h src/table.inc; do
  git checkout -q -- .
  printf 'int  bad( int a ){return a;}\n' >>"$file"
  if bash tools/check_format.sh >out.txt; then fail "a badly formatted line in $file passed"; fi
  grep -q "^+int bad(int a) { return a; }" out.txt || fail "the report does not show the change in $file"
  grep -q "^  $file\$" out.txt || fail "the report does not name $file"
done

bash tools/check_format.sh --fix >/dev/null
[ "$(tail -n 1 src/table.inc)" = "int bad(int a) { return a; }" ] || fail "--fix left the line: $(tail -n 1 src/table.inc)"
grep -q '^    1,   2,$' src/table.inc || fail "--fix re-laid the table between clang-format off and on"
bash tools/check_format.sh >/dev/null || fail "the fixed tree was refused"
echo "check_format: all cases passed"
