#!/usr/bin/env bash
# Builds the Debian package and has Debian's own tools check it: lintian on the package, failing on
# any error or warning (its information tags are shown and pass), and desktop-file-validate on the
# desktop entry, failing on anything it says. Reuses tools/package.sh's build folder, so a second
# run only rebuilds what changed.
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
echo "check-package.sh: lintian and desktop-file-validate accept ${debs[0]##*/}"
