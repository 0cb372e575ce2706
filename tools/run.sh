#!/usr/bin/env bash
# Builds QELM and starts it in play/, a folder of its own in the clone (made on first use, kept
# out of git), where it keeps the DM's settings and the character sheets. Without a display it
# runs on a virtual one of its own (tools/on_display.sh), which nobody sees.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/packages.sh --run
bash tools/build_tree.sh build -- qelm
mkdir -p play
echo "QELM keeps the DM's settings (prefer.vgf, pref.vgf) and the character sheets in $PWD/play"
source tools/runtime_folder.sh
trap remove_runtime_folder EXIT
program=(../build/qelm)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # The display's number is known once the virtual server has started; stopping the script that
  # runs it (its parent) stops the display and the program.
  program=(sh -c 'echo "There is no display here: QELM runs on the virtual display $DISPLAY (Xvfb), which nobody sees.
Stop it with Ctrl+C, or with: kill $PPID"; exec "$1"' run.sh ../build/qelm)
fi
cd play
sh ../tools/on_display.sh --without-window-manager "${program[@]}"
