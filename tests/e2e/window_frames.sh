#!/usr/bin/env bash
# Under a real window manager (openbox) the frame comes after the first showing. The main
# window's outer size must still be 708 x 506, and the main window and both dialogs must be
# centred on the screen by their outer frames on their first showing; a dialog the person has
# moved opens where it was left.
# Usage: window_frames.sh <path to zorvelt>
set -uo pipefail
program="$1"
source "$(dirname "$0")/x_session.sh"
start_xvfb
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null; cleanup' EXIT
# Openbox sets its theme property once it has started; a window mapped earlier may stay unmanaged.
for _ in $(seq 100); do xprop -root _OB_THEME 2>/dev/null | grep -q '=' && break; sleep 0.1; done
xprop -root _OB_THEME 2>/dev/null | grep -q '=' || fail "openbox did not start: $(cat "$work/openbox.log")"
start_program "$program"
screen_w=1024
screen_h=768

# A client window's own rectangle on the screen: "x y width height".
client() {
  xwininfo -id "$1" | awk -F: '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
    /^ *Width/ {w = $2} /^ *Height/ {h = $2} END {print x + 0, y + 0, w + 0, h + 0}'
}
# The outer rectangle of a client window: its own rectangle widened by the frame the window
# manager reports. Prints "x y width height", nothing while the window has no frame yet.
outer() {
  local extents x y w h l r t b
  extents="$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$')" || return
  [ -n "$extents" ] || return
  IFS=', ' read -r l r t b <<<"$extents"
  read -r x y w h <<<"$(client "$1")"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}
# Waits up to 5 s for a window's outer rectangle to be the expected one; prints what it is.
expect_outer() {
  local id="$1" expected="$2" got=""
  for _ in $(seq 50); do
    got="$(outer "$id")"
    [ "$got" = "$expected" ] && break
    sleep 0.1
  done
  echo "$got"
}
centred() {  # width height -> the centred outer rectangle
  echo "$(((screen_w - $1) / 2)) $(((screen_h - $2) / 2)) $1 $2"
}
other_window() {
  local id
  for _ in $(seq 50); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$window" | head -n 1)"
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -qvx "$window" || return 0
    sleep 0.1
  done
  return 1
}

want="$(centred 708 506)"
got="$(expect_outer "$window" "$want")"
[ "$got" = "$want" ] || fail "main window: outer rectangle '$got', expected '$want'"

# The choice dialog (F2): centred by its frame at its first showing.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers F2
dialog="$(other_window 'Зорвелт')"
[ -n "$dialog" ] || fail "F2 showed no choice dialog"
read -r _ _ dw dh <<<"$(expect_outer "$dialog" "")"
[ -n "${dw:-}" ] || fail "the choice dialog got no frame"
want="$(centred "$dw" "$dh")"
got="$(expect_outer "$dialog" "$want")"
[ "$got" = "$want" ] || fail "choice dialog: outer rectangle '$got', expected '$want'"

# The person drags it by its title; Esc closes it, F2 opens it where it was left.
read -r fx fy _ _ <<<"$got"
xdotool mousemove $((fx + 60)) $((fy + 8)) mousedown 1
for step in 10 30 50 70; do
  sleep 0.05
  xdotool mousemove $((fx + 60 + step)) $((fy + 8 + step / 2))
done
sleep 0.1
xdotool mouseup 1
moved="$((fx + 70)) $((fy + 35)) $dw $dh"
got="$(expect_outer "$dialog" "$moved")"
[ "$got" = "$moved" ] || fail "the drag did not move the choice dialog: '$got', expected '$moved'"
xdotool key --clearmodifiers Escape
gone 'Зорвелт' || fail "Esc did not close the choice dialog"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers F2
dialog="$(other_window 'Зорвелт')"
[ -n "$dialog" ] || fail "F2 showed no choice dialog the second time"
sleep 0.5
got="$(expect_outer "$dialog" "$moved")"
[ "$got" = "$moved" ] || fail "choice dialog reopened at '$got', not where it was left ('$moved')"
xdotool key --clearmodifiers Escape
gone 'Зорвелт' || fail "Esc did not close the choice dialog the second time"

# The about dialog, from the toolbar's About button: the toolbar's wallpaper is found under the
# menu, the button stands 115 pixels from its left.
read -r cx cy _ _ <<<"$(client "$window")"
import -window root "$work/shot.png" || fail "screenshot failed"
bar_top=""
for dy in $(seq 0 60); do
  hex="$(convert "$work/shot.png" -crop "1x1+$((cx + 400))+$((cy + dy))" +repage -format '%[hex:p{0,0}]' info:)"
  if [ $((16#${hex:4:2})) -ge 180 ] && [ $((16#${hex:4:2})) -gt $((16#${hex:0:2} + 20)) ]; then
    bar_top=$((cy + dy))
    break
  fi
done
[ -n "$bar_top" ] || fail "no toolbar under the menu"
xdotool mousemove $((cx + 135)) $((bar_top + 23)) click 1
about="$(other_window 'О программе')"
[ -n "$about" ] || fail "the About button showed no about dialog"
read -r _ _ aw ah <<<"$(expect_outer "$about" "")"
[ -n "${aw:-}" ] || fail "the about dialog got no frame"
want="$(centred "$aw" "$ah")"
got="$(expect_outer "$about" "$want")"
[ "$got" = "$want" ] || fail "about dialog: outer rectangle '$got', expected '$want'"
echo "e2e: under openbox the main window is 708x506 outside and centred, both dialogs centred by their frames, a moved dialog reopens in place"
