#!/bin/sh
# Builds the window gallery, makes the character of tools/window_gallery/character.scn and saves
# a picture of every window, tab page and menu of the program into OUTDIR (gallery/ unless
# given), listing every text cut, and shows every message box the scenario files meet. Without a display it runs under xvfb-run, with
# openbox as window manager when it is installed (so the windows get their frames).
set -e
cd "$(dirname "$0")/../.."
OUT="${1:-gallery}"
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j4 --target qelm-window-gallery
GALLERY=./build/tools/window_gallery/qelm-window-gallery
SCRIPT=tools/window_gallery/character.scn
SCENARIOS=tests/scenarios
if [ -n "$DISPLAY" ] || [ -n "$WAYLAND_DISPLAY" ]; then
    exec "$GALLERY" "$OUT" "$SCRIPT" "$SCENARIOS"
fi
if command -v openbox >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c \
        'openbox >/dev/null 2>&1 & wm=$!; sleep 1; "$0" "$1" "$2" "$3"; rc=$?; kill $wm; exit $rc' "$GALLERY" "$OUT" "$SCRIPT" "$SCENARIOS"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$GALLERY" "$OUT" "$SCRIPT" "$SCENARIOS"
