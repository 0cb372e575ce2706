#!/bin/sh
# Runs a command on the display there is; without one, on a virtual display (xvfb-run), with
# openbox as window manager when it is installed, so that windows get their frames.
# Usage: tools/on_display.sh COMMAND [ARGUMENT...]
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
    exec "$@"
fi
if command -v openbox >/dev/null 2>&1; then
    # The command starts once openbox manages the screen (it has named itself on the root
    # window), as on a desktop, where the window manager is always there first; a busy machine
    # can take more than a second to start it.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
        openbox >/dev/null 2>&1 & wm=$!
        tries=0
        until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
              ! kill -0 $wm 2>/dev/null || [ $tries -ge 300 ]; do
            sleep 0.1; tries=$((tries + 1))
        done
        "$@"; rc=$?; kill $wm; exit $rc' sh "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
