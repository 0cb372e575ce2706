#!/usr/bin/env bash
# Runs a command on the display there is; without one, on a virtual display of its own (Xvfb), with
# openbox as window manager when it is installed, so that windows get their frames. With
# QELM_X_SERVER=xvnc the virtual display is an Xvnc server (the X server a remote desktop
# shows), under openbox too; with --without-window-manager, under none.
# Usage: tools/on_display.sh [--without-window-manager] COMMAND [ARGUMENT...]

# Callers start it with sh; it runs in bash, whose kill stops a whole session's process group.
[ -n "${BASH_VERSION:-}" ] || exec bash "$0" "$@"

# own_child PID: whether PID is still a process this script started. A process that ended is
# waited for by the shell, and its number may then be given to any other process (this machine
# reuses them within minutes): only this script's own children are ever stopped.
# proc_field PID N: the Nth field of the process's /proc/PID/stat after its name (1 its state,
# 2 its parent).
proc_field() { sed -n 's/^.*) //p' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f"$2"; }
own_child() { [ -n "$1" ] && [ "$(proc_field "$1" 2)" = "$$" ]; }
# running PID: a child of this script that has not ended.
running() { own_child "$1" && [ "$(proc_field "$1" 1)" != Z ]; }
stop_own() {
    for pid in "$@"; do own_child "$pid" && kill "$pid" 2>/dev/null; done
}

if [ "$1" = --under-openbox ]; then
    # The command starts once openbox manages the screen (it has named itself on the root
    # window), as on a desktop, where the window manager is always there first; a busy machine
    # can take more than a second to start it. A window manager that ends first, or never
    # manages the screen, fails the run before the command starts: windows without one would
    # fail the command's checks as if the program were at fault.
    shift
    said=$(mktemp) || exit 1
    openbox >"$said" 2>&1 & wm=$!
    # A test may pause the window manager (SIGSTOP) to play a busy one.
    export QELM_WINDOW_MANAGER_PID=$wm
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        if ! running $wm; then
            echo "on_display.sh: the window manager (openbox) ended before it managed the screen; the command did not run. It said:" >&2
            sed 's/^/  /' "$said" >&2
            rm -f "$said"
            exit 1
        fi
        if [ $tries -ge 600 ]; then
            echo "on_display.sh: the window manager (openbox) did not manage the screen within a minute; the command did not run" >&2
            stop_own $wm
            rm -f "$said"
            exit 1
        fi
        sleep 0.1; tries=$((tries + 1))
    done
    rm -f "$said"
    "$@"; rc=$?; stop_own $wm; exit $rc
fi
window_manager=openbox
if [ "$1" = --without-window-manager ]; then
    window_manager=""
    shift
fi
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
    exec "$@"
fi
# A virtual display. The server picks a free display itself and names it (-displayfd), so that
# several can start at once without racing for one as `xvfb-run -a` does; it listens on no
# network port, and only a client holding its cookie (in XAUTHORITY) may connect. The server
# takes every cookie its file holds, whatever display the entry names.
auth=$(mktemp) && fifo=$(mktemp -u) && mkfifo "$fifo" || exit 1
cookie=$(mcookie)
xauth -q -f "$auth" add :0 . "$cookie"
# The server never resets (-noreset): by default an X server resets each time its last client
# leaves, and the reset closes every connection it has accepted and not yet answered, so that a
# program started as another ends (a benchmark's next run, a poll of the window manager) would
# find the display gone. The server repeats no key (-r): the keys a tool presses (xdotool) are pressed and let go by two
# requests, and a tool that a busy machine holds up between them for the server's repeat delay
# (660 ms) would otherwise press the key again and again, as a player holding it down would.
# The server and the command each run in a session of their own (setsid), which the terminal's
# Ctrl+C does not reach: this script stops them in turn, the command first, so that the program
# never sees its display go (and never says its X connection broke) when it is stopped.
if [ "${QELM_X_SERVER:-}" = xvnc ]; then
    # Xvnc, the X server a remote desktop shows; no viewer may connect over the network.
    setsid Xvnc -displayfd 3 -auth "$auth" -noreset -r -geometry 1280x1024 -depth 24 -SecurityTypes None -rfbport -1 \
        3>"$fifo" >/dev/null 2>&1 &
else
    setsid Xvfb -displayfd 3 -auth "$auth" -noreset -r -nolisten tcp -screen 0 1280x1024x24 3>"$fifo" >/dev/null 2>&1 &
fi
server=$!
read -r number <"$fifo"
rm -f "$fifo"
if [ -z "$number" ]; then
    echo "on_display.sh: the virtual X server did not start" >&2
    rm -f "$auth"
    exit 1
fi
xauth -q -f "$auth" add ":$number" . "$cookie"
export XAUTHORITY="$auth" DISPLAY=":$number"
# The command runs in the background with this script's input, so that stopping this script
# (timeout, Ctrl+C) stops the command, everything it started (its session), and then the server.
# end_session PID: every process of the session this script started as PID asked to end, and
# waited for; those still there after ten seconds, which only a hung program takes, are killed.
end_session() {
    own_child "$1" || return 0
    kill -TERM -- "-$1" 2>/dev/null
    tries=0
    while kill -0 -- "-$1" 2>/dev/null && [ $tries -lt 100 ]; do
        sleep 0.1; tries=$((tries + 1))
    done
    kill -KILL -- "-$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
stop() {
    end_session "$command"
    end_session "$server"
    rm -f "$auth"
}
trap 'stop; exit 143' TERM
trap 'stop; exit 130' INT
trap 'stop; exit 129' HUP
exec 3<&0
if [ -n "$window_manager" ] && command -v openbox >/dev/null 2>&1; then
    setsid sh "$0" --under-openbox "$@" 0<&3 3<&- &
else
    setsid "$@" 0<&3 3<&- &
fi
command=$!
wait "$command"; rc=$?
end_session "$server"
rm -f "$auth"
exit $rc
