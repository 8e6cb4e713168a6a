# Shared by the end-to-end and install tests that need a display: a private
# Xvfb, bounded X client calls, waiting helpers and a pass/fail tally.
# Sourced, not run.
# The caller sets WORK (a scratch folder) before it calls start_xvfb;
# cleanup_session ends what was started and removes WORK.

XVFB_PID=""
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
finish() {
  echo "$failures failure(s)"
  [ "$failures" -eq 0 ]
}

# Exits the test with a message when one of the tools it needs is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
  done
}

# Ends process $1: SIGTERM, up to 5 seconds to go, then SIGKILL.
stop_pid() {
  kill -0 "$1" 2>/dev/null || return 0
  kill -TERM "$1" 2>/dev/null
  local i
  for i in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null
  wait "$1" 2>/dev/null
  return 0
}

# Xvfb picks a free display itself and tells its number through -displayfd.
# -noreset: when its last client goes, an X server resets and for a moment
# takes no connection; a test that ends its only program and starts the next
# one at once (a killed copy, then a new start) would meet that moment.
# Arguments go to Xvfb as well.
start_xvfb() {
  mkfifo "$WORK/displayfd"
  Xvfb -displayfd 3 -noreset "$@" -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/displayfd" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  read -r -t 20 DISPLAY_NUMBER <"$WORK/displayfd" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; return 1; }
  export DISPLAY=":$DISPLAY_NUMBER"
  echo "display $DISPLAY"
}

XDOTOOL=$(command -v xdotool)
xdotool() { timeout 10 "$XDOTOOL" "$@"; }

# Waits up to $2 seconds for a visible window titled $1; prints its id.
wait_window() {
  local deadline=$((SECONDS + $2)) id
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

# Waits up to $2 seconds for process $1 to end; sets EXIT_CODE.
wait_exit() {
  local deadline=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
  wait "$1"
  EXIT_CODE=$?
  return 0
}

# Runs the command "$2..." every 0.1 s until it succeeds, for up to $1 seconds.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -ge $deadline ] && return 1
    sleep 0.1
  done
}

# Screenshot of the root window into $1; true when it shows more than 8
# colours (left in `colours` for the caller's message).
screen_has_picture() {
  timeout 20 import -window root "$1" 2>/dev/null || return 1
  colours=$(identify -format '%k' "$1" 2>/dev/null || echo 0)
  [ "${colours:-0}" -gt 8 ]
}

cleanup_session() {
  [ -n "$XVFB_PID" ] && stop_pid "$XVFB_PID"
  rm -rf "$WORK"
}
