#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the documents there: each one present, the
# compressed ones made by gzip -9n (no name or time stamp, so rebuilds give the same bytes) from
# their source, and every manual page formatted by groff without a single warning.
# Usage: documents_test.sh <cmake> <build dir> <source dir>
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

# installed path | source path
compressed=(
  "share/doc/zarukusu/changelog.Debian.gz|packaging/changelog"
  "share/man/man1/zarukusu.1.gz|man/zarukusu.1"
  "share/man/man1/zarukusu-launcher.1.gz|man/zarukusu-launcher.1"
  "share/man/ja/man1/zarukusu.1.gz|man/ja/zarukusu.1"
  "share/man/ja/man1/zarukusu-launcher.1.gz|man/ja/zarukusu-launcher.1"
)
for pair in "${compressed[@]}"; do
  installed=$prefix/${pair%%|*} original=$source/${pair#*|}
  if [ ! -f "$installed" ]; then
    fail "no ${pair%%|*}"
    continue
  fi
  gzip -dc "$installed" | cmp -s - "$original" || fail "${pair%%|*} is not ${pair#*|}"
  # Header bytes 3..9: flags (no file name), time stamp 0, and the mark of best compression.
  header=$(od -An -tx1 -j3 -N6 "$installed" | tr -d ' \n')
  [ "$header" = 000000000002 ] || fail "${pair%%|*} is not made by gzip -9n (header $header)"
done
cmp -s "$prefix/share/doc/zarukusu/copyright" "$source/packaging/copyright" ||
  fail "share/doc/zarukusu/copyright is not packaging/copyright"
cmp -s "$prefix/share/lintian/overrides/zarukusu" "$source/packaging/lintian-overrides" ||
  fail "share/lintian/overrides/zarukusu is not packaging/lintian-overrides"

# The Japanese pages are formatted with groff's Japanese line breaking, as man does for a reader
# in a Japanese locale.
for page in "$prefix"/share/man/man1/*.1.gz "$prefix"/share/man/ja/man1/*.1.gz; do
  [ -f "$page" ] || continue
  language=()
  case $page in */man/ja/*) language=(-mja) ;; esac
  warnings=$(gzip -dc "$page" | preconv -e UTF-8 | groff "${language[@]}" -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "groff on ${page#"$prefix"/}: $warnings"
done

[ "$failures" -eq 0 ]
