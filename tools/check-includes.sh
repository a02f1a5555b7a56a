#!/usr/bin/env bash
# Fails on an include that runs upwards through the layers: engine (no Qt) → files (Qt Core
# only) → platform → windows → app. Each layer may include itself and the layers below it.
#   bash tools/check-includes.sh
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [engine]="engine"
  [files]="engine files"
  [platform]="engine files platform"
  [windows]="engine files platform windows"
  [app]="engine files platform windows"
)
qt_core=$(find /usr/include -maxdepth 3 -type d -name QtCore -path '*qt6*' | head -n 1)

faults=0
fault() {
  echo "$1" >&2
  faults=$((faults + 1))
}

for layer in engine files platform windows app; do
  while IFS=: read -r file line text; do
    target=$(sed -E 's/^#include "([^"/]+)\/.*/\1/' <<<"$text")
    [[ " ${allowed[$layer]} " == *" $target "* ]] ||
      fault "$file:$line: $layer/ must not include $target/: $text"
  done < <(grep -rnE '^#include "[^"]+/' "$layer" --include='*.h' --include='*.cpp' || true)

  # The two lowest layers keep to their part of Qt: none, or Qt Core.
  if [ "$layer" = engine ] || [ "$layer" = files ]; then
    while IFS=: read -r file line text; do
      header=$(sed -E 's/^#include <([^>]+)>.*/\1/' <<<"$text")
      if [ "$layer" = engine ]; then
        fault "$file:$line: engine/ must not use Qt: $text"
      elif [ -z "$qt_core" ] || [ ! -e "$qt_core/$header" ]; then
        fault "$file:$line: files/ may use Qt Core only: $text"
      fi
    done < <(grep -rnE '^#include <Q' "$layer" --include='*.h' --include='*.cpp' || true)
  fi
done

if [ "$faults" -ne 0 ]; then
  echo "$faults include(s) run upwards through the layers" >&2
  exit 1
fi
echo "includes: every layer includes only itself and the layers below it"
