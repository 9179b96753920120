#!/bin/sh
# Saves the window on the demo drives, one PNG per tab, under a virtual X display.
#   tests/gui/screenshots.sh [BUILD_DIR] [OUTPUT_FOLDER]
# Needs: xvfb (xvfb-run), xauth, fonts-nanum.
set -eu
here=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$here/build}
output=${2:-$here/docs/screenshots}
make -C "$build" -j2 dprobe_gui_screenshots
xvfb-run -a -s "-screen 0 1280x800x24" "$build/tests/gui/dprobe_gui_screenshots" "$output"
