#!/bin/sh
# Window and click benchmark: the first and second opening of every window and the common
# clicks, through the real widgets, beside plain Qt windows made with the same widgets.
# Usage: tools/window_bench/run.sh [ROUNDS]   (default 8). Without a display it runs under
# a virtual one (Xvfb), with openbox as window manager when it is installed.
set -e
cd "$(dirname "$0")/../.."
bash tools/packages.sh
bash tools/build_tree.sh build -- qelm-window-bench
exec sh tools/on_display.sh ./build/tools/window_bench/qelm-window-bench "${1:-8}" tools/window_gallery/character.scn
