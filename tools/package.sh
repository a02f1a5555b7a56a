#!/usr/bin/env bash
# Builds the Debian package from a release build: installs what is missing, builds, and leaves
# zarukusu_<version>-1_<arch>.deb in the build folder (default build-package; another may be given).
# Install it with: sudo apt-get install ./build-package/zarukusu_*.deb
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build-package}"

bash "$repo/tools/install-deps.sh"
# The package's library dependencies are read from the program by dpkg-shlibdeps.
command -v dpkg-shlibdeps >/dev/null || {
  echo "package.sh: dpkg-shlibdeps is missing; install it with: apt-get install dpkg-dev" >&2
  exit 1
}

cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DZARUKUSU_BUILD_TESTS=OFF -DZARUKUSU_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack)
ls "$build"/zarukusu_*.deb
