#!/usr/bin/env bash
# The program as a native Wayland client: under weston's headless backend (CPU renderer, so that
# a screenshot shows what was drawn) it connects with the wayland platform alone (no X display
# to fall back on), shows its main window, and ends with status 0 when asked to by SIGTERM, the
# way a session or a service manager asks a program to end. The headless backend has no input
# devices, so no key can be sent there.
# Usage: wayland_smoke.sh <path to zorvelt>
set -uo pipefail
program="$1"
work="$(mktemp -d)"
weston_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "e2e wayland: $*" >&2; exit 1; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket="zorvelt-test"
weston --backend=headless-backend.so --use-pixman --debug --no-config --idle-time=0 \
  --width=1024 --height=768 --socket="$socket" >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "weston did not start: $(cat "$work/weston.log")"

# The client's protocol log (WAYLAND_DEBUG) shows the window being made and drawn.
(
  cd "$work" || exit 1
  exec env -u DISPLAY -u QT_QPA_PLATFORMTHEME WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    WAYLAND_DEBUG=1 "$program"
) >"$work/app.log" 2>&1 &
app_pid=$!
shown=""
for _ in $(seq 100); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended at start-up: $(grep -v '^\[' "$work/app.log" | head)"
  # The main window's toplevel, titled, configured by the compositor and given a buffer.
  if grep -q 'xdg_toplevel@[0-9]*\.set_title("Зорвелт")' "$work/app.log" &&
    grep -q 'ack_configure' "$work/app.log" && grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' "$work/app.log"; then
    shown=yes
    break
  fi
  sleep 0.1
done
[ -n "$shown" ] || fail "no titled, configured and drawn main window within 10 s"
sleep 1

# The screenshot must show the document area's grey, as a block of the window's size.
(cd "$work" && WAYLAND_DISPLAY="$socket" weston-screenshooter) >"$work/shot.log" 2>&1 ||
  fail "weston-screenshooter failed: $(cat "$work/shot.log")"
shot="$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)"
[ -n "$shot" ] || fail "no screenshot written"
grey="$(convert "$shot" -fill black +opaque '#808080' -fill white -opaque '#808080' \
  -format '%[fx:round(mean*w*h)]' info:)"
[ "${grey:-0}" -ge 100000 ] || fail "the screenshot shows no document area (${grey:-0} grey pixels)"

# Anything but the protocol log on stderr is a warning of the toolkit or of the program.
warnings="$(grep -v -e '^\[' -e '^ ' "$work/app.log" | head -n 5)"
[ -z "$warnings" ] || fail "the program printed: $warnings"

kill -TERM "$app_pid"
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "still running 10 s after SIGTERM"
wait "$app_pid"
code=$?
app_pid=""
[ "$code" -eq 0 ] || fail "exit status $code after SIGTERM (143 is a kill by the signal)"
echo "e2e wayland: native client showed its main window ($grey grey pixels on screen), SIGTERM ended it with 0"
