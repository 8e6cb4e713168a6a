# Shared by the end-to-end and install tests that need a display: a private
# Xvfb, bounded X client calls, waiting helpers, a pass/fail tally, and the
# programs a test starts, each with its standard error in a file of its own,
# so that a failing test can say what they said.
# Sourced, not run.
# The caller sets WORK (a scratch folder) before it calls start_xvfb or
# start_program; cleanup_session ends what was started, reports the programs
# when the test failed, and removes WORK.

XVFB_PID=""
failures=0

# The test's own time limit, PEK_TEST_TIME_LIMIT seconds (set by its CTest
# entry, a little below the runner's): past it the test ends as failed and
# still reports what its programs said, where the runner would kill it
# without a word.
# The watch ends by itself within a second of the test, however it ends.
LIMIT_PID=""
if [ -n "${PEK_TEST_TIME_LIMIT:-}" ]; then
  test_pid=$$
  (
    exec </dev/null
    deadline=$((SECONDS + PEK_TEST_TIME_LIMIT))
    while kill -0 "$test_pid" 2>/dev/null; do
      if [ $SECONDS -ge $deadline ]; then
        echo "FAIL: the test's time limit of $PEK_TEST_TIME_LIMIT s ran out"
        kill -TERM "$test_pid"
        exit 0
      fi
      sleep 1 >/dev/null 2>&1
    done
  ) &
  LIMIT_PID=$!
fi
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

# --- the programs a test starts ----------------------------------------------
# Each one is noted with what it is, the file holding its standard error and,
# once it has been waited for, how it ended.
PROGRAM_PIDS=()
declare -A PROGRAM_WHAT=() PROGRAM_ERR=() PROGRAM_END=()
# note_program PID WHAT STDERR-FILE: a program started by the test itself.
note_program() {
  PROGRAM_PIDS+=("$1")
  PROGRAM_WHAT[$1]=$2
  PROGRAM_ERR[$1]=$3
}
# Notes how a program ended from the status that wait gave ($2) for pid $1,
# after the words $3.
note_end() {
  [ -n "${PROGRAM_WHAT[$1]:-}" ] || return 0
  if [ "$2" -gt 128 ] && [ "$2" -lt 160 ]; then
    PROGRAM_END[$1]="${3:-}ended by SIG$(kill -l "$(($2 - 128))" 2>/dev/null || echo "$(($2 - 128))") (status $2)"
  else
    PROGRAM_END[$1]="${3:-}exit status $2"
  fi
}

# note_log WHAT FILE: what a program that the test did not start itself
# wrote (a saver started by a daemon), shown with the programs.
LOG_WHAT=() LOG_FILE=()
note_log() {
  LOG_WHAT+=("$1")
  LOG_FILE+=("$2")
}

PROGRAM_COUNT=0
# start_program WHAT FOLDER [NAME=VALUE...] COMMAND [ARG...]: runs COMMAND in
# FOLDER in the background, with those environment settings, its standard
# error into a file of its own in WORK (PROGRAM_ERR_FILE); sets PROGRAM_PID.
# The pid is the program's own, so signals sent to it reach the program.
start_program() {
  local what=$1 dir=$2
  shift 2
  PROGRAM_COUNT=$((PROGRAM_COUNT + 1))
  PROGRAM_ERR_FILE="$WORK/program$PROGRAM_COUNT.err"
  (cd "$dir" && exec env "$@" 2>"$PROGRAM_ERR_FILE") &
  PROGRAM_PID=$!
  note_program "$PROGRAM_PID" "$what" "$PROGRAM_ERR_FILE"
}

# For a failed test: every program it started, how it ended (or that it still
# ran) and the last lines of its standard error (the tick trace, where the
# test turned it on).
report_programs() {
  local pid end i lines=${REPORT_LINES:-15}
  [ $((${#PROGRAM_PIDS[@]} + ${#LOG_FILE[@]})) -gt 0 ] || return 0
  echo "--- what the programs said (the last $lines lines of each one's stderr)"
  for pid in "${PROGRAM_PIDS[@]}"; do
    end=${PROGRAM_END[$pid]:-}
    if [ -z "$end" ]; then
      kill -0 "$pid" 2>/dev/null && end="still running" || end="ended, status not taken"
    fi
    echo "--- ${PROGRAM_WHAT[$pid]} (pid $pid): $end"
    show_tail "${PROGRAM_ERR[$pid]}" "$lines"
  done
  for i in "${!LOG_FILE[@]}"; do
    echo "--- ${LOG_WHAT[$i]}"
    show_tail "${LOG_FILE[$i]}" "$lines"
  done
}
show_tail() {
  if [ -s "$1" ]; then
    tail -n "$2" "$1" | sed 's/^/    /'
  else
    echo "    (nothing on stderr)"
  fi
}

# Ends process $1: SIGTERM, up to 5 seconds to go, then SIGKILL.
stop_pid() {
  kill -0 "$1" 2>/dev/null || { reap "$1"; return 0; }
  kill -TERM "$1" 2>/dev/null
  local i how="stopped by the test with SIGTERM: "
  for i in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && how="killed by the test, still running 5 s after SIGTERM: "
  kill -KILL "$1" 2>/dev/null
  reap "$1" "$how"
  return 0
}
# Waits for a program of ours that has ended, noting how ($2 before it).
reap() {
  [ -n "${PROGRAM_END[$1]:-}" ] && return 0
  local status=0
  wait "$1" 2>/dev/null || status=$?
  note_end "$1" "$status" "${2:-}"
}

# Xvfb picks a free display itself and tells its number through -displayfd.
# -noreset: when its last client goes, an X server resets and for a moment
# takes no connection; a test that ends its only program and starts the next
# one at once (a killed copy, then a new start) would meet that moment.
# Arguments go to Xvfb as well.
start_xvfb() {
  mkfifo "$WORK/displayfd"
  # The caller's options come last, so that they can override these.
  Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$WORK/displayfd" 2>"$WORK/xvfb.log" &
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
  EXIT_CODE=0
  wait "$1" || EXIT_CODE=$?
  note_end "$1" "$EXIT_CODE"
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

# Ends every program still running, then Xvfb; with a non-zero $1 (the
# test's exit status) or a failure counted, reports what the programs said
# before WORK goes.
cleanup_session() {
  local status=${1:-0} pid running
  [ -n "$LIMIT_PID" ] && kill "$LIMIT_PID" 2>/dev/null
  # Only the shell's running jobs are signalled: the pid of a program that
  # ended may belong to another process by now.
  running=" $(jobs -rp | tr '\n' ' ') "
  for pid in "${PROGRAM_PIDS[@]}"; do
    if [[ $running == *" $pid "* ]]; then stop_pid "$pid"; else reap "$pid"; fi
  done
  if [ "$status" -ne 0 ] || [ "$failures" -gt 0 ]; then
    report_programs
  fi
  [ -n "$XVFB_PID" ] && stop_pid "$XVFB_PID"
  rm -rf "$WORK"
}
