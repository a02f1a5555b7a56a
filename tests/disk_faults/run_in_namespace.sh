#!/usr/bin/env bash
# Runs the disk fault cases of the window tests in a private mount namespace, where each case
# mounts a small file system of its own, fills it or makes it read-only. Needs root (CI is);
# where mounting is not permitted, says so and exits 77, which CTest shows as skipped.
# Usage: run_in_namespace.sh <ui_tests>
set -uo pipefail
ui_tests=$1

probe='d=$(mktemp -d) && mount -t tmpfs -o size=4k tmpfs "$d" && umount "$d" && rmdir "$d"'
if ! unshare --mount --propagation private sh -c "$probe" 2>/dev/null; then
  echo "disk faults skipped: mounting a file system is not permitted here (run as root)"
  exit 77
fi
output=$(unshare --mount --propagation private env ZARUKUSU_DISK_FAULTS=1 "$ui_tests" \
  --gtest_filter='*DiskFault*' 2>&1)
status=$?
echo "$output"
# A filter that matches nothing passes too: the cases must have run.
if [ $status -eq 0 ] && ! grep -q '^\[  PASSED  \] [1-9]' <<<"$output"; then
  echo "disk faults: no case ran" >&2
  exit 1
fi
exit $status
