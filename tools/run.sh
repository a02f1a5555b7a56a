#!/usr/bin/env bash
# Installs what is missing, builds the program (release) and starts it in its working folder,
# where it keeps its data files and finds its help files. Without a display it says so after the
# build and stops; start it then as
#   xvfb-run bash tools/run.sh
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"

bash "$repo/tools/install-deps.sh"

build="$repo/build-release"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZARUKUSU_BUILD_TESTS=OFF -DZARUKUSU_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"

# Started as an installed copy is: the launcher makes the working folder, copies the help files
# there when missing and starts the program in it.
stage="$build/stage"
cmake --install "$build" --prefix "$stage" >/dev/null
bash "$repo/tools/require-display.sh" bash "$0"
exec "$stage/bin/zarukusu-launcher"
