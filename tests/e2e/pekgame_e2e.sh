#!/usr/bin/env bash
# pekgame end to end: starts its own Xvfb, runs the program in a scratch folder
# holding copies of the data files, drives it with real X input (xdotool),
# checks a screenshot, the pointer confinement, the single instance, the
# orderly shutdown by F10 and by SIGTERM, and the missing-data-file message.
# With "name-entry" as third argument it plays one street race instead, by
# rubbing the mouse, and types a name into the high-score dialog.
# Usage: pekgame_e2e.sh <pekgame> <folder holding hira.ldt, man.ldt, dlch.ldt> [name-entry]
set -uo pipefail

GAME=$(readlink -f "$1")
DATA=$(readlink -f "$2")
MODE=${3:-main}
TITLE='ぺけたくんハイ!'
for tool in Xvfb xdotool import identify timeout; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done

# Every X client call is bounded: a call that hangs (a window that never
# takes the focus, a dead server) fails instead of stalling the test.
XDOTOOL=$(command -v xdotool)
xdotool() { timeout 10 "$XDOTOOL" "$@"; }

WORK=$(mktemp -d)
XVFB_PID=""
GAME_PID=""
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
# Ends the game of the current step if it still runs.
stop_game() {
  [ -n "$GAME_PID" ] && stop_pid "$GAME_PID"
  GAME_PID=""
}
cleanup() {
  trap - EXIT INT TERM HUP
  stop_game
  [ -n "$XVFB_PID" ] && stop_pid "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT
# Interrupted (Ctrl+C, or the test runner's time limit): clean up all the same.
trap 'exit 130' INT TERM HUP

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Xvfb picks a free display itself and tells its number through -displayfd.
mkfifo "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/displayfd" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
read -r -t 20 DISPLAY_NUMBER <"$WORK/displayfd" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
export DISPLAY=":$DISPLAY_NUMBER"
export QT_QPA_PLATFORM=xcb
# A runtime folder of our own: the single-instance lock of a game the user
# runs at the same time is not ours to meet.
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "display $DISPLAY"

# Makes a scratch game folder; "without NAME" leaves one data file out.
game_folder() {
  local dir="$WORK/$1"
  mkdir -p "$dir"
  for f in hira.ldt man.ldt dlch.ldt; do
    [ "${2:-}" = "without" ] && [ "$3" = "$f" ] && continue
    cp "$DATA/$f" "$dir/"
  done
  echo "$dir"
}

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

file_size() { stat -c %s "$1" 2>/dev/null || echo missing; }

check_saved_files() {
  local dir=$1 what=$2
  [ "$(file_size "$dir/pek.cfg")" = 16 ] && pass "$what: pek.cfg is 16 bytes" || fail "$what: pek.cfg is $(file_size "$dir/pek.cfg")"
  for t in kak tob ook hng gfi ttl; do
    [ "$(file_size "$dir/$t.hsc")" = 780 ] || fail "$what: $t.hsc is $(file_size "$dir/$t.hsc")"
  done
  pass "$what: six .hsc files checked"
}

pointer() { xdotool getmouselocation --shell | sed -n "s/^$1=//p"; }
# Moves the pointer to the screen corner; true if the window held it inside.
pointer_held() {
  xdotool mousemove 0 0
  local px py
  px=$(pointer X); py=$(pointer Y)
  [ -n "$px" ] && [ -n "$py" ] && [ "$px" -ge "$WX" ] && [ "$py" -ge "$WY" ] &&
    [ "$px" -lt $((WX + WW)) ] && [ "$py" -lt $((WY + WH)) ]
}
# Moves the pointer to (2, 2); true if it got there.
pointer_free() {
  xdotool mousemove 2 2
  [ "$(pointer X)" = 2 ] && [ "$(pointer Y)" = 2 ]
}
entry_has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$entry" ]; }
entry_open() { [ -n "$(xdotool search --onlyvisible --name '^はいすこあ$' 2>/dev/null)" ]; }
# The screenshot shows a picture, not one flat colour.
screen_has_picture() {
  timeout 20 import -window root "$WORK/shot.png" 2>/dev/null || return 1
  colours=$(identify -format '%k' "$WORK/shot.png" 2>/dev/null || echo 0)
  [ "${colours:-0}" -gt 8 ]
}

# --- a race that ends in the name entry -----------------------------------
if [ "$MODE" = name-entry ]; then
  DIR=$(game_folder race)
  (cd "$DIR" && exec "$GAME") &
  GAME_PID=$!
  WID=$(wait_window "$TITLE" 20) || { fail "no main window"; exit 1; }
  xdotool windowfocus --sync "$WID"
  xdotool key F5
  # The travel is sampled every 33 ms as the distance from the window centre:
  # each move lands away from the centre, where the game puts it back.
  deadline=$((SECONDS + 150)); entry=""
  while [ $SECONDS -lt $deadline ] && [ -z "$entry" ]; do
    for i in 1 2 3 4 5 6 7 8 9 10; do xdotool mousemove_relative -- 250 0 sleep 0.04; done
    [ $((RANDOM % 6)) -eq 0 ] && xdotool key space
    entry=$(xdotool search --onlyvisible --name '^はいすこあ$' 2>/dev/null | head -1)
  done
  if [ -n "$entry" ]; then
    pass "the race's result opened the name entry"
    # Type once the dialog has the keyboard.
    wait_for 10 entry_has_focus || fail "the name entry did not take the keyboard"
    xdotool type --delay 60 "Pek1"
    xdotool key Return
    wait_for 10 eval '! entry_open' && pass "Enter closed the entry" || fail "entry still open"
    # The game window has the keyboard back: F10 ends it.
    xdotool key F10
    if wait_exit "$GAME_PID" 15; then
      GAME_PID=""
      grep -q "Pek1" "$DIR/kak.hsc" && pass "the name reached kak.hsc" || fail "kak.hsc lacks the typed name"
    else
      fail "F10 after the name entry did not end the program"
      stop_game
    fi
  else
    fail "no name entry within the time limit"
  fi
  echo "$failures failure(s)"
  [ "$failures" -eq 0 ]
  exit
fi

# --- 1. a normal run ----------------------------------------------------
DIR=$(game_folder run1)
(cd "$DIR" && exec "$GAME") &
GAME_PID=$!
if WID=$(wait_window "$TITLE" 20); then
  pass "main window shown"
else
  fail "no main window"; exit 1
fi
xdotool windowfocus --sync "$WID"

# The window shows only after the single-instance lock is taken. A second copy ends at once and opens no second window.
(cd "$DIR" && timeout 15 "$GAME"); rc=$?
[ $rc -eq 0 ] && pass "second instance ended at once" || fail "second instance exit code $rc"
count=$(xdotool search --onlyvisible --name "^$TITLE\$" | wc -l)
[ "$count" -eq 1 ] && pass "still one main window" || fail "$count main windows"

# Client area (the native child window of the main window) geometry.
eval "$(xdotool getwindowgeometry --shell "$WID")"
WX=$X; WY=$Y; WW=$WIDTH; WH=$HEIGHT

# Start the street race (F5): the pointer is confined to the window.
xdotool key F5
if wait_for 10 pointer_held; then
  pass "pointer confined during play ($(pointer X),$(pointer Y) inside $WX,$WY ${WW}x$WH)"
else
  fail "pointer escaped to ($(pointer X),$(pointer Y)) during play (window $WX,$WY ${WW}x$WH)"
fi
# Rub the mouse, press the buttons and the keys of the game.
for i in $(seq 1 40); do
  xdotool mousemove_relative -- 60 0; xdotool mousemove_relative -- -60 0
done
xdotool click 1; xdotool key space; xdotool key shift; xdotool click 3
sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null && pass "game alive after play input" || fail "game died during play"

# A key with only Alt held pauses: the pointer is free again.
xdotool key alt
wait_for 10 pointer_free && pass "pointer free after Alt paused" || fail "pointer still held after Alt at $(pointer X),$(pointer Y)"
# F3 resumes (the pointer is held again), F3 pauses.
xdotool key F3
wait_for 10 pointer_held && pass "pointer held again after F3" || fail "pointer free after F3 resumed"
xdotool key F3
wait_for 10 pointer_free && pass "pointer free in pause" || fail "pointer still held in pause at $(pointer X),$(pointer Y)"

# Screenshot: the window shows the picture, not one flat colour.
colours=0
wait_for 10 screen_has_picture && pass "screenshot has $colours colours" || fail "screenshot looks blank ($colours colours)"
crop_colours=$(timeout 20 import -window "$WID" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null || echo 0)
[ "${crop_colours:-0}" -gt 2 ] && pass "window shows $crop_colours colours" || fail "window looks blank ($crop_colours colours)"

# F10 closes and saves.
xdotool key F10
if wait_exit "$GAME_PID" 15; then
  [ "$EXIT_CODE" -eq 0 ] && pass "F10 ended the program" || fail "exit code $EXIT_CODE after F10"
else
  fail "F10 did not end the program"
fi
stop_game
check_saved_files "$DIR" "F10"

# --- 2. SIGTERM saves the same way ---------------------------------------
DIR=$(game_folder run2)
(cd "$DIR" && exec "$GAME") &
GAME_PID=$!
if wait_window "$TITLE" 20 >/dev/null; then
  # The termination signals are routed before the window shows.
  kill -TERM "$GAME_PID"
  wait_exit "$GAME_PID" 15 || fail "SIGTERM did not end the program"
  stop_game
  check_saved_files "$DIR" "SIGTERM"
else
  fail "no main window for the SIGTERM run"
fi
stop_game

# --- 3. a copy that crashed does not block the next start -----------------
DIR=$(game_folder run4)
(cd "$DIR" && exec "$GAME") &
GAME_PID=$!
if wait_window "$TITLE" 20 >/dev/null; then
  kill -KILL "$GAME_PID"; wait "$GAME_PID" 2>/dev/null
  (cd "$DIR" && exec "$GAME") &
  GAME_PID=$!
  if wait_window "$TITLE" 20 >/dev/null; then
    pass "starts again after a crashed copy"
  else
    fail "a crashed copy blocks the next start"
  fi
  kill -TERM "$GAME_PID"; wait_exit "$GAME_PID" 15 || fail "SIGTERM did not end the program"
else
  fail "no main window for the crash run"
fi
stop_game

# --- 4. a missing man.ldt ------------------------------------------------
DIR=$(game_folder run3 without man.ldt)
(cd "$DIR" && exec "$GAME") &
GAME_PID=$!
if MID=$(wait_window "$TITLE" 20); then
  # The message box waits for its OK; nothing is written meanwhile.
  sleep 0.5
  kill -0 "$GAME_PID" 2>/dev/null && pass "message box waits" || fail "program ended without waiting"
  xdotool windowfocus --sync "$MID"
  xdotool key Return
  if wait_exit "$GAME_PID" 15; then
    [ "$EXIT_CODE" -ne 0 ] && pass "missing man.ldt ends the program ($EXIT_CODE)" || fail "exit code 0 with man.ldt missing"
  else
    fail "message box did not close"
  fi
else
  fail "no message box for the missing man.ldt"
fi
stop_game
written=$(ls "$DIR" | grep -v '\.ldt$' || true)
[ -z "$written" ] && pass "nothing written with man.ldt missing" || fail "files written: $written"

echo "$failures failure(s)"
[ "$failures" -eq 0 ]
