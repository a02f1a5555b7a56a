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
# none yet) so that nested help files, and names with spaces, are tried too.
cat >"$prefix/bin/zarukusu" <<'STANDIN'
#!/bin/sh
pwd >"$ZARUKUSU_TEST_RECORD"
printf '%s\n' "$@" >>"$ZARUKUSU_TEST_RECORD"
STANDIN
chmod +x "$prefix/bin/zarukusu"
share=$prefix/share/zarukusu
mkdir -p "$share/manual/sub dir"
[ -f "$share/manual/manual.html" ] || echo '<html></html>' >"$share/manual/manual.html"
echo '<html>two words</html>' >"$share/manual/sub dir/two words.html"
export ZARUKUSU_TEST_RECORD=$tmp/record

launch() { # launch <home> [arguments...]: as the desktop would, with no XDG_DATA_HOME
  local home=$1
  shift
  HOME=$home XDG_DATA_HOME='' "$prefix/bin/zarukusu-launcher" "$@"
}
record_line() { # the manifest's line for an installed help file: sha256sum's, from the installed tree
  (cd "$share" && sha256sum "./$1")
}
has_record() { # has_record <work> <file>: the manifest records the installed file's checksum
  grep -qxF "$(record_line "$2")" "$1/.zarukusu-help.sha256" 2>/dev/null
}
has_no_record() { # has_no_record <work> <file>: the manifest does not name the file
  ! cut -c67- "$1/.zarukusu-help.sha256" | grep -qxF "./$2"
}
is_installed() { # is_installed <work> <file>: the copy is the installed file, byte for byte
  cmp -s "$share/$2" "$1/$2"
}

home="$tmp/home with space"
mkdir -p "$home"
work=$home/.local/share/zarukusu
launch "$home" first "two words"
[ "$(cat "$tmp/record")" = "$work"$'\nfirst\ntwo words' ] ||
  fail "first start: the program ran as: $(cat "$tmp/record")"
cmp -s "$source/help.txt" "$work/help.txt" || fail "first start did not copy help.txt"
is_installed "$work" manual/manual.html || fail "first start did not copy the manual"
is_installed "$work" "manual/sub dir/two words.html" || fail "first start did not copy two words.html"
# Every copy is recorded with its checksum, in sha256sum's own format.
installed_sums=$(cd "$share" && find . -type f -exec sha256sum {} + | sort)
[ "$(sort "$work/.zarukusu-help.sha256")" = "$installed_sums" ] ||
  fail "first start recorded: $(cat "$work/.zarukusu-help.sha256")"
(cd "$work" && sha256sum --quiet --check .zarukusu-help.sha256) || fail "the records do not check"

# An upgrade replaces the copies the user left alone and keeps the one the user edited, also at
# the next upgrade; a help file that went missing or is new comes in.
echo 'help, second edition' >"$share/help.txt"
echo '<html>second edition</html>' >"$share/manual/manual.html"
echo '<html>two words, second edition</html>' >"$share/manual/sub dir/two words.html"
echo picture >"$share/manual/added.png"
echo mine >"$work/manual/manual.html"
launch "$home"
is_installed "$work" help.txt || fail "an upgrade kept the old help.txt"
is_installed "$work" "manual/sub dir/two words.html" || fail "an upgrade kept the old two words.html"
is_installed "$work" manual/added.png || fail "a new help file was not copied"
[ "$(cat "$work/manual/manual.html")" = mine ] || fail "an upgrade overwrote the user's manual"
for file in help.txt "manual/sub dir/two words.html" manual/added.png; do
  has_record "$work" "$file" || fail "after the upgrade $file is not recorded as installed"
done
has_no_record "$work" manual/manual.html || fail "the user's manual is still recorded as a copy"
echo '<html>third edition</html>' >"$share/manual/manual.html"
rm "$work/help.txt"
launch "$home"
[ "$(cat "$work/manual/manual.html")" = mine ] || fail "a second upgrade overwrote the user's manual"
is_installed "$work" help.txt || fail "a help file that went missing did not come back"
# A help file one version leaves out stays recorded, so that a later version replaces it.
mv "$share/manual/added.png" "$tmp/added.png"
launch "$home"
echo 'picture, second edition' >"$tmp/added.png"
mv "$tmp/added.png" "$share/manual/added.png"
launch "$home"
is_installed "$work" manual/added.png || fail "a help file left out for a version kept its old copy"

# Files the user had before the launcher recorded anything are the user's, unless they are the
# installed file byte for byte: then they are copies like any other.
home2=$tmp/home2
work2=$home2/.local/share/zarukusu
mkdir -p "$work2/manual"
echo mine >"$work2/help.txt"
cp "$share/manual/manual.html" "$work2/manual/manual.html"
launch "$home2"
[ "$(cat "$work2/help.txt")" = mine ] || fail "the user's earlier help.txt was overwritten"
has_no_record "$work2" help.txt || fail "the user's earlier help.txt is recorded as a copy"
has_record "$work2" manual/manual.html ||
  fail "an earlier manual equal to the installed one is not recorded"
echo 'help, fourth edition' >"$share/help.txt"
echo '<html>fourth edition</html>' >"$share/manual/manual.html"
launch "$home2"
[ "$(cat "$work2/help.txt")" = mine ] || fail "an upgrade overwrote the user's earlier help.txt"
is_installed "$work2" manual/manual.html || fail "an upgrade kept the old manual recorded as a copy"

# Help files that cannot be copied (a file stands where the manual's folder goes) do not stop the
# start, and the others are copied and recorded.
home3=$tmp/home3
work3=$home3/.local/share/zarukusu
mkdir -p "$work3"
echo mine >"$work3/manual"
launch "$home3" 2>/dev/null
[ "$(head -n 1 "$tmp/record")" = "$work3" ] || fail "a help file that cannot be copied stopped the start"
{ is_installed "$work3" help.txt && has_record "$work3" help.txt; } ||
  fail "beside a help file that cannot be copied, help.txt was not copied and recorded"
[ "$(cat "$work3/manual")" = mine ] || fail "the user's file named manual was changed"

# On a full disk a help file is copied whole or not at all, never left half copied (it would look
# like the user's edit for good). Needs a private mount namespace, which CI (as root) has.
# shellcheck disable=SC2016 # expanded by the inner shell
if unshare --mount sh -c 'mount -t tmpfs tmpfs "$1"' - "$tmp" 2>/dev/null; then
  home4=$tmp/home4
  mkdir -p "$home4"
  # Room for the help files and the records, not for one more file of twice that size.
  room=$(($(du -sk "$share" | cut -f1) + 64))
  head -c $((room * 2048)) /dev/zero >"$share/manual/large.bin"
  # shellcheck disable=SC2016 # expanded by the inner shell
  unshare --mount sh -c 'mount -t tmpfs -o "size=$3k" tmpfs "$1" &&
    HOME=$1 XDG_DATA_HOME= "$2" 2>/dev/null && cp -r "$1/.local" "$1.kept"' \
    - "$home4" "$prefix/bin/zarukusu-launcher" "$room" || fail "the start on a full disk failed"
  rm "$share/manual/large.bin"
  work4=$home4.kept/share/zarukusu
  [ "$(head -n 1 "$tmp/record")" = "$home4/.local/share/zarukusu" ] ||
    fail "a full disk stopped the start"
  [ ! -e "$work4/manual/large.bin" ] || fail "a full disk left a half copy of a help file"
  has_no_record "$work4" manual/large.bin || fail "a help file not copied is recorded"
  { is_installed "$work4" help.txt && has_record "$work4" help.txt; } ||
    fail "on a full disk the help files that fit were not copied and recorded"
else
  echo "SKIP: no private mount namespace here; the full-disk case is not tried" >&2
fi
# No half copy or half manifest is left behind anywhere.
leftovers=$(find "$tmp" -name '*.zarukusu-new.*' -o -name '.zarukusu-help.sha256.*')
[ -z "$leftovers" ] || fail "left behind: $leftovers"

# XDG_DATA_HOME chooses the data folder, and a link elsewhere still finds the installed tree.
mkdir -p "$tmp/links"
ln -s "$prefix/bin/zarukusu-launcher" "$tmp/links/zarukusu-launcher"
HOME=$home XDG_DATA_HOME=$tmp/data "$tmp/links/zarukusu-launcher"
[ "$(head -n 1 "$tmp/record")" = "$tmp/data/zarukusu" ] || fail "XDG_DATA_HOME was not used"
[ -f "$tmp/data/zarukusu/help.txt" ] || fail "started through a link, help.txt was not copied"

[ "$failures" -eq 0 ]
