#!/usr/bin/env bash
# .ci/run on a scratch tree whose tools are stand-ins: a stage that fails fails the run, but
# every other stage still runs to its end and the closing table shows each one's result, and
# what the stages leave in their temporary folder is gone when the run ends; then the run
# stopped at several moments (below).
#
#   tests/ci/ci_run_test.sh [--widened]
#
# --widened plays one stop only, with the moment at which the run's shell takes an ended
# stage's status from the kernel made long (strace holds each of its wait4 calls 0.3 s on its
# way back), so that Ctrl+C lands there every time, not once in many runs on a busy machine.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
mode="${1:-}"
if [ "$mode" = --widened ] && ! command -v strace >/dev/null; then
  echo "skipped: needs strace (Debian: strace)"
  exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
if [ "$mode" != --widened ]; then
mkdir -p "$work/tree/.ci" "$work/tree/tools" "$work/tmp"
cp "$source_dir/.ci/run" "$work/tree/.ci/"
cd "$work/tree"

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
fi

# Stopped (Ctrl+C: SIGINT to the run's whole process group, as a terminal sends it) at three
# moments: while the test stage runs in the foreground; while the tests under a window manager
# run and tidy runs beside them; and once tidy has ended, while the check of the batches runs
# after it. Each stand-in leaves a program in a session of its own. The run stops at once, shows
# the stages that ran as stopped and those that had ended as they ended, starts no stage that was
# still to come, leaves no program of its own running, nothing in its tree but what the stand-ins
# wrote and nothing in its temporary folder, and ends with 130. Each moment is played twice: as a
# terminal starts the run, and as a script started in the background does, with SIGCHLD blocked,
# which every program it starts inherits (a shell that reaps its children only when it waits,
# where the stop's signal meets it).
block_sigchld=(perl -MPOSIX -e 'sigprocmask(SIG_BLOCK, POSIX::SigSet->new(SIGCHLD)) or die; exec @ARGV or die' --)
stop_at() {
  local moment="$1" caller="$2" stopped="$work/stopped-$1-$2" tries=0 code=0 run left
  mkdir -p "$stopped/.ci" "$stopped/tools" "$stopped/tmp"
  cp "$source_dir/.ci/run" "$stopped/.ci/"
  cd "$stopped"
  for tool in packages check_format check_docs fuzz monkey check_tools; do
    printf '#!/usr/bin/env bash\necho "%s ran: $*"\n' "$tool" >"tools/$tool.sh"
  done
  # Each stand-in that is stopped starts a program in a session of its own, marks that it started
  # and waits; the others end at once.
  waits='setsid sleep 600 &\ntouch "%s.started"\nsleep 600\n'
  printf '#!/usr/bin/env bash\necho "test ran: $*"\n' >tools/test.sh
  printf '#!/usr/bin/env bash\n' >tools/tidy.sh
  case "$moment" in
    test)
      printf '[ "$1" = --without-window-manager ] || exit 0\n'"$waits" test >>tools/test.sh
      printf 'open("batches.ran", "w").close()\n' >tools/check_batches.py ;;
    window_manager)
      printf '[ "$1" = --window-manager-only ] || exit 0\n'"$waits" test >>tools/test.sh
      printf "$waits" tidy >>tools/tidy.sh
      printf 'open("batches.ran", "w").close()\n' >tools/check_batches.py ;;
    batches)
      printf '[ "$1" = --window-manager-only ] || exit 0\n'"$waits" test >>tools/test.sh
      printf 'import subprocess, time\nsubprocess.Popen(["setsid", "sleep", "600"])\n' >tools/check_batches.py
      printf 'open("batches.started", "w").close()\ntime.sleep(600)\n' >>tools/check_batches.py ;;
  esac
  find . | sort >../tree-before
  # The test's own mark, which every program of the run inherits, tells what is left running.
  export QELM_CI_STOP_TEST="$stopped"
  local starter=()
  [ "$caller" = terminal ] || starter=("${block_sigchld[@]}")
  TMPDIR="$stopped/tmp" "${starter[@]}" setsid env --default-signal=INT bash .ci/run >out.txt 2>&1 &
  run=$!
  # Widened: strace holds the run's shell on its way back from each wait4 call, where a signal
  # that comes meanwhile is handled before the shell has noted the status the call took.
  [ "$caller" != widened ] || strace -qq -o /dev/null -p "$run" -e trace=wait4 -e inject=wait4:delay_exit=300000 &
  # The moment: the stand-ins that wait have started, and (but for the first) the fuzz stand-in's
  # stage has ended, which the run marks by writing its exit code (its .code file).
  ready() {
    case "$moment" in
      test) [ -e test.started ] ;;
      window_manager) [ -e test.started ] && [ -e tidy.started ] && compgen -G "$stopped/tmp/*/fuzz.code" >/dev/null ;;
      batches) [ -e test.started ] && [ -e batches.started ] && compgen -G "$stopped/tmp/*/fuzz.code" >/dev/null ;;
    esac
  }
  until ready; do
    sleep 0.1
    tries=$((tries + 1))
    [ $tries -lt 1200 ] || { kill -KILL -- "-$run"; fail "$moment, $caller: the stand-in stages never started: $(cat out.txt)"; }
  done
  kill -INT -- "-$run" || fail "$moment, $caller: the run had ended before Ctrl+C: $(cat out.txt)"
  # A bound on a hang only: the run waits for nothing once stopped.
  timeout 120 tail --pid="$run" -f /dev/null || fail "$moment, $caller: the run went on after Ctrl+C: $(cat out.txt)"
  wait "$run" || code=$?
  unset QELM_CI_STOP_TEST
  [ "$code" -eq 130 ] || fail "$moment, $caller: the stopped run ended with $code, not 130: $(cat out.txt)"
  shows() { grep -Eq "^$1 +[0-9?]+ s +[0-9?]+ s +$2\$" out.txt || fail "$moment, $caller: $1 not shown as $2: $(cat out.txt)"; }
  case "$moment" in
    test)
      shows test 'STOPPED \(SIGINT\)'
      ! grep -Eq "^(tidy|fuzz|window_manager) " out.txt || fail "$moment, $caller: a later stage ran: $(cat out.txt)" ;;
    window_manager)
      shows window_manager 'STOPPED \(SIGINT\)'
      shows tidy 'STOPPED \(SIGINT\)'
      shows batches 'STOPPED \(SIGINT\) before it started'
      shows fuzz passed ;;
    batches)
      shows window_manager 'STOPPED \(SIGINT\)'
      shows tidy passed
      shows batches 'STOPPED \(SIGINT\)'
      shows fuzz passed ;;
  esac
  grep -qF "the run was STOPPED by SIGINT" out.txt ||
    fail "$moment, $caller: the table does not say the run was stopped: $(cat out.txt)"
  left=$(left_running "$stopped")
  [ -z "$left" ] || {
    ps -o pid,pgid,sid,args -p "$left"
    kill -KILL $left
    fail "$moment, $caller: the stopped run left programs running"
  }
  # Nothing of the run is left to start it later (no program of it is left).
  [ ! -e batches.ran ] || fail "$moment, $caller: a stage started after Ctrl+C: $(cat out.txt)"
  [ -z "$(ls -A tmp)" ] || fail "$moment, $caller: the stopped run left behind: $(ls -A tmp)"
  find . | sort | comm -13 ../tree-before - | grep -Ev '^\./(out\.txt|(test|tidy|batches)\.started)$' >../tree-new || true
  [ ! -s ../tree-new ] || fail "$moment, $caller: the stopped run left in its tree: $(cat ../tree-new)"
  cd "$work"
}
left_running() (
  mark="QELM_CI_STOP_TEST=$1"
  grep -lzxF "$mark" /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
)
if [ "$mode" = --widened ]; then
  stop_at window_manager widened
  echo "Ctrl+C stops the run at once also when it lands as the run takes an ended stage's status"
  exit 0
fi
for moment in test window_manager batches; do
  for caller in terminal background; do stop_at "$moment" "$caller"; done
done
echo "Ctrl+C stops the whole run at once at every moment, shows the stopped stages and runs no other"
