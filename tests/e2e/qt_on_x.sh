#!/usr/bin/env bash
# Runs one class of the Qt tests on the xcb platform against a private Xvfb:
# what can only be seen on a real X server (the present through shared
# memory). Xvfb options after the class, e.g. "-extension MIT-SHM" for a
# server without shared memory. PEK_TEST_X_OVER_TCP=1 connects the program
# over TCP on the loopback, as to a display on another machine.
# Usage: qt_on_x.sh QT-TEST-PROGRAM CLASS [Xvfb options...]
set -uo pipefail
source "$(dirname "$0")/x_session.sh"
require_tools Xvfb
PROGRAM=$1 CLASS=$2
shift 2
WORK=$(mktemp -d)
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  cleanup_session "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
if [ "${PEK_TEST_X_OVER_TCP:-0}" = 1 ]; then
  # Host-based access control still refuses other machines.
  start_xvfb "$@" -listen tcp || exit 1
  DISPLAY="localhost:$DISPLAY_NUMBER"
else
  start_xvfb "$@" || exit 1
fi
mkdir -m 700 "$WORK/run"
XDG_RUNTIME_DIR="$WORK/run" QT_QPA_PLATFORM=xcb "$PROGRAM" "$CLASS"
