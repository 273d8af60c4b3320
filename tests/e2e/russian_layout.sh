#!/usr/bin/env bash
# Alt+X with the Russian keyboard layout active: the key of X gives Alt+Ч, and the program must
# still take it for Alt+X and end with exit code 0.
# Usage: russian_layout.sh <path to zorvelt>
set -uo pipefail
program="$1"
work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

unset QT_QPA_PLATFORM WAYLAND_DISPLAY
"$program" >"$work/app.log" 2>&1 &
app_pid=$!
window=""
for _ in $(seq 100); do
  window="$(xdotool search --onlyvisible --name 'Зорвелт' 2>/dev/null | head -n 1)"
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before showing its window: $(cat "$work/app.log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Зорвелт within 10 s"
sleep 0.5
# Russian first (active), US second, as a Russian user's desktop has them; set once the program
# runs, as a user switches layouts.
setxkbmap -layout ru,us || fail "setxkbmap failed"
sleep 0.5
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+Cyrillic_che
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "still running 5 s after Alt+X with the Russian layout"
wait "$app_pid"
code=$?
app_pid=""
[ "$code" -eq 0 ] || fail "exit code $code after Alt+X with the Russian layout"
echo "e2e: Alt+X with the Russian layout exited 0"
