#!/usr/bin/env bash
# The virtual X servers of tools/on_display.sh repeat no key: a key that a tool (xdotool) holds
# down for longer than the server's repeat delay, as a busy machine can hold the tool up between
# its press and its release, is pressed once. On Xvfb, and on Xvnc when it is installed; exit 77
# (skipped) without Xvfb, xev or xdotool.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xev xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# On the display: a window that lists the key events it gets, given the focus; Tab held down
# for a second; the presses it got, counted.
cat >"$work/hold.sh" <<'EOF'
xev -geometry 100x100 >"$1" 2>&1 &
viewer=$!
window=$(timeout 20 xdotool search --sync --name '^Event Tester$' | head -n 1)
[ -n "$window" ] || { echo "no window to press keys in"; kill "$viewer"; exit 1; }
xdotool windowfocus --sync "$window" keydown Tab sleep 1 keyup Tab sleep 0.3
kill "$viewer"
EOF

servers=(xvfb)
command -v Xvnc >/dev/null 2>&1 && servers+=(xvnc)
failed=0
for server in "${servers[@]}"; do
  rm -f "$work/events"
  QELM_X_SERVER=$server DISPLAY="" WAYLAND_DISPLAY="" \
    sh "$here/../../tools/on_display.sh" --without-window-manager bash "$work/hold.sh" "$work/events" || failed=1
  presses=$(grep -c '^KeyPress event' "$work/events" 2>/dev/null)
  echo "$server: Tab held down for a second, pressed ${presses:-0} time(s)"
  [ "${presses:-0}" -eq 1 ] || failed=1
done
exit "$failed"
