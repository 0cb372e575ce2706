#!/usr/bin/env bash
# tools/packages.sh with stand-ins for dpkg-query, apt-get, id and sudo, on a PATH that holds
# nothing else but the few commands the script uses: with nothing missing it installs nothing;
# with some missing it installs exactly those, saying so; while the installer works it says every
# few seconds how far it has come; as a user without root and without sudo it names them and the
# command to run as root, and fails; through sudo where there is one; and a failed install
# fails, showing the installer's last lines.
set -euo pipefail
script="$(cd "$(dirname "$0")/../.." && pwd)/tools/packages.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
bin="$work/bin"
mkdir -p "$bin"
for tool in bash sed grep mktemp tail rm cat fold timeout sleep seq; do ln -s "$(command -v "$tool")" "$bin/$tool"; done

# dpkg-query -W -f=FORMAT NAMES...: every name is installed but those in $work/missing, of which
# one was removed (dpkg still knows it) and the rest were never installed (dpkg fails on them).
cat >"$bin/dpkg-query" <<'STANDIN'
#!/bin/bash
shift 2
status=0
for p in "$@"; do
  if grep -qxF "$p" "$WORK/missing"; then
    if [ "$p" = "$(head -n 1 "$WORK/missing")" ]; then echo "$p deinstall ok config-files"
    else echo "dpkg-query: no packages found matching $p" >&2; status=1; fi
  else
    echo "$p install ok installed"
  fi
done
exit $status
STANDIN
# apt-get: the lists it reads, then the packages it fetches, unpacks and sets up, slowly when
# $WORK/apt-slow says so.
cat >"$bin/apt-get" <<'STANDIN'
#!/bin/bash
echo "apt-get $*" >>"$WORK/calls"
if [ "$1" = update ]; then echo "Get:1 http://deb.debian.org/debian bookworm InRelease"; exit 0; fi
echo "0 upgraded, 40 newly installed, 0 to remove and 0 not upgraded."
for i in $(seq 40); do echo "Get:$i http://deb.debian.org/debian bookworm/main amd64 package$i"; done
for i in $(seq 40); do echo "Unpacking package$i (1.0) ..."; done
[ ! -e "$WORK/apt-slow" ] || sleep 7
for i in $(seq 40); do echo "Setting up package$i (1.0) ..."; done
[ ! -e "$WORK/apt-fails" ] || { echo "E: Unable to locate package"; exit 100; }
STANDIN
printf '#!/bin/bash\necho "$FAKE_UID"\n' >"$bin/id"
printf '#!/bin/bash\necho "sudo $*" >>"$WORK/calls"\n[ "$1" = -v ] || "$@"\n' >"$work/sudo"
chmod +x "$bin"/* "$work/sudo"
fail() { echo "FAILED: $*"; exit 1; }

# play UID MISSING...: runs the script as that user with those packages missing; its output in
# $work/out, the installer's calls in $work/calls, its exit code in $code.
play() {
  local uid="$1"
  shift
  printf '%s\n' "$@" >"$work/missing"
  : >"$work/calls"
  code=0
  env -i PATH="$bin" WORK="$work" FAKE_UID="$uid" TMPDIR="$work" bash "$script" >"$work/out" 2>&1 || code=$?
}

play 0
[ "$code" -eq 0 ] || fail "nothing missing: exit $code: $(cat "$work/out")"
[ ! -s "$work/calls" ] || fail "nothing missing, yet the installer ran: $(cat "$work/calls")"
[ ! -s "$work/out" ] || fail "nothing missing, yet it said: $(cat "$work/out")"

play 0 cmake xvfb
[ "$code" -eq 0 ] || fail "two missing: exit $code: $(cat "$work/out")"
grep -qxF "apt-get install -y -q --no-install-recommends cmake xvfb" "$work/calls" ||
  fail "two missing, not installed as such: $(cat "$work/calls")"
grep -qxF "Installing 2 Debian packages:" "$work/out" && grep -qxF "  cmake xvfb" "$work/out" ||
  fail "does not say what it installs: $(cat "$work/out")"
! grep -q Unpacking "$work/out" || fail "printed the installer's every line"

touch "$work/apt-slow"
play 0 cmake xvfb
rm "$work/apt-slow"
[ "$code" -eq 0 ] || fail "a slow install: exit $code: $(cat "$work/out")"
grep -qxE "  installing 40 packages: 40 fetched, 40 unpacked, 0 set up \([0-9]+ s\)" "$work/out" ||
  fail "a slow install does not say how far it has come: $(cat "$work/out")"
! awk 'length > 120' "$work/out" | grep -q . || fail "a line is wider than 120 columns: $(cat "$work/out")"

# Every package missing: the names are wrapped, the command to copy stays on its one line.
all=$(sed -n '/^packages=(/,/^  libxkbcommon-dev/p' "$script" | tr -d '()' | sed 's/^packages=//')
play 1000 $all
[ "$code" -ne 0 ] || fail "a plain user without sudo was not refused"
[ ! -s "$work/calls" ] || fail "a plain user without sudo ran the installer"
grep -qxF "tools/packages.sh: these 15 Debian packages are missing:" "$work/out" &&
  grep -qxF "  g++ ccache cmake ninja-build pkg-config libgtest-dev libgmock-dev qt6-base-dev libgl-dev libsodium-dev" \
    "$work/out" || fail "the missing are not named: $(cat "$work/out")"
grep -qF "As root, run:" "$work/out" || fail "the plain user is not told to be root: $(cat "$work/out")"
grep -qxF "  apt-get update && apt-get install --no-install-recommends $(echo $all)" "$work/out" ||
  fail "the command to run as root is not given whole: $(cat "$work/out")"
! grep -v "^  apt-get update" "$work/out" | awk 'length > 120' | grep -q . ||
  fail "a line but the command is wider than 120 columns: $(cat "$work/out")"

ln -s "$work/sudo" "$bin/sudo"
play 1000 valgrind
[ "$code" -eq 0 ] || fail "a user with sudo: exit $code: $(cat "$work/out")"
grep -qxF "sudo apt-get install -y -q --no-install-recommends valgrind" "$work/calls" ||
  fail "a user with sudo did not install through it: $(cat "$work/calls")"
grep -qxF "sudo -v" "$work/calls" || fail "sudo's password is not asked before the progress starts: $(cat "$work/calls")"

touch "$work/apt-fails"
play 0 valgrind
[ "$code" -ne 0 ] || fail "a failed install passed"
grep -qF "E: Unable to locate package" "$work/out" || fail "a failed install hides why: $(cat "$work/out")"
echo "tools/packages.sh installs what is missing, says how far it has come, and tells a plain user what to run"
