#!/usr/bin/env bash
# Counts the instructions one call of each engine benchmark case takes, under callgrind: each case
# is run with N calls and with 0 calls (both after one uncounted warm-up call), and the difference
# divided by N is printed, one line per case: the float mode, the double-precision mode (the case
# named with "/precise") and how many times the float mode's count the double mode takes. Unlike
# times on a shared machine, the counts repeat exactly from run to run. Builds the benchmarks in
# Release into build-bench first.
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

# Instructions of one call of a case.
per_call() {
  local none many
  none=$(count "$1" 0)
  many=$(count "$1" "$calls")
  awk -v none="$none" -v many="$many" -v calls="$calls" 'BEGIN { printf "%.0f", (many - none) / calls }'
}

mapfile -t cases < <("$bench" --cases | grep -v '/precise$' | grep -e "$pattern")
[ ${#cases[@]} -gt 0 ] || { echo "no case matches $pattern" >&2; exit 1; }
printf '%-40s %12s %12s %7s\n' "case (instructions/call)" "float" "double" "ratio"
for name in "${cases[@]}"; do
  single=$(per_call "$name")
  double=$(per_call "$name/precise")
  awk -v name="$name" -v single="$single" -v double="$double" \
    'BEGIN { printf "%-40s %12d %12d %7.3f\n", name, single, double, (single > 0 ? double / single : 0) }'
done
