#!/usr/bin/env bash
# Counts the instructions one call of each engine benchmark case takes, under callgrind: each case
# is run with N calls and with 0 calls (both after one uncounted warm-up call), and the difference
# divided by N is printed. Unlike times on a shared machine, the counts repeat exactly from run to
# run. Builds the benchmarks in Release into build-bench first.
#
#   bash tools/count-instructions.sh [N] [pattern]   # N calls (100 by default), cases matching
#                                                    # the grep pattern (all by default)
set -euo pipefail
cd "$(dirname "$0")/.."
calls=${1:-100}
pattern=${2:-.}

command -v valgrind >/dev/null || { echo "valgrind is needed (apt-get install valgrind)" >&2; exit 1; }

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZARUKUSU_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target engine_bench >/dev/null
bench=$build/bench/engine_bench

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions inside counted_calls for one run of a case with the given number of calls.
count() {
  if ! valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*counted_calls*' \
      --callgrind-out-file="$work/out" "$bench" --count "$1" "$2" </dev/null >/dev/null \
      2>"$work/log"; then
    cat "$work/log" >&2
    exit 1
  fi
  sed -n 's/^totals: *//p' "$work/out"
}

mapfile -t cases < <("$bench" --cases | grep -e "$pattern")
[ ${#cases[@]} -gt 0 ] || { echo "no case matches $pattern" >&2; exit 1; }
printf '%-40s %18s\n' "case" "instructions/call"
for name in "${cases[@]}"; do
  none=$(count "$name" 0)
  many=$(count "$name" "$calls")
  awk -v name="$name" -v none="$none" -v many="$many" -v calls="$calls" \
    'BEGIN { printf "%-40s %18.0f\n", name, (many - none) / calls }'
done
