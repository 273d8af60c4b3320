#!/usr/bin/env bash
# Runs one accessibility-bus test of a11y_test.py: a private Xvfb server, a private D-Bus
# session bus, and in it the accessibility bus, its registry and the real program, read and
# driven through AT-SPI as a screen reader does.
# Usage: a11y.sh <case> <path to zorvelt> <path to zorvelt-cli>
set -uo pipefail
source "$(dirname "$0")/x_session.sh"
start_xvfb
export E2E_WORK="$work"
# The interface's texts are Russian; the bus and the program must not fall back to ASCII.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/a11y_test.py" "$@"
code=$?
[ "$code" -eq 0 ] || { for log in "$work"/*.log; do echo "--- $log" >&2; tail -n 20 "$log" >&2; done; }
exit "$code"
