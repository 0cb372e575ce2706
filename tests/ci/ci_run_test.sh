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

# Stopped (Ctrl+C: SIGINT to the run's whole process group, as a terminal sends it) while the
# tests under a window manager run and tidy runs beside them, each with a program in a session
# of its own: the run stops at once, shows both stages stopped, starts no stage that was still
# to come (the check of the batches, which waits for tidy), leaves no program of its own running
# and ends non-zero.
mkdir -p "$work/stopped/.ci" "$work/stopped/tools" "$work/stopped/tmp"
cp "$source_dir/.ci/run" "$work/stopped/.ci/"
cd "$work/stopped"
for tool in packages check_format check_docs fuzz monkey check_tools; do
  printf '#!/usr/bin/env bash\necho "%s ran: $*"\n' "$tool" >"tools/$tool.sh"
done
printf 'open("batches.ran", "w").close()\n' >tools/check_batches.py
# The test stage ends at once; the tests under a window manager and tidy go on until stopped.
printf '#!/usr/bin/env bash\necho "test ran: $*"\n[ "$1" = --window-manager-only ] || exit 0\n' >tools/test.sh
printf '#!/usr/bin/env bash\n' >tools/tidy.sh
for tool in tidy test; do
  printf 'setsid sleep 600 &\ntouch "%s.started"\nsleep 600\n' "$tool" >>"tools/$tool.sh"
done
# The test's own mark, which every program of the run inherits, tells what is left running.
export QELM_CI_STOP_TEST="$work/stopped"
left_running() (
  mark="QELM_CI_STOP_TEST=$QELM_CI_STOP_TEST"
  unset QELM_CI_STOP_TEST
  grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
)
TMPDIR="$work/stopped/tmp" setsid env --default-signal=INT bash .ci/run >out.txt 2>&1 &
run=$!
tries=0
# The fuzz stand-in's stage has ended once the run wrote its processor time (its .cpu file).
until [ -e test.started ] && [ -e tidy.started ] && compgen -G "$work/stopped/tmp/*/fuzz.cpu" >/dev/null; do
  sleep 0.1
  tries=$((tries + 1))
  [ $tries -lt 1200 ] || { kill -KILL -- "-$run"; fail "the stand-in stages never started: $(cat out.txt)"; }
done
kill -INT -- "-$run"
# A bound on a hang only: the run waits for nothing once stopped.
code=0
timeout 120 tail --pid="$run" -f /dev/null || fail "the run went on after Ctrl+C: $(cat out.txt)"
wait "$run" || code=$?
[ "$code" -eq 130 ] || fail "the stopped run ended with $code, not 130: $(cat out.txt)"
grep -Eq "^window_manager .* STOPPED \(SIGINT\)$" out.txt ||
  fail "the tests under a window manager not shown as stopped: $(cat out.txt)"
grep -Eq "^tidy .* STOPPED \(SIGINT\)$" out.txt || fail "tidy not shown as stopped: $(cat out.txt)"
grep -Eq "^batches .* STOPPED \(SIGINT\) before it started$" out.txt ||
  fail "the check of the batches not shown as never started: $(cat out.txt)"
grep -Eq "^fuzz .* passed$" out.txt || fail "a stage that had ended not shown as it ended: $(cat out.txt)"
grep -qF "the run was STOPPED by SIGINT" out.txt || fail "the table does not say the run was stopped: $(cat out.txt)"
left=$(left_running)
[ -z "$left" ] || { ps -o pid,pgid,sid,args -p "$left"; kill -KILL $left; fail "the stopped run left programs running"; }
# Nothing of the run is left to start it later.
[ ! -e batches.ran ] || fail "a stage started after Ctrl+C: $(cat out.txt)"
[ -z "$(ls -A "$work/stopped/tmp")" ] || fail "the stopped run left behind: $(ls -A "$work/stopped/tmp")"
echo "Ctrl+C stops the whole run at once, shows the stopped stages and runs no other"
