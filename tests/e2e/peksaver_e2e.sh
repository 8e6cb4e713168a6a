#!/usr/bin/env bash
# peksaver end to end: starts its own Xvfb and drives the saver with real X
# input (xdotool): full screen without argument, with /s, -a and /A; the first
# mouse movement lets it run and the second ends it, as a key and a click do;
# /c and /a show their messages and create no saver window, and /c ends
# silently while a full-screen saver runs; a preview inside a 152 x 112 test
# window ignores input and ends when that window goes; XSCREENSAVER_WINDOW and
# -window-id draw into a daemon's window until SIGTERM or SIGINT; a bad
# preview id is refused in a message box, in Japanese and in English, and a
# bad id from a daemon is printed and ends the saver at once. The saver's
# input trace (PEK_TRACE=1) says which events reached it; a failing test
# prints each start's exit status and the last lines it wrote. With
# PEK_E2E_SHOTS=<folder> the screenshots are kept.
# Usage: peksaver_e2e.sh <peksaver> <pek_test_host_window>
set -uo pipefail

SAVER=$(readlink -f "$1")
HOSTWIN=$(readlink -f "$2")

# Xvfb, bounded X client calls, the waiting helpers and the pass/fail tally.
source "$(dirname "$0")/x_session.sh"
require_tools Xvfb xdotool xwininfo import convert timeout
WORK=$(mktemp -d)
# xwininfo falls back to asking for a click on a bad id: bounded as well.
XWININFO=$(command -v xwininfo)
xwininfo() { timeout 10 "$XWININFO" "$@"; }

SAVER_PID=""
HOST_PID=""
stop_saver() {
  [ -n "$SAVER_PID" ] && stop_pid "$SAVER_PID"
  SAVER_PID=""
}
stop_host() {
  [ -n "$HOST_PID" ] && { exec 5>&-; stop_pid "$HOST_PID"; }
  HOST_PID=""
}
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  stop_saver
  stop_host
  cleanup_session "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# The display never resets (start_xvfb), so it keeps its state, the pointer
# among it, between clients.
start_xvfb || exit 1
export QT_QPA_PLATFORM=xcb
export PEK_TRACE=1
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XSCREENSAVER_WINDOW
# Under a Japanese system, the messages as they are written; a run sets
# LANG=en_US.UTF-8 for English.
export LANG=ja_JP.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

RUN=0
# Starts the saver with the given arguments (and the environment of the caller).
start_saver() {
  RUN=$((RUN + 1))
  # Not holding the test window's input open (fd 5): it ends when the test closes it.
  "$SAVER" "$@" >"$WORK/out.$RUN" 2>"$WORK/err.$RUN" 5>&- &
  SAVER_PID=$!
  note_program "$SAVER_PID" "peksaver $*" "$WORK/err.$RUN"
}
saver_window() { xdotool search --onlyvisible --class '^TPek_Scr_Form1$' 2>/dev/null | head -1; }
has_saver_window() { [ -n "$(saver_window)" ]; }
message_window() { xdotool search --onlyvisible --name '^peksaver$' 2>/dev/null | head -1; }
has_message_window() { [ -n "$(message_window)" ]; }
moves_seen() { grep -c '^input move' "$WORK/err.$RUN"; }
seen_at_least() { [ "$(moves_seen)" -ge "$1" ]; }
saver_running() { kill -0 "$SAVER_PID" 2>/dev/null; }

# The frame shows the back buffer: the ramp's dark navy and the strokes' white.
shows_saver_frame() {
  local file=$1
  shift
  import "$@" "$file" 2>/dev/null || return 1
  local colours
  colours=$(convert "$file" -format %c histogram:info:- | sort -rn)
  echo "$colours" | head -1 | grep -q '#000060' && echo "$colours" | grep -q '#FFFFFF'
}
shot() {
  [ -n "${PEK_E2E_SHOTS:-}" ] && mkdir -p "$PEK_E2E_SHOTS" && cp "$1" "$PEK_E2E_SHOTS/"
  return 0
}

# A full-screen start: its window covers the screen and shows frames.
full_screen_start() {
  local what=$1
  shift
  start_saver "$@"
  if ! wait_for 15 has_saver_window; then
    fail "$what: no saver window"
    stop_saver
    return 1
  fi
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$(saver_window)" | tr '\n' ' ')
  case "$geometry" in
    *"X=0 Y=0 WIDTH=1024 HEIGHT=768"*) pass "$what: the saver window covers the screen" ;;
    *) fail "$what: geometry $geometry" ;;
  esac
  return 0
}

# --- full screen ------------------------------------------------------------
xdotool mousemove 500 400
if full_screen_start "no argument"; then
  if wait_for 10 shows_saver_frame "$WORK/fullscreen.png" -window root; then
    pass "no argument: the screen shows the saver's frames"
    shot "$WORK/fullscreen.png"
  else
    fail "no argument: no saver frame on the screen"
  fi
  # The first movement lets it run, the second ends it.
  xdotool mousemove 520 410
  wait_for 10 seen_at_least 1 || fail "the first mouse movement did not reach the saver"
  sleep 1
  saver_running && pass "the first mouse movement does not close" || fail "the first mouse movement closed the saver"
  xdotool mousemove 540 420
  if wait_exit "$SAVER_PID" 10; then
    [ "$EXIT_CODE" -eq 0 ] && pass "the second mouse movement closes, exit 0" || fail "exit code $EXIT_CODE after the second movement"
  else
    fail "the second mouse movement did not close the saver"
  fi
  SAVER_PID=""
fi

for args in "/s" "-s" "-a" "/A" "/S"; do
  if full_screen_start "$args" "$args"; then
    xdotool key a
    if wait_exit "$SAVER_PID" 10; then
      [ "$EXIT_CODE" -eq 0 ] && pass "$args: a key closes, exit 0" || fail "$args: exit code $EXIT_CODE after a key"
    else
      fail "$args: a key did not close the saver"
    fi
    SAVER_PID=""
  fi
done

if full_screen_start "click" /s; then
  xdotool click 1
  if wait_exit "$SAVER_PID" 10; then
    [ "$EXIT_CODE" -eq 0 ] && pass "a click closes, exit 0" || fail "exit code $EXIT_CODE after a click"
  else
    fail "a click did not close the saver"
  fi
  SAVER_PID=""
fi

# SIGTERM, SIGINT, SIGHUP end it orderly with 0; the next start runs again.
for sig in TERM INT HUP; do
  if full_screen_start "SIG$sig" /s; then
    kill -"$sig" "$SAVER_PID"
    if wait_exit "$SAVER_PID" 10; then
      [ "$EXIT_CODE" -eq 0 ] && pass "SIG$sig ends the saver with 0" || fail "SIG$sig: exit code $EXIT_CODE"
    else
      fail "SIG$sig did not end the saver"
    fi
    SAVER_PID=""
  fi
done

# --- the two refusals ---------------------------------------------------------
for refusal in "/c:settings" "/a:password"; do
  arg=${refusal%%:*}
  what=${refusal#*:}
  start_saver "$arg"
  if wait_for 15 has_message_window; then
    pass "$arg: a message box titled peksaver"
    sleep 0.5
    import -window root "$WORK/$what.png" && shot "$WORK/$what.png"
    # A dialog with its icon, text and button on the screen, not a saver frame.
    colours=$(identify -format '%k' "$WORK/$what.png" 2>/dev/null || echo 0)
    [ "${colours:-0}" -gt 8 ] && ! convert "$WORK/$what.png" -format %c histogram:info:- | grep -q '#000060' &&
      pass "$arg: the screenshot shows the message box" || fail "$arg: the screenshot shows no message box"
    has_saver_window && fail "$arg: a saver window was created" || pass "$arg: no saver window"
    xdotool key Return
    if wait_exit "$SAVER_PID" 10; then
      [ "$EXIT_CODE" -eq 0 ] && pass "$arg: exit 0 after OK" || fail "$arg: exit code $EXIT_CODE"
    else
      fail "$arg: the message did not end the program"
    fi
  else
    fail "$arg: no message box"
  fi
  stop_saver
done

# /c while a full-screen saver runs: silent, exit 0, the running one goes on.
if full_screen_start "under /c" /s; then
  FULL_PID=$SAVER_PID
  RUN_FULL=$RUN
  start_saver /c
  if wait_exit "$SAVER_PID" 10; then
    [ "$EXIT_CODE" -eq 0 ] && pass "/c beside a running saver: exit 0" || fail "/c beside a running saver: exit code $EXIT_CODE"
  else
    fail "/c beside a running saver did not end"
  fi
  has_message_window && fail "/c beside a running saver showed a message" || pass "/c beside a running saver ends silently"
  kill -0 "$FULL_PID" 2>/dev/null && pass "the running saver goes on" || fail "the running saver ended"
  SAVER_PID=$FULL_PID
  RUN=$RUN_FULL
  stop_saver
fi

# --- a host window: the preview pane, a daemon's window ----------------------
# Starts a test window of $1 x $2 at ($3, $4); sets HOST_ID.
start_host() {
  rm -f "$WORK/host.in" "$WORK/host.id" && mkfifo "$WORK/host.in"
  "$HOSTWIN" "$@" <"$WORK/host.in" >"$WORK/host.id" 2>&1 &
  HOST_PID=$!
  note_program "$HOST_PID" "test window $*" "$WORK/host.id"
  exec 5>"$WORK/host.in"
  wait_for 10 test -s "$WORK/host.id"
  HOST_ID=$(head -1 "$WORK/host.id")
  case "$HOST_ID" in
    "" | *[!0-9]*) echo "the test window did not start: $HOST_ID"; exit 1 ;;
  esac
}
close_host() {
  exec 5>&-
  wait_exit "$HOST_PID" 10
  HOST_PID=""
}
host_children() { xwininfo -children -id "$HOST_ID" 2>/dev/null | sed -n 's/^ *\([0-9]*\) child.*/\1/p'; }
has_child() { [ "$(host_children)" = 1 ]; }

start_host 152 112 100 100
start_saver /p "$HOST_ID"
if wait_for 15 has_child; then
  pass "/p: a child window inside the 152 x 112 preview"
  child=$(xwininfo -children -id "$HOST_ID" | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | head -1)
  xwininfo -id "$child" | grep -q 'Width: 152' && xwininfo -id "$child" | grep -q 'Height: 112' &&
    pass "/p: the child fills the preview" || fail "/p: the child does not fill the preview"
  if wait_for 10 shows_saver_frame "$WORK/preview.png" -window "$HOST_ID"; then
    pass "/p: the preview shows the saver's frames"
    import -window root -crop 352x312+0+0 "$WORK/saver-preview.png" && shot "$WORK/saver-preview.png"
  else
    fail "/p: no saver frame in the preview"
  fi
  has_saver_window && fail "/p: a full-screen window" || true
  # Input over the preview does nothing.
  for xy in "150 150" "170 160" "160 170"; do xdotool mousemove $xy; done
  xdotool click 1
  xdotool key a
  wait_for 10 seen_at_least 3 || fail "/p: the movements did not reach the preview"
  sleep 1
  saver_running && pass "/p: movements, a click and a key do not close a preview" || fail "/p: input closed the preview"
  # A preview is not an instance: a full-screen start still runs.
  PREVIEW_PID=$SAVER_PID
  PREVIEW_RUN=$RUN
  if full_screen_start "full screen beside a preview" /s; then
    xdotool key a
    wait_exit "$SAVER_PID" 10 || fail "the full-screen saver beside the preview did not close"
  fi
  SAVER_PID=$PREVIEW_PID
  RUN=$PREVIEW_RUN
  # The pane goes: the preview ends with it.
  close_host
  if wait_exit "$SAVER_PID" 10; then
    [ "$EXIT_CODE" -eq 0 ] && pass "/p: ends with exit 0 when the preview pane goes" || fail "/p: exit code $EXIT_CODE after the pane went"
  else
    fail "/p: the preview did not end with its pane"
  fi
  SAVER_PID=""
else
  fail "/p: no child window in the preview"
fi
stop_saver
stop_host

# A daemon's window by XSCREENSAVER_WINDOW (xscreensaver passes -root as well).
start_host 320 240 400 300
XSCREENSAVER_WINDOW="$(printf '0x%x' "$HOST_ID")" start_saver -root
if wait_for 15 has_child; then
  pass "XSCREENSAVER_WINDOW: the saver draws inside the daemon's window"
  wait_for 10 shows_saver_frame "$WORK/daemon.png" -window "$HOST_ID" && pass "XSCREENSAVER_WINDOW: frames shown" ||
    fail "XSCREENSAVER_WINDOW: no frame"
  has_saver_window && fail "XSCREENSAVER_WINDOW: a full-screen window" || true
  xdotool mousemove 450 350; xdotool mousemove 470 360; xdotool key a
  sleep 1
  saver_running && pass "XSCREENSAVER_WINDOW: input does not close it" || fail "XSCREENSAVER_WINDOW: input closed it"
  kill -TERM "$SAVER_PID"
  if wait_exit "$SAVER_PID" 10; then
    [ "$EXIT_CODE" -eq 0 ] && pass "XSCREENSAVER_WINDOW: SIGTERM ends it with 0" || fail "XSCREENSAVER_WINDOW: exit code $EXIT_CODE"
  else
    fail "XSCREENSAVER_WINDOW: SIGTERM did not end it"
  fi
  SAVER_PID=""
else
  fail "XSCREENSAVER_WINDOW: no child window"
fi
stop_saver
wait_for 5 bash -c "[ \"\$(xwininfo -children -id $HOST_ID | sed -n 's/^ *\([0-9]*\) child.*/\1/p')\" = 0 ]"
start_saver -window-id "$(printf '0x%x' "$HOST_ID")"
if wait_for 15 has_child; then
  kill -INT "$SAVER_PID"
  wait_exit "$SAVER_PID" 10 && [ "$EXIT_CODE" -eq 0 ] && pass "-window-id: drawn into, SIGINT ends it with 0" ||
    fail "-window-id: did not end with 0 on SIGINT"
  SAVER_PID=""
else
  fail "-window-id: no child window"
fi
stop_saver
stop_host

# --- refused window ids -------------------------------------------------------
start_saver /p abc
if wait_for 15 has_message_window; then
  grep -q 'ウィンドウ番号' "$WORK/err.$RUN" && pass "/p abc: the message names the fault" || fail "/p abc: stderr $(cat "$WORK/err.$RUN")"
  has_saver_window && fail "/p abc: a saver window" || true
  xdotool key Return
  wait_exit "$SAVER_PID" 10 && [ "$EXIT_CODE" -eq 1 ] && pass "/p abc: exit 1 after the message" || fail "/p abc: did not end with 1"
else
  fail "/p abc: no message box"
fi
stop_saver
# Under a screen-saver daemon its window hides any message box: a bad id is
# printed and the saver ends by itself, with no box to wait on (a box would
# hold it until the time limit of wait_exit, which then fails the case).
LONG_ID=$(head -c 131000 /dev/zero | tr '\0' 7)
for daemon_case in "-window-id 0" "-window-id 99999999999" "-window-id LONG" "XSCREENSAVER_WINDOW=abc" \
  "XSCREENSAVER_WINDOW=0 -root"; do
  set -- $daemon_case
  if [ "$1" = "-window-id" ] && [ "$2" = LONG ]; then set -- -window-id "$LONG_ID"; fi
  case $1 in
    XSCREENSAVER_WINDOW=*)
      id=${1#*=}
      shift
      XSCREENSAVER_WINDOW=$id start_saver "$@"
      ;;
    *) start_saver "$@" ;;
  esac
  what="daemon, ${daemon_case}"
  if wait_exit "$SAVER_PID" 20; then
    [ "$EXIT_CODE" -eq 1 ] && grep -q 'ウィンドウ番号' "$WORK/err.$RUN" && pass "$what: printed, exit 1 at once" ||
      fail "$what: exit $EXIT_CODE, stderr $(head -c 300 "$WORK/err.$RUN")"
    if [ "$daemon_case" = "-window-id LONG" ]; then
      [ "$(wc -l <"$WORK/err.$RUN")" -le 2 ] && [ "$(wc -c <"$WORK/err.$RUN")" -lt 400 ] &&
        pass "$what: the message quotes the id cut short" || fail "$what: $(wc -c <"$WORK/err.$RUN") bytes on stderr"
    fi
  else
    has_message_window && fail "$what: waits on a message box no one can see" || fail "$what: did not end"
    stop_saver
  fi
  SAVER_PID=""
done
set --
# A settings dialog's preview may show its box: /p 0 still does.
start_saver /p 0
if wait_for 15 has_message_window; then
  pass "/p 0: a message box for the preview's dialog"
  xdotool key Return
  wait_exit "$SAVER_PID" 10 && [ "$EXIT_CODE" -eq 1 ] && pass "/p 0: exit 1 after the message" || fail "/p 0: did not end with 1"
else
  fail "/p 0: no message box"
fi
stop_saver
start_saver -window-id 123456789
if wait_exit "$SAVER_PID" 15; then
  [ "$EXIT_CODE" -eq 1 ] && grep -q 'がありません' "$WORK/err.$RUN" && pass "-window-id of no window: refused, exit 1" ||
    fail "-window-id of no window: exit $EXIT_CODE, stderr $(cat "$WORK/err.$RUN")"
else
  fail "-window-id of no window did not end"
fi
SAVER_PID=""
# The same refusals under an English system.
LANG=en_US.UTF-8 start_saver /p abc
if wait_for 15 has_message_window; then
  grep -q '“abc” is not a window id' "$WORK/err.$RUN" && pass "English: /p abc: the message names the fault" ||
    fail "English: /p abc: stderr $(cat "$WORK/err.$RUN")"
  xdotool key Return
  wait_exit "$SAVER_PID" 10 && [ "$EXIT_CODE" -eq 1 ] && pass "English: /p abc: exit 1 after the message" ||
    fail "English: /p abc: did not end with 1"
else
  fail "English: /p abc: no message box"
fi
stop_saver
LANG=en_US.UTF-8 start_saver -window-id 123456789
if wait_exit "$SAVER_PID" 15; then
  [ "$EXIT_CODE" -eq 1 ] && grep -q 'There is no window 123456789' "$WORK/err.$RUN" &&
    pass "English: -window-id of no window refused, exit 1" ||
    fail "English: -window-id of no window: exit $EXIT_CODE, stderr $(cat "$WORK/err.$RUN")"
else
  fail "English: -window-id of no window did not end"
fi
SAVER_PID=""

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all passed"
