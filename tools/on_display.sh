#!/bin/sh
# Runs a command on the display there is; without one, on a virtual display (xvfb-run), with
# openbox as window manager when it is installed, so that windows get their frames.
# Usage: tools/on_display.sh COMMAND [ARGUMENT...]
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
    exec "$@"
fi
if command -v openbox >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
        'openbox >/dev/null 2>&1 & wm=$!; sleep 1; "$@"; rc=$?; kill $wm; exit $rc' sh "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
