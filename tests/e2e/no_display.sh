#!/usr/bin/env bash
# Without a display (no DISPLAY, no WAYLAND_DISPLAY) the program and scripts/run each say so in one
# line and exit non-zero, also when QT_QPA_PLATFORM names only platforms that need a display;
# the toolkit's own abort (exit 134 and a long message) must not show.
# Usage: no_display.sh <path to zorvelt> <path to scripts/run>
set -uo pipefail
program="$1"
run_script="$2"
failed=0
check() {
  local what="$1" platform="$2"
  shift 2
  local err code lines
  err="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM="$platform" timeout 20 "$@" 2>&1 >/dev/null)"
  code=$?
  lines="$(printf '%s\n' "$err" | grep -c .)"
  if [ "$code" -eq 0 ] || [ "$code" -ge 124 ] || [ "$lines" -ne 1 ] || ! grep -q 'no display' <<<"$err"; then
    echo "no_display: $what with QT_QPA_PLATFORM='$platform': exit $code, $lines lines: $err" >&2
    failed=1
  fi
}
for platform in "" xcb "wayland;xcb"; do
  check zorvelt "$platform" "$program"
  check scripts/run "$platform" "$run_script"
done
exit "$failed"
