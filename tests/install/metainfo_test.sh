#!/usr/bin/env bash
# The AppStream metainfo: installed under the name of its id, naming an installed desktop entry,
# with one release for each version of the Debian changelog as dpkg-parsechangelog reads it. Then
# the writer on changelogs made here: several entries, text that XML must escape, and changelogs it
# must refuse.
# Usage: metainfo_test.sh <cmake> <build dir> <source dir>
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

metainfo_files=("$prefix"/share/metainfo/*.metainfo.xml)
[ ${#metainfo_files[@]} -eq 1 ] && [ -f "${metainfo_files[0]}" ] ||
  { echo "FAIL: not one metainfo file: ${metainfo_files[*]}" >&2; exit 1; }
metainfo=${metainfo_files[0]}
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
[ "${metainfo##*/}" = "$id.metainfo.xml" ] || fail "${metainfo##*/} is not named after its id $id"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -n "$launchable" ] && [ -f "$prefix/share/applications/$launchable" ] ||
  fail "the launchable \"$launchable\" is not an installed desktop entry"

releases() { # "version date" per release, newest first
  grep -o '<release version="[^"]*" date="[^"]*"' "$1" |
    sed 's/.*version="\([^"]*\)" date="\(.*\)"/\1 \2/'
}
# The same read by dpkg's own parser: each upstream version once, dated by its first entry.
changelog=$source/packaging/changelog
expected=$(
  count=$(dpkg-parsechangelog -l "$changelog" --all -S Version | wc -l)
  for ((entry = count - 1; entry >= 0; entry--)); do
    version=$(dpkg-parsechangelog -l "$changelog" --offset "$entry" --count 1 -S Version)
    version=${version#*:}
    # The date as written, whatever its time zone.
    read -r _ day month year _ < <(dpkg-parsechangelog -l "$changelog" --offset "$entry" --count 1 \
      -S Date)
    echo "${version%-*} $(date -d "$day $month $year" +%F)"
  done | awk '!seen[$1]++' | tac
)
[ "$(releases "$metainfo")" = "$expected" ] ||
  fail "the releases are $(releases "$metainfo" | paste -sd,)," \
    "the changelog's $(echo "$expected" | paste -sd,)"

write() { # write <changelog> <output>
  "$cmake" -DCHANGELOG="$1" -DTEMPLATE="$source/desktop/$id.metainfo.xml.in" -DOUTPUT="$2" \
    -P "$source/cmake/write-metainfo.cmake"
}

cat >"$tmp/changelog" <<'CHANGELOG'
zarukusu (1:0.2.0-1) unstable; urgency=medium

  [ A Developer ]
  * Fractions & <sup>powers</sup>; [stacked]
    over two lines.
  * Second item.

 -- A Developer <a@zarukusu.invalid>  Tue, 2 Feb 2027 08:00:00 +0900

zarukusu (0.1.0-2) unstable; urgency=medium

  * Rebuilt.

 -- A Developer <a@zarukusu.invalid>  Mon, 28 Dec 2026 10:00:00 +0000

zarukusu (0.1.0-1) unstable; urgency=medium

  * First.

 -- A Developer <a@zarukusu.invalid>  Sun, 13 Dec 2026 18:45:00 +0000
CHANGELOG
write "$tmp/changelog" "$tmp/several.xml"
expected_releases='  <releases>
    <release version="0.2.0" date="2027-02-02">
      <description>
        <ul>
          <li>Fractions &amp; &lt;sup&gt;powers&lt;/sup&gt;; [stacked] over two lines.</li>
          <li>Second item.</li>
        </ul>
      </description>
    </release>
    <release version="0.1.0" date="2026-12-13">
      <description>
        <ul>
          <li>First.</li>
        </ul>
      </description>
    </release>
  </releases>'
[ "$(sed -n '/<releases>/,/<\/releases>/p' "$tmp/several.xml")" = "$expected_releases" ] ||
  fail "several entries gave: $(sed -n '/<releases>/,/<\/releases>/p' "$tmp/several.xml")"
# The escaped text is well-formed XML; the id's unknown top-level domain is the one note.
appstreamcli validate --no-net --strict --override=cid-maybe-not-rdns=pedantic "$tmp/several.xml" \
  >"$tmp/validate" || fail "the metainfo of several entries is not valid: $(cat "$tmp/validate")"

# <what is wrong>|<changelog, with \n for each line's end>
header='zarukusu (0.1.0-1) unstable; urgency=medium\n\n'
trailer='\n -- A <a@zarukusu.invalid>  Sun, 13 Dec 2026 18:45:00 +0000\n'
refused=(
  "no trailer|$header  * First.\n"
  "no version|zarukusu unstable; urgency=medium\n\n  * First.\n$trailer"
  "no date|$header  * First.\n\n -- A <a@zarukusu.invalid>\n"
  "no item|$header$trailer"
  "a line outside an item|$header  * First.\nSecond.\n  * Third.\n$trailer"
)
for case in "${refused[@]}"; do
  printf '%b' "${case#*|}" >"$tmp/bad.changelog"
  rm -f "$tmp/bad.xml"
  if write "$tmp/bad.changelog" "$tmp/bad.xml" >/dev/null 2>&1 || [ -e "$tmp/bad.xml" ]; then
    fail "a changelog with ${case%%|*} was taken"
  fi
done

[ "$failures" -eq 0 ]
