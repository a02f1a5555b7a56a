#!/usr/bin/env bash
# Installs what is missing, builds the program (release) and starts it in its working folder,
# where it keeps its data files and finds its help files. Without a display:
#   xvfb-run bash tools/run.sh
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

bash "$repo/tools/install-deps.sh"

build="$repo/build-release"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZARUKUSU_BUILD_TESTS=OFF -DZARUKUSU_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

# The program reads and writes the files of its current directory; the help items open the
# help files found there.
work="${XDG_DATA_HOME:-$HOME/.local/share}/zarukusu"
mkdir -p "$work"
[ -e "$work/help.txt" ] || cp "$repo/help.txt" "$work/help.txt"
if [ -f "$repo/manual/manual.html" ] && [ ! -e "$work/manual" ]; then
  cp -R "$repo/manual" "$work/manual"
fi

cd "$work"
exec "$build/zarukusu"
