#!/usr/bin/env bash
# Ctrl+C on tools/on_display.sh, as tools/run.sh starts the program on a virtual display: the
# terminal's SIGINT to the whole foreground process group stops the program first and then its
# display, so that the program never says its X connection broke; the run ends with 130 and
# leaves no display behind. Exit 77 (skipped) without Xvfb or xwininfo.
#
#   stop_test.sh PROGRAM
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
for tool in Xvfb xwininfo; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -m 700 runtime
# The program, once it is on the display, says which display it is on.
cat >start.sh <<'END'
echo "$DISPLAY $XAUTHORITY" >display
exec "$@"
END
failed=0
# stop_on_display [--without-window-manager]: one run, started as a terminal starts a command (a
# process group of its own, SIGINT acted on), stopped by Ctrl+C once the main window shows.
stop_on_display() {
  rm -f display said
  setsid env --default-signal=INT -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" \
    sh "$here/../../tools/on_display.sh" "$@" sh start.sh "$program" >said 2>&1 &
  local run=$! tries=0 code=0 display auth
  until [ -s display ] && read -r display auth <display &&
    DISPLAY=$display XAUTHORITY=$auth xwininfo -root -tree 2>/dev/null | grep -q '"Vuvidired Ozuvuva"'; do
    sleep 0.1
    tries=$((tries + 1))
    # A bound on a hang only: the main window shows within seconds on any machine that works.
    [ $tries -lt 1200 ] || { kill -KILL -- "-$run"; echo "FAILED ($*): the main window never showed: $(cat said)"; failed=1; return; }
  done
  kill -INT -- "-$run"
  wait "$run" || code=$?
  [ "$code" -eq 130 ] || { echo "FAILED ($*): Ctrl+C ended the run with $code, not 130"; failed=1; }
  [ ! -s said ] || { echo "FAILED ($*): stopped by Ctrl+C, the program or its display said:"; sed 's/^/  /' said; failed=1; }
  if DISPLAY=$display XAUTHORITY=$auth xwininfo -root >/dev/null 2>&1; then
    echo "FAILED ($*): the display $display is still there after the run ended"
    failed=1
  fi
}
stop_on_display --without-window-manager
command -v openbox >/dev/null 2>&1 && stop_on_display
[ "$failed" -ne 0 ] || echo "Ctrl+C stopped the program, then its display, and nothing was said"
exit "$failed"
