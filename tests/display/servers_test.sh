#!/usr/bin/env bash
# What the virtual X servers of tools/on_display.sh promise, on Xvfb and on Xvnc when it is
# installed; exit 77 (skipped) without the tools a check needs.
#
#   servers_test.sh held-key      a key that a tool (xdotool) holds down for longer than the
#                                 server's repeat delay, as a busy machine can hold the tool up
#                                 between its press and its release, is pressed once
#   servers_test.sh late-client   the server never resets: a program that connects while the
#                                 display's last client leaves (a benchmark's next run, a poll
#                                 for the window manager) keeps its connection and is answered
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check=${1:-}
case "$check" in
  held-key) tools=(Xvfb xev xdotool) ;;
  late-client) tools=(Xvfb xauth python3) ;;
  *) echo "usage: servers_test.sh held-key|late-client" >&2; exit 2 ;;
esac
for tool in "${tools[@]}"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# On the display: a window that lists the key events it gets, given the focus; Tab held down
# for a second.
cat >"$work/hold.sh" <<'END'
xev -geometry 100x100 >"$1" 2>&1 &
viewer=$!
window=$(timeout 20 xdotool search --sync --name '^Event Tester$' | head -n 1)
[ -n "$window" ] || { echo "no window to press keys in"; kill "$viewer"; exit 1; }
# Escape pressed last: once the viewer shows it let go, it has shown every Tab before it, however
# long a busy machine held it up.
xdotool windowfocus --sync "$window" keydown Tab sleep 1 keyup Tab key Escape
timeout 600 sh -c 'until [ "$(grep -c "keysym 0xff1b, Escape" "$0")" -ge 2 ]; do sleep 0.1; done' "$1" ||
  echo "the viewer never showed Escape let go"
kill "$viewer"
END

servers=(xvfb)
command -v Xvnc >/dev/null 2>&1 && servers+=(xvnc)
failed=0
for server in "${servers[@]}"; do
  on_server() {
    QELM_X_SERVER=$server DISPLAY="" WAYLAND_DISPLAY="" sh "$here/../../tools/on_display.sh" --without-window-manager "$@"
  }
  if [ "$check" = held-key ]; then
    rm -f "$work/events"
    on_server bash "$work/hold.sh" "$work/events" || failed=1
    presses=$(grep -A2 '^KeyPress event' "$work/events" 2>/dev/null | grep -c 'keysym 0xff09, Tab')
    echo "$server: Tab held down for a second, pressed ${presses:-0} time(s)"
    [ "${presses:-0}" -eq 1 ] || failed=1
  else
    echo -n "$server: "
    on_server python3 "$here/late_setup.py" || failed=1
  fi
done
exit "$failed"
