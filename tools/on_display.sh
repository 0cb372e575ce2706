#!/bin/sh
# Runs a command on the display there is; without one, on a virtual display (xvfb-run), with
# openbox as window manager when it is installed, so that windows get their frames. With
# QELM_X_SERVER=xvnc the virtual display is an Xvnc server (the X server a remote desktop
# shows), under openbox too.
# Usage: tools/on_display.sh COMMAND [ARGUMENT...]
if [ "$1" = --under-openbox ]; then
    # The command starts once openbox manages the screen (it has named itself on the root
    # window), as on a desktop, where the window manager is always there first; a busy machine
    # can take more than a second to start it.
    shift
    openbox >/dev/null 2>&1 & wm=$!
    # A test may pause the window manager (SIGSTOP) to play a busy one.
    export QELM_WINDOW_MANAGER_PID=$wm
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" ||
          ! kill -0 $wm 2>/dev/null || [ $tries -ge 300 ]; do
        sleep 0.1; tries=$((tries + 1))
    done
    "$@"; rc=$?; kill $wm; exit $rc
fi
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
    exec "$@"
fi
if [ "${QELM_X_SERVER:-}" = xvnc ]; then
    # Xvnc picks a free display and names it; no viewer may connect over the network.
    fifo=$(mktemp -u) && mkfifo "$fifo" || exit 1
    Xvnc -displayfd 3 -geometry 1280x1024 -depth 24 -SecurityTypes None -rfbport -1 3>"$fifo" >/dev/null 2>&1 &
    server=$!
    read -r number <"$fifo"
    rm -f "$fifo"
    DISPLAY=":$number" sh "$0" --under-openbox "$@"; rc=$?
    kill $server
    exit $rc
fi
if command -v openbox >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" --under-openbox "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
