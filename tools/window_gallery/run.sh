#!/bin/sh
# Builds the window gallery, makes the character of tools/window_gallery/character.scn and saves
# a picture of every window, tab page and menu of the program into OUTDIR (gallery/ unless
# given), listing every text cut, and shows every message box the scenario files meet. Without a display it runs on a virtual one (Xvfb), with
# openbox as window manager when it is installed (so the windows get their frames).
set -e
cd "$(dirname "$0")/../.."
OUT="${1:-gallery}"
bash tools/build_tree.sh build -- qelm-window-gallery
exec sh tools/on_display.sh ./build/tools/window_gallery/qelm-window-gallery "$OUT" tools/window_gallery/character.scn tests/scenarios
