#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded time (seconds, the
# first argument, 20 by default) from a copy of its seed corpus. Fails on any crash, leak, hang or
# sanitizer report: the report is printed and the input that caused it is kept in
# build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j "$(nproc)"

# Allocations the system libraries under Qt keep for the whole process are not the program's.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}
findings=$PWD/build-fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

shopt -s nullglob
targets=(build-fuzz/*_fuzz)
[ ${#targets[@]} -gt 0 ] || { echo "no fuzz targets were built" >&2; exit 1; }

failed=()
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  rm -rf "$work/corpus"
  mkdir "$work/corpus"
  cp -r "fuzz/corpus/$name/." "$work/corpus/" 2>/dev/null || true
  mkdir -p "$findings/$name"
  echo "fuzzing $name for ${seconds}s"
  # A hang counts as a fault: no input may take more than 10 s.
  if "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=0 \
      -artifact_prefix="$findings/$name/" "$work/corpus" >"$work/log" 2>&1; then
    tail -n 1 "$work/log"
  else
    # The report, without libFuzzer's progress lines.
    grep -Ev '^#[0-9]+[[:space:]]+(INITED|NEW|REDUCE|RELOAD|pulse)' "$work/log" || true
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (the inputs are in $findings)" >&2
  exit 1
fi
