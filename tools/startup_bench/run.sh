#!/usr/bin/env bash
# Start-up benchmark: the time from process start to the main window shown and the peak
# memory, for qelm, for the yardstick (a Qt window showing one line of text) and for an empty
# Qt window, with qelm's ratios to both.
# Usage: tools/startup_bench/run.sh [ROUNDS]   (default 15). Without a display it runs
# on a virtual one of its own (tools/on_display.sh), with no window manager.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/packages.sh
bash tools/build_tree.sh build -- qelm-startup-probe qelm-text-window qelm-bare-window qelm-startup-bench
dir=build/tools/startup_bench
cmd=("$dir/qelm-startup-bench" "${1:-15}" "$dir/qelm-startup-probe" "$dir/qelm-text-window" "$dir/qelm-bare-window")
exec sh tools/on_display.sh --without-window-manager "${cmd[@]}"
