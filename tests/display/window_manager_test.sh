#!/usr/bin/env bash
# tools/on_display.sh never runs its command without the window manager it promised: a stand-in
# openbox that ends at once, as one cut off from its display does, fails the run with a message
# that says so, and the command does not run. Exit 77 (skipped) without Xvfb or xprop.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xprop; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
printf '#!/bin/sh\necho "Failed to open the display" >&2\nexit 1\n' >"$work/bin/openbox"
chmod +x "$work/bin/openbox"
code=0
PATH="$work/bin:$PATH" DISPLAY="" WAYLAND_DISPLAY="" \
  sh "$here/../../tools/on_display.sh" sh -c "touch '$work/ran'" 2>"$work/said" || code=$?
cat "$work/said"
failed=0
[ "$code" -ne 0 ] || { echo "FAILED: on_display.sh ended with 0 without a window manager"; failed=1; }
[ ! -e "$work/ran" ] || { echo "FAILED: the command ran without a window manager"; failed=1; }
grep -q "window manager (openbox) ended before it managed the screen" "$work/said" && grep -q "Failed to open the display" "$work/said" ||
  { echo "FAILED: no word of the window manager's end and of what it said"; failed=1; }
exit "$failed"
