#!/usr/bin/env bash
# .ci/run on a scratch tree whose tools are stand-ins: a stage that fails fails the run, but
# every other stage still runs to its end and the closing table shows each one's result, and
# what the stages leave in their temporary folder is gone when the run ends.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/.ci" "$work/tree/tools" "$work/tmp"
cp "$source_dir/.ci/run" "$work/tree/.ci/"
cd "$work/tree"
fail() { echo "FAILED: $*"; exit 1; }

# Every tool the run calls leaves a folder in its temporary folder and passes, but the guide's
# check and the test stage, which fail. (The check of the batches is a Python script.)
for tool in packages check_format check_docs tidy test fuzz monkey check_tools; do
  printf '#!/usr/bin/env bash\nmktemp -d >/dev/null\necho "%s ran: $*"\n' "$tool" >"tools/$tool.sh"
done
printf 'import tempfile\ntempfile.mkdtemp()\nprint("check_batches ran")\n' >tools/check_batches.py
echo 'exit 3' >>tools/check_docs.sh
echo '[ "$1" != --without-window-manager ] || exit 4' >>tools/test.sh

code=0
TMPDIR="$work/tmp" bash .ci/run >out.txt 2>&1 || code=$?
[ "$code" -ne 0 ] || fail "two stages failed, yet the run passed: $(cat out.txt)"
for stage in packages format tidy batches fuzz monkey twin tools window_manager; do
  grep -Eq "^$stage +[0-9]+ s +[0-9?]+ s +passed$" out.txt || fail "stage $stage not shown as passed: $(cat out.txt)"
done
grep -Eq "^docs .* FAILED \(exit code 3\)$" out.txt || fail "the guide's check not shown as failed: $(cat out.txt)"
grep -Eq "^test .* FAILED \(exit code 4\)$" out.txt || fail "the test stage not shown as failed: $(cat out.txt)"
grep -qxF "2 stage(s) FAILED" out.txt || fail "the run does not count its failed stages: $(cat out.txt)"
grep -qF "monkey ran: --twin" out.txt || fail "the twin run never ran: $(cat out.txt)"
[ -z "$(ls -A "$work/tmp")" ] || fail "the run left behind: $(ls -A "$work/tmp")"
echo "a failed stage fails the run, every stage runs and is shown, and nothing is left behind"
