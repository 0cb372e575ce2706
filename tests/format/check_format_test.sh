#!/usr/bin/env bash
# tools/check_format.sh on a scratch repository with the project's .clang-format: a file whose
# old lines are badly formatted passes while nobody touches them, also once it is moved, a
# badly formatted new line fails, and --fix formats that line alone.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
command -v clang-format-diff >/dev/null || { echo "clang-format-diff is not installed"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"
cp "$source_dir/tools/check_format.sh" "$work/tools/"
cp "$source_dir/.clang-format" "$work/"
cd "$work"
git init -q -b main .
git config user.email check@example.invalid
git config user.name check
old='int  old( int a ){return a;}\nint  older( int a ){return a;}\nint  oldest( int a ){return a;}\n'
printf "$old" >old.cpp
git add . && git commit -qm old

fail() { echo "FAILED: $*"; exit 1; }
git checkout -qb topic
printf "${old}int good(int a) { return a; }\n" >old.cpp
git commit -qam "a formatted line"
bash tools/check_format.sh || fail "an untouched badly formatted line was refused"
git mv old.cpp moved.cpp && git commit -qm moved
bash tools/check_format.sh || fail "the old lines of a moved file were refused"
git mv moved.cpp old.cpp && git commit -qm "moved back"

printf "${old}int good(int a) { return a; }\nint  bad( int a ){return a;}\n" >old.cpp
if bash tools/check_format.sh >out.txt; then fail "a badly formatted new line passed"; fi
grep -q 'bad' out.txt || fail "the report does not show the new line"
bash tools/check_format.sh --warn >/dev/null || fail "--warn exited with an error"

bash tools/check_format.sh --fix >/dev/null
[ "$(sed -n 5p old.cpp)" = "int bad(int a) { return a; }" ] || fail "--fix left the new line: $(sed -n 5p old.cpp)"
[ "$(sed -n 1p old.cpp)" = "int  old( int a ){return a;}" ] || fail "--fix touched an old line"
bash tools/check_format.sh || fail "the fixed line was refused"
echo "check_format: all cases passed"
