#!/usr/bin/env bash
# Makes the manual's pictures (manual/images/*.png) from the real windows: builds the screenshot
# program (release, in its own build folder: build-screenshots unless another is given), and runs
# it on a virtual display in an empty temporary working folder, where the program writes its data
# files. Rerun after changing a window and commit the pictures with it.
#   bash tools/screenshots.sh [build folder]
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build-screenshots}"
images="$repo/manual/images"

bash "$repo/tools/install-deps.sh"

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZARUKUSU_BUILD_TESTS=OFF -DZARUKUSU_BUILD_BENCH=OFF
cmake --build "$build" --target manual_screenshots -j "$(nproc)"
program="$(cd "$build" && pwd)/manual_screenshots"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$images"
# The same look on every machine: the X11 platform of the virtual display, no scaling, and the
# program's own fonts rather than a desktop's settings.
cd "$work"
# Settings kept across starts go to the temporary folder too: every run starts as a first start.
env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
  QT_AUTO_SCREEN_SCALE_FACTOR=0 QT_QPA_PLATFORMTHEME= XDG_CONFIG_HOME="$work/config" \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$images"
