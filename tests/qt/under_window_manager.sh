#!/bin/sh
# Runs the front end's tests named by a filter on a real X display with a window manager, as a
# player's desktop has one: a window manager frames a window only after it shows, and takes the
# frame away when it hides, which the offscreen platform never does. The display is always a
# virtual one of its own, whose window manager is running before the tests start
# (tools/on_display.sh).
# under_window_manager.sh QELM_QT_TESTS FILTER; exit code 77 (skipped) without Xvfb (Xvnc with
# QELM_X_SERVER=xvnc), openbox or xdotool.
set -e
tests="$1"
filter="$2"
server=xvfb-run
[ "${QELM_X_SERVER:-}" = xvnc ] && server=Xvnc
for tool in $server openbox xprop xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
unset DISPLAY WAYLAND_DISPLAY
exec sh "$(dirname "$0")/../../tools/on_display.sh" env QT_QPA_PLATFORM=xcb "$tests" --gtest_filter="$filter"
