#!/usr/bin/env bash
# Alt+X with the Russian keyboard layout active: the key of X gives Alt+Ч, and the program must
# still take it for Alt+X and end with exit code 0.
# Usage: russian_layout.sh <path to zorvelt>
set -uo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
start_xvfb
start_program "$program"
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
