#!/bin/sh
# Runs the front end's tests named by a filter on a real X display with a window manager, as a
# player's desktop has one: a window manager frames a window only after it shows, and takes the
# frame away when it hides, which the offscreen platform never does.
# under_window_manager.sh QELM_QT_TESTS FILTER; exit code 77 (skipped) without Xvfb or openbox.
set -e
tests="$1"
filter="$2"
for tool in xvfb-run openbox; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    openbox >/dev/null 2>&1 & wm=$!
    sleep 1
    QT_QPA_PLATFORM=xcb "$0" --gtest_filter="$1"
    rc=$?
    kill $wm
    exit $rc' "$tests" "$filter"
