#!/usr/bin/env bash
# Renders icons/zarukusu.svg to the PNG sizes a desktop asks for (icons/png/zarukusu-<size>.png).
# Rerun after changing the drawing and commit the PNGs with it. One renderer, rsvg-convert
# (Debian: librsvg2-bin), so that a rerun on an unchanged drawing gives the same files.
set -euo pipefail
icons="$(cd "$(dirname "$0")/../icons" && pwd)"

command -v rsvg-convert >/dev/null || {
  echo "make-icons.sh: rsvg-convert is missing; install it with: apt-get install librsvg2-bin" >&2
  exit 1
}

mkdir -p "$icons/png"
for size in 16 24 32 48 64 128 256; do
  out="$icons/png/zarukusu-$size.png"
  rsvg-convert --width "$size" --height "$size" --output "$out" "$icons/zarukusu.svg"
  echo "$out"
done
