#!/usr/bin/env bash
# tools/check_format.sh on a scratch repository with the project's .clang-format: a file whose
# old lines are badly formatted passes while nobody touches them, a badly formatted new line
# fails, and --fix formats that line alone.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
command -v git-clang-format >/dev/null || { echo "git-clang-format is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp "$source_dir/tools/check_format.sh" "$work/tools/"
cp "$source_dir/.clang-format" "$work/"
cd "$work"
git init -q -b main .
git config user.email check@example.invalid
git config user.name check
printf 'int  old( int a ){return a;}\n' >old.cpp
git add . && git commit -qm old

fail() { echo "FAILED: $*"; exit 1; }
git checkout -qb topic
printf 'int  old( int a ){return a;}\nint good(int a) { return a; }\n' >old.cpp
git commit -qam "a formatted line"
bash tools/check_format.sh || fail "an untouched badly formatted line was refused"

printf 'int  old( int a ){return a;}\nint good(int a) { return a; }\nint  bad( int a ){return a;}\n' >old.cpp
if bash tools/check_format.sh >out.txt; then fail "a badly formatted new line passed"; fi
grep -q 'bad' out.txt || fail "the report does not show the new line"
bash tools/check_format.sh --warn >/dev/null || fail "--warn exited with an error"

bash tools/check_format.sh --fix >/dev/null
[ "$(sed -n 3p old.cpp)" = "int bad(int a) { return a; }" ] || fail "--fix left the new line: $(sed -n 3p old.cpp)"
[ "$(sed -n 1p old.cpp)" = "int  old( int a ){return a;}" ] || fail "--fix touched an old line"
bash tools/check_format.sh || fail "the fixed line was refused"
echo "check_format: all cases passed"
