#!/usr/bin/env bash
# tools/run.sh without a display: it builds, then says in one line how to start it under xvfb-run
# and fails instead of starting the program. Run on a copy of the run script whose installer,
# cmake and launcher are stand-ins that record what was done, so nothing is built or shown here.
# Then the display check alone, for each way of giving (or not giving) a display.
# Usage: run_without_display_test.sh <source dir>
set -euo pipefail
source=$1

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

repo=$tmp/repo
mkdir -p "$repo/tools" "$tmp/bin"
cp "$source/tools/run.sh" "$source/tools/require-display.sh" "$repo/tools/"
record=$tmp/record
cat >"$repo/tools/install-deps.sh" <<STANDIN
echo install-deps >>"$record"
STANDIN
# The stand-in cmake records each call; the install step leaves a launcher that records its start.
cat >"$tmp/bin/cmake" <<STANDIN
#!/usr/bin/env bash
echo "cmake \$1" >>"$record"
if [ "\$1" = --install ]; then
  mkdir -p "\$4/bin"
  printf '#!/bin/sh\necho started >>"%s"\n' "$record" >"\$4/bin/zarukusu-launcher"
  chmod +x "\$4/bin/zarukusu-launcher"
fi
STANDIN
chmod +x "$tmp/bin/cmake"

without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "PATH=$tmp/bin:$PATH")
expected_line='zarukusu: no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it as:'
expected_line+=' xvfb-run bash tools/run.sh'
built=$'install-deps\ncmake -S\ncmake --build\ncmake --install'

: >"$record"
status=0
output=$(cd "$repo" && "${without_display[@]}" bash tools/run.sh 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "run.sh without a display exited 0"
[ "$output" = "$expected_line" ] || fail "run.sh without a display said: $output"
[ "$(cat "$record")" = "$built" ] ||
  fail "run.sh without a display did not build and stop, it did: $(cat "$record")"

: >"$record"
status=0
output=$(cd "$repo" && "${without_display[@]}" DISPLAY=:7 bash tools/run.sh 2>&1) || status=$?
[ "$status" -eq 0 ] && [ -z "$output" ] || fail "run.sh with a display: status $status, $output"
[ "$(cat "$record")" = "$built"$'\nstarted' ] ||
  fail "run.sh with a display did not start the launcher, it did: $(cat "$record")"

# The check alone: <environment...> | what it must do.
cases=(
  "DISPLAY=:0|starts"
  "WAYLAND_DISPLAY=wayland-0|starts"
  "QT_QPA_PLATFORM=offscreen|starts"
  "QT_QPA_PLATFORM=vnc:size=800x600|starts"
  "QT_QPA_PLATFORM=xcb;offscreen|starts"
  "DISPLAY=|refuses"
  "QT_QPA_PLATFORM=xcb|refuses"
  "QT_QPA_PLATFORM=wayland-egl|refuses"
  "DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=|refuses"
)
for case in "${cases[@]}"; do
  read -r -a environment <<<"${case%|*}"
  status=0
  output=$("${without_display[@]}" "${environment[@]}" \
    bash "$source/tools/require-display.sh" bash tools/run.sh 2>&1) || status=$?
  if [ "${case#*|}" = starts ]; then
    [ "$status" -eq 0 ] && [ -z "$output" ] || fail "${case%|*}: status $status, $output"
  else
    [ "$status" -eq 1 ] && [ "$output" = "$expected_line" ] ||
      fail "${case%|*}: status $status, $output"
  fi
done

# The command is shown as it was given, quoted so that it can be pasted.
status=0
output=$("${without_display[@]}" bash "$source/tools/require-display.sh" bash '/a b/run.sh' 2>&1) ||
  status=$?
[ "$status" -eq 1 ] && [ "${output##*: }" = 'xvfb-run bash /a\ b/run.sh' ] ||
  fail "a path with a space: status $status, $output"

[ "$failures" -eq 0 ]
