#!/usr/bin/env bash
# Smoke test of the real program on a real X server: start it under Xvfb, wait for its window,
# check that the window shows something, open a horoscope with F2 and Enter, press Alt+X and
# expect a clean exit within seconds.
# Usage: smoke.sh <path to zorvelt>
set -uo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
start_xvfb
start_program "$program"

# The window's area must show more than one flat colour (menu bar, captions, grey client area).
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$work/shot.png" || fail "screenshot failed"
colours="$(convert "$work/shot.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format '%k' info:)"
[ "${colours:-0}" -ge 3 ] || fail "the window area is blank (${colours:-0} colours)"
grey="$(convert "$work/shot.png" -crop "1x1+$((X + WIDTH / 2))+$((Y + HEIGHT - 10))" +repage -format '%[hex:p{0,0}]' info:)"
[ "$grey" = "808080" ] || fail "the client area is not grey at its bottom centre (#$grey)"

# The toolbar: a light-blue wallpaper strip right under the menu, with the New button at its
# left. Clicking New opens the choice dialog (a second window of the same title), which Esc
# closes; dragging the bar's face to the left edge docks it there, upright, full height.
shot_pixel() { convert "$work/shot.png" -crop "1x1+$1+$2" +repage -format '%[hex:p{0,0}]' info:; }
light_blue() { local h="$1"; [ $((16#${h:4:2})) -ge 180 ] && [ $((16#${h:4:2})) -gt $((16#${h:0:2} + 20)) ]; }
bar_top=""
for dy in $(seq 0 60); do
  if light_blue "$(shot_pixel $((X + 400)) $((Y + dy)))"; then bar_top=$((Y + dy)); break; fi
done
[ -n "$bar_top" ] || fail "no toolbar wallpaper under the menu"
count_windows() { xdotool search --onlyvisible --name 'Зорвелт' 2>/dev/null | wc -l; }
xdotool mousemove $((X + 31)) $((bar_top + 22)) click 1
for _ in $(seq 50); do [ "$(count_windows)" -ge 2 ] && break; sleep 0.1; done
[ "$(count_windows)" -ge 2 ] || fail "the New button opened no dialog"
dialog="$(xdotool search --onlyvisible --name 'Зорвелт' | grep -v "^$window\$" | head -n 1)"
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool key --clearmodifiers Escape
for _ in $(seq 50); do [ "$(count_windows)" -le 1 ] && break; sleep 0.1; done
[ "$(count_windows)" -le 1 ] || fail "the choice dialog did not close on Esc"

xdotool mousemove $((X + 105)) $((bar_top + 20)) mousedown 1
for step in 10 40 120 200 260; do
  sleep 0.05
  xdotool mousemove $((X + 105 - step * 105 / 260 + 20 * step / 260)) $((bar_top + 20 + step))
done
sleep 0.2
# Mid-drag the dotted frame stands over the left strip; over the grey its dots are black.
import -window root "$work/shot.png" || fail "screenshot failed"
[ "$(shot_pixel $((X + 1)) $((Y + 300)))$(shot_pixel $((X + 1)) $((Y + 301)))" != "808080808080" ] ||
  fail "no drag frame at the left edge during the drag"
xdotool mouseup 1
sleep 0.5
import -window root "$work/shot.png" || fail "screenshot failed"
light_blue "$(shot_pixel $((X + 20)) $((Y + HEIGHT - 20)))" || fail "the toolbar is not docked at the left edge"
[ "$(shot_pixel $((X + 400)) $((bar_top + 20)))" = "808080" ] || fail "the top strip is not free after the drag"
[ "$(shot_pixel $((X + 60)) $((bar_top + 200)))" = "808080" ] || fail "the docked toolbar is wider than 46"
echo "e2e: New opened the choice dialog; the toolbar docked at the left edge"

# New horoscope: F2 opens the choice dialog (a second visible window titled Зорвелт), Enter takes
# its first-opening choice. The main window then holds a horoscope window, checked by screenshot
# difference: a point of the document area near its top-left corner, grey before, is covered by
# the new document window (placed at the area's origin) afterwards.
probe_x=$((X + 100))
probe_y=$((Y + 150))
probe() { convert "$1" -crop "1x1+$probe_x+$probe_y" +repage -format '%[hex:p{0,0}]' info:; }
[ "$(probe "$work/shot.png")" = "808080" ] || fail "the document area is not grey at $probe_x,$probe_y before F2"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers F2
dialog=""
for _ in $(seq 50); do
  dialog="$(xdotool search --onlyvisible --name 'Зорвелт' 2>/dev/null | grep -vx "$window" | head -n 1)"
  [ -n "$dialog" ] && break
  sleep 0.1
done
[ -n "$dialog" ] || fail "F2 showed no choice dialog within 5 s"
sleep 0.3
xdotool windowfocus --sync "$dialog" 2>/dev/null
xdotool key --clearmodifiers Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name 'Зорвелт' 2>/dev/null | grep -qx "$dialog" || break
  sleep 0.1
done
xdotool search --onlyvisible --name 'Зорвелт' 2>/dev/null | grep -qx "$dialog" &&
  fail "the choice dialog is still shown 5 s after Enter"
sleep 0.5
import -window root "$work/shot2.png" || fail "screenshot after Enter failed"
covered="$(probe "$work/shot2.png")"
[ "$covered" != "808080" ] || fail "no horoscope window in the main window after F2, Enter"

xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+x
for _ in $(seq 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "still running 5 s after Alt+X"; fi
wait "$app_pid"
code=$?
app_pid=""
[ "$code" -eq 0 ] || fail "exit code $code after Alt+X"
echo "e2e: window shown (${WIDTH}x${HEIGHT} at $X,$Y, $colours colours), F2 and Enter opened a horoscope window (#$covered at $probe_x,$probe_y), Alt+X exited 0"
