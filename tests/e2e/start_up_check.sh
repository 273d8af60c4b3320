#!/usr/bin/env bash
# The start-up check decides by the platform the toolkit really uses: -platform offscreen needs
# no display and runs; a DISPLAY or WAYLAND_DISPLAY that names no server gives one line on stderr
# and exit status 1, not the toolkit's abort (exit 134 and a long report).
# Usage: start_up_check.sh <path to zorvelt>
set -uo pipefail
program="$1"
failed=0
# A display number with no server behind it.
free_display=7345
while [ -e "/tmp/.X11-unix/X$free_display" ] || [ -e "/tmp/.X$free_display-lock" ]; do
  free_display=$((free_display + 1))
done
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT

# Each case: what, expected (runs / fails), then the environment and arguments for env.
check() {
  local what="$1" expected="$2"
  shift 2
  local err code lines
  err="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" \
    timeout 4 env "$@" 2>&1 >/dev/null)"
  code=$?
  lines="$(printf '%s\n' "$err" | grep -c .)"
  case "$expected" in
    runs) [ "$code" -eq 124 ] && return ;;
    fails) [ "$code" -eq 1 ] && [ "$lines" -eq 1 ] && grep -q '^zorvelt: no display' <<<"$err" && return ;;
  esac
  echo "start_up_check: $what: expected it $expected, got exit $code and $lines lines: $err" >&2
  failed=1
}

check "-platform offscreen without a display" runs "$program" -platform offscreen
check "-platform offscreen beside a DISPLAY with no server" runs \
  DISPLAY=":$free_display" "$program" -platform offscreen
check "QT_QPA_PLATFORM=offscreen" runs QT_QPA_PLATFORM=offscreen "$program"
check "DISPLAY with no server" fails DISPLAY=":$free_display" "$program"
check "WAYLAND_DISPLAY with no server" fails \
  WAYLAND_DISPLAY=zorvelt-nowhere QT_QPA_PLATFORM=wayland "$program"
check "both with no server, Wayland first" fails DISPLAY=":$free_display" \
  WAYLAND_DISPLAY=zorvelt-nowhere QT_QPA_PLATFORM="wayland;xcb" "$program"
check "-platform xcb without a display" fails "$program" -platform xcb
exit "$failed"
