#!/usr/bin/env bash
# Fails with one line that says how to start the program when there is no display to show its
# windows on; says nothing otherwise. Without it Qt stops with its own message about platform
# plugins, which does not say what to do.
# Usage: require-display.sh <command...>   (the command that starts the program, for the message)
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: require-display.sh <command that starts the program>" >&2; exit 2; }

[ -n "${DISPLAY:-}" ] && exit 0
[ -n "${WAYLAND_DISPLAY:-}" ] && exit 0
# A platform chosen in QT_QPA_PLATFORM other than X11 or Wayland (offscreen, vnc, ...) needs
# neither. The variable may list platforms to try in turn (";"), each with options (":").
IFS=';' read -r -a platforms <<<"${QT_QPA_PLATFORM:-}"
for platform in "${platforms[@]}"; do
  case ${platform%%:*} in
    '' | xcb | wayland*) ;;
    *) exit 0 ;;
  esac
done

printf -v command '%q ' "$@"
echo "zarukusu: no display (neither DISPLAY nor WAYLAND_DISPLAY is set);" \
  "start it as: xvfb-run ${command% }" >&2
exit 1
