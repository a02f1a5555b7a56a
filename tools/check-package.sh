#!/usr/bin/env bash
# Builds the Debian package and has Debian's own tools check it: lintian on the package, failing on
# any error or warning (its information tags are shown and pass), desktop-file-validate on the
# desktop entry, failing on anything it says, and appstreamcli on the AppStream metainfo the package
# installs, failing on any error, warning or information. Reuses tools/package.sh's build folder, so
# a second run only rebuilds what changed.
# Usage: check-package.sh [build folder]   (default build-package)
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build-package}"

# A package left from an earlier version would be checked beside this one.
rm -f "$build"/zarukusu_*.deb
bash "$repo/tools/package.sh" "$build"
debs=("$build"/zarukusu_*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "check-package.sh: expected one package: ${debs[*]}" >&2; exit 1; }

status=0
report=$(lintian --fail-on error,warning --display-info --tag-display-limit 0 "${debs[0]}" 2>&1) ||
  status=$?
[ -z "$report" ] || echo "$report"
[ "$status" -eq 0 ] || { echo "check-package.sh: lintian failed ($status)" >&2; exit 1; }
# To lintian an override that nothing needs any more is only information; here it fails, so that an
# override goes when what it excused has gone.
if grep -q 'unused-override\|mismatched-override' <<<"$report"; then
  echo "check-package.sh: remove the override lintian no longer needs" >&2
  exit 1
fi

# desktop-file-validate fails only on errors; its warnings and hints are not let through either.
report=$(desktop-file-validate "$repo/desktop/zarukusu.desktop" 2>&1) && [ -z "$report" ] || {
  echo "desktop-file-validate: ${report:-failed}" >&2
  exit 1
}

# The metainfo as the package installs it, validated with the desktop entry it names (validate-tree
# is validate over an installed tree), its pedantic hints shown. The one information let pass is
# that the id's top-level domain is unknown to appstreamcli: the project has no domain yet, and the
# id is under the reserved .invalid, as the maintainer's address is.
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "${debs[0]}" "$tree"
metainfo=("$tree"/usr/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || { echo "check-package.sh: the package has no metainfo" >&2; exit 1; }
report=$(appstreamcli validate-tree --no-net --strict --pedantic \
  --override=cid-maybe-not-rdns=pedantic "$tree" 2>&1) || {
  echo "appstreamcli: ${report:-failed}" >&2
  exit 1
}
echo "appstreamcli: $report"
echo "check-package.sh: lintian, desktop-file-validate and appstreamcli accept ${debs[0]##*/}"
