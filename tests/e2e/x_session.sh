# Shared by the end-to-end scripts (sourced): a private Xvfb server, the real program started on
# it, and cleanup of both at exit. After start_program, $window is the main window's id and
# $app_pid the program's process.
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

# Xvfb picks a free display number itself and writes it to the given descriptor, so that
# concurrent runs never race for one. -noreset: without it the server resets when its last
# client (the xdpyinfo probe) leaves and refuses connections for a moment.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n 1 "$work/display")"
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
}

# Starts the program and waits up to 10 s for its main window.
start_program() {
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  "$1" >"$work/app.log" 2>&1 &
  app_pid=$!
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --name 'Зорвелт' 2>/dev/null | head -n 1)"
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null ||
      fail "the program ended before showing its window: $(cat "$work/app.log")"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window titled Зорвелт within 10 s"
  sleep 0.5
}
