#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the installed tree a desktop reads, then runs
# the launcher with the program replaced by a stand-in that records where it was started.
# Usage: launcher_test.sh <cmake> <build dir> <source dir>
set -euo pipefail
cmake=$1 build=$2 source=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

# The installed tree.
[ -x "$prefix/bin/zarukusu" ] || fail "bin/zarukusu is not installed"
[ -x "$prefix/bin/zarukusu-launcher" ] || fail "bin/zarukusu-launcher is not installed executable"
cmp -s "$source/help.txt" "$prefix/share/zarukusu/help.txt" || fail "share/zarukusu/help.txt differs"
desktop=$prefix/share/applications/zarukusu.desktop
for line in 'Exec=zarukusu-launcher' 'Icon=zarukusu' 'Name=Zarukusu' 'Name[ja]=ザルクス' \
  'Categories=Utility;Calculator;'; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry lacks $line"
done
png_size() {  # width x height from the PNG header
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'
}
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/zarukusu.png
  if [ -f "$icon" ]; then
    [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "$icon is $(png_size "$icon")"
  else
    fail "no $icon"
  fi
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/zarukusu.svg" ] || fail "no scalable icon"

# The launcher, with a stand-in program and an installed manual (written here if the build has
# none yet) so that nested help files are tried too.
cat >"$prefix/bin/zarukusu" <<'STANDIN'
#!/bin/sh
pwd >"$ZARUKUSU_TEST_RECORD"
printf '%s\n' "$@" >>"$ZARUKUSU_TEST_RECORD"
STANDIN
chmod +x "$prefix/bin/zarukusu"
mkdir -p "$prefix/share/zarukusu/manual"
[ -f "$prefix/share/zarukusu/manual/manual.html" ] ||
  echo '<html></html>' >"$prefix/share/zarukusu/manual/manual.html"
export ZARUKUSU_TEST_RECORD=$tmp/record

home="$tmp/home with space"
mkdir -p "$home"
work=$home/.local/share/zarukusu
HOME=$home XDG_DATA_HOME='' "$prefix/bin/zarukusu-launcher" first "two words"
[ "$(cat "$tmp/record")" = "$work"$'\nfirst\ntwo words' ] ||
  fail "first start: the program ran as: $(cat "$tmp/record")"
cmp -s "$source/help.txt" "$work/help.txt" || fail "first start did not copy help.txt"
cmp -s "$prefix/share/zarukusu/manual/manual.html" "$work/manual/manual.html" ||
  fail "first start did not copy the manual"

# The user's own files stay; a help file that went missing comes back.
echo mine >"$work/help.txt"
echo mine >"$work/manual/manual.html"
echo picture >"$prefix/share/zarukusu/manual/added.png"
HOME=$home "$prefix/bin/zarukusu-launcher"
[ "$(cat "$work/help.txt")" = mine ] || fail "a later start overwrote the user's help.txt"
[ "$(cat "$work/manual/manual.html")" = mine ] || fail "a later start overwrote the user's manual"
[ "$(cat "$work/manual/added.png" 2>/dev/null)" = picture ] || fail "a missing help file was not copied"

# XDG_DATA_HOME chooses the data folder, and a link elsewhere still finds the installed tree.
mkdir -p "$tmp/links"
ln -s "$prefix/bin/zarukusu-launcher" "$tmp/links/zarukusu-launcher"
HOME=$home XDG_DATA_HOME=$tmp/data "$tmp/links/zarukusu-launcher"
[ "$(head -n 1 "$tmp/record")" = "$tmp/data/zarukusu" ] || fail "XDG_DATA_HOME was not used"
[ -f "$tmp/data/zarukusu/help.txt" ] || fail "started through a link, help.txt was not copied"

[ "$failures" -eq 0 ]
