#!/usr/bin/env bash
# A newcomer's machine: makes a fresh Debian 12 root (mmdebstrap, minbase with git and
# ca-certificates, nothing of the project's), clones this clone's HEAD into it and follows the
# README there: a plain user is told what to install as root, `tools/run.sh` installs, builds and
# starts the program (its main window read from the virtual display it names), `tools/test.sh`
# passes, and `.ci/run` passes RUNS times (3 unless given), each on a clone of its own, as CI runs
# it. Each step's wall time and result are printed in a table at the end; the exit code is 1 when
# a step failed. Run as root (it makes a root and enters it with chroot).
#
#   tools/fresh_root/run.sh [--smallest] [--ci-runs RUNS] [--keep] [FOLDER]
#
# --smallest: only the root, the plain user's message and `tools/packages.sh --run` as root (run
# twice: the second finds nothing missing).
# FOLDER: where the root is made (a new temporary folder unless given); removed at the end unless
# --keep. Each step's output is kept in FOLDER/logs while it runs and printed when a step fails.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
smallest=0 ci_runs=3 keep=0 folder=""
while [ $# -gt 0 ]; do
  case "$1" in
    --smallest) smallest=1 ;;
    --ci-runs) ci_runs="$2"; shift ;;
    --keep) keep=1 ;;
    -*) echo "usage: tools/fresh_root/run.sh [--smallest] [--ci-runs RUNS] [--keep] [FOLDER]" >&2; exit 2 ;;
    *) folder="$1" ;;
  esac
  shift
done
if [ "$(id -u)" -ne 0 ]; then
  echo "tools/fresh_root/run.sh: making a root and entering it needs root" >&2
  exit 1
fi
# mmdebstrap, and the X tools that read the program's window from outside the root.
for tool in mmdebstrap xwininfo xauth git; do
  command -v "$tool" >/dev/null || { echo "tools/fresh_root/run.sh: needs $tool (tools/packages.sh installs it)" >&2; exit 1; }
done
[ -n "$folder" ] || folder=$(mktemp -d "${TMPDIR:-/var/tmp}/qelm-fresh-root.XXXXXX")
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
root="$folder/root"
logs="$folder/logs"
mkdir -p "$logs"
steps=()
failed=0
current_step="" current_start=0 # the step running, while it runs
# The processes running in the root (their root folder is it), by their numbers.
root_pids() {
  local p
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" != "$root" ] || echo "${p#/proc/}"
  done
}
cleanup() {
  # A step stopped midway may leave a program of the root running: it goes first.
  root_pids | xargs -r kill -KILL 2>/dev/null || true
  if [ "$keep" -eq 0 ]; then rm -rf "$folder"; else echo "the root and the logs are kept in $folder"; fi
}
report() {
  local code=$? row
  # A step that was stopped midway (Ctrl+C, SIGTERM) is in the table too.
  [ -z "$current_step" ] || steps+=("$current_step	$((SECONDS - current_start)) s	STOPPED (exit code $code)")
  echo
  printf '%-22s %8s  %s\n' step wall result
  for row in "${steps[@]}"; do
    IFS=$'\t' read -r name wall result <<<"$row"
    printf '%-22s %8s  %s\n' "$name" "$wall" "$result"
  done
  [ "$failed" -eq 0 ] || { echo "$failed step(s) FAILED"; [ "$code" -ne 0 ] || code=1; }
  cleanup
  exit "$code"
}
trap report EXIT
trap 'exit 130' INT TERM

# step NAME COMMAND...: runs a step, its output in its log, printed when it fails; a step that
# fails is recorded, and the steps after it are not taken (each needs the one before). A step's
# function runs where `set -e` does not hold: each says its own failure in its exit code.
step() {
  local name="$1" start=$SECONDS code=0
  shift
  echo "=== $name"
  current_step=$name current_start=$start
  "$@" >"$logs/$name.log" 2>&1 || code=$?
  current_step=""
  if [ "$code" -eq 0 ]; then
    steps+=("$name	$((SECONDS - start)) s	passed")
    tail -n 3 "$logs/$name.log"
  else
    steps+=("$name	$((SECONDS - start)) s	FAILED (exit code $code)")
    failed=$((failed + 1))
    tail -n 80 "$logs/$name.log"
    exit 1
  fi
}

# in_root USER COMMAND: runs the shell command in the root as that user (root, or the plain user
# newcomer), with the environment of a fresh login and nothing of this machine's, in a mount
# namespace of its own that holds the root's /proc, /sys and /dev and is gone when it ends.
in_root() {
  local user="$1" command="$2" home=/root
  [ "$user" = root ] || home="/home/$user"
  unshare --mount --propagation private --fork -- bash -c '
    root=$1 user=$2 home=$3 command=$4
    set -e
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount -t sysfs sysfs "$root/sys"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    exec chroot --userspec="$user:$user" "$root" /usr/bin/env -i HOME="$home" USER="$user" CI="${CI:-}" \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "cd ~ && $command" </dev/null
  ' in_root "$root" "$user" "$home" "$command"
}

make_root() {
  mmdebstrap --variant=minbase --include=git,ca-certificates bookworm "$root" &&
    cp /etc/resolv.conf "$root/etc/resolv.conf" &&
    in_root root "useradd --create-home newcomer"
}

# The project as a newcomer gets it: a clone of this clone's HEAD, for root and for newcomer.
clone() {
  git clone -q --no-local "$source_dir" "$root/root/qelm" &&
    git clone -q --no-local "$source_dir" "$root/home/newcomer/qelm" &&
    in_root root "chown -R newcomer:newcomer /home/newcomer/qelm" &&
    git -C "$root/root/qelm" log --oneline -1
}

# Both README commands, as a user who is not root and has no sudo: each stops at once, naming
# the packages and the command to run as root.
plain_user() {
  local command out code
  for command in tools/run.sh tools/test.sh; do
    code=0
    out=$(in_root newcomer "cd qelm && $command" 2>&1) || code=$?
    echo "$command as a plain user: exit $code"
    echo "$out"
    [ "$code" -ne 0 ] || { echo "$command went on as a plain user"; return 1; }
    grep -q "As root, run:" <<<"$out" || { echo "$command did not say what to run as root"; return 1; }
  done
}

# tools/packages.sh --run as root installs what building and running need.
packages_run() { in_root root "cd qelm && bash tools/packages.sh --run"; }

# Run again with ARGUMENTS, tools/packages.sh finds nothing missing and says nothing.
nothing_missing() {
  local again
  again=$(in_root root "cd qelm && bash tools/packages.sh $*")
  [ -z "$again" ] || { echo "run again, it still installs: $again"; return 1; }
  echo "tools/packages.sh${*:+ $*}: nothing missing"
}

main_title="Vuvidired Ozuvuva"
# tools/run.sh as the README gives it: it installs, builds and starts the program on a virtual
# display it names; the program's main window is then read from that display, and it is stopped
# by Ctrl+C as a terminal presses it: SIGINT to the whole process group tools/run.sh runs in.
# tools/run.sh is started as a terminal starts a command, in a process group of its own and with
# SIGINT at its default: a command this script started in the background would otherwise ignore
# SIGINT (as would everything under it), and so would a command of a check that was itself
# started ignoring it.
run_sh() {
  local out="$logs/run.sh.out" display="" auth="" tries=0 code=0
  set -m
  env --default-signal=INT root="$root" bash -c "$(declare -f in_root); in_root root 'cd qelm && tools/run.sh'" >"$out" 2>&1 &
  local runner=$!
  set +m
  until display=$(sed -n 's/.*QELM runs on the virtual display \(:[0-9]*\).*/\1/p' "$out") && [ -n "$display" ]; do
    kill -0 "$runner" 2>/dev/null || { cat "$out"; echo "tools/run.sh ended before it named a display"; return 1; }
    sleep 2
  done
  # The display's cookie is in the file on_display.sh made in the root's /tmp.
  for file in "$root"/tmp/tmp.*; do
    xauth -f "$file" list 2>/dev/null | grep -q . && auth=$file
  done
  until XAUTHORITY="$auth" xwininfo -display "$display" -root -tree 2>/dev/null | grep -qF "\"$main_title\""; do
    tries=$((tries + 1))
    [ "$tries" -lt 60 ] || { cat "$out"; echo "no main window on $display"; kill -KILL -- "-$runner"; return 1; }
    sleep 1
  done
  echo "the main window on $display:"
  XAUTHORITY="$auth" xwininfo -display "$display" -root -tree | grep -F "\"$main_title\"" | head -n 1
  # Ctrl+C, as the README says: the program stops, then its display, and nothing is left.
  local pressed=$SECONDS
  kill -INT -- "-$runner"
  wait "$runner" || code=$?
  cat "$out"
  echo "Ctrl+C: tools/run.sh ended with $code after $((SECONDS - pressed)) s"
  tries=0
  while [ -n "$(root_pids)" ] && [ "$tries" -lt 15 ]; do
    sleep 1; tries=$((tries + 1))
  done
  [ -z "$(root_pids)" ] || { echo "still running 15 s after Ctrl+C: $(root_pids | xargs -r ps -o args= -p)"; return 1; }
  [ "$code" -eq 130 ] || { echo "Ctrl+C ended tools/run.sh with $code, not 130"; return 1; }
  ! grep -q "X11 connection broke" "$out" || { echo "stopped by Ctrl+C, the program said its display went"; return 1; }
}

# CI's exit code is the step's: the clone goes whatever it was.
ci_run() {
  local n="$1" code=0
  in_root root "git clone -q qelm ci-$n && cd ci-$n && CI=true bash .ci/run" || code=$?
  in_root root "rm -rf ci-$n"
  return "$code"
}

started=$SECONDS
step root make_root
step clone clone
step plain_user plain_user
if [ "$smallest" -eq 1 ]; then
  step packages_run packages_run
  step nothing_missing nothing_missing --run
else
  # tools/run.sh installs what it needs itself, as on a newcomer's machine.
  step run.sh run_sh
  step test.sh in_root root "cd qelm && tools/test.sh"
  for n in $(seq "$ci_runs"); do step "ci_run_$n" ci_run "$n"; done
  step nothing_missing nothing_missing
  step git_status in_root root "cd qelm && changed=\$(git status --porcelain) && { [ -z \"\$changed\" ] && echo the clone is clean || { echo \"the clone changed:\"; echo \"\$changed\"; false; }; }"
fi
steps+=("whole run	$((SECONDS - started)) s	")
