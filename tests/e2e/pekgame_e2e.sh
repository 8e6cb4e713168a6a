#!/usr/bin/env bash
# pekgame end to end: starts its own Xvfb, runs the program in a scratch folder
# holding copies of the data files, drives it with real X input (xdotool),
# checks a screenshot, the pointer confinement, the single instance, the
# orderly shutdown by F10 and by SIGTERM, and the missing-data-file message.
# With "name-entry" as third argument it plays one street race instead, by
# rubbing the mouse, and types a name into the high-score dialog. With "wm" it
# plays a race under a window manager (openbox, started here) as a new player
# would: the help during the race, the menu bar and the pause, the name entry
# in a moved window; the game's tick trace (PEK_TRACE) tells what each tick saw.
# With "challenge" it plays a whole challenge run (F2) to the final result.
# With "recovery" it starts on a damaged table: killed during play, the next
# start has the recovered records; a termination signal while the start-up
# message is open saves every file.
# Every start of the game writes its tick trace (PEK_TRACE) to a file of its
# own; a failing test prints each start's exit status and last trace lines.
# With "input" (and a plain test window as fourth argument) it plays a race
# with Left and Right pressed in turn, gives the race clicks and taps of 5 ms,
# as a touchpad does, and holds Space across a change of the focus in the
# person throw.
# With "replay" (and pekshot as fourth argument) it plays a race to the kak
# table, plays the row's replay from the table in the window (cursor free, Esc
# back to the title) and checks that pekshot --replay of the stored file
# traces the race tick for tick as the live run did, to the table's time.
# With "language" it starts the game under LANG=en_US.UTF-8 and under
# LANG=ja_JP.UTF-8: the window's title, the menu bar's captions (as the trace
# tells them), the Alt letters opening the menus and a high-score table, F10;
# with PEK_E2E_SHOTS=<folder> it keeps a screenshot of the open game menu and
# of the table in each language. Every other run is under LANG=ja_JP.UTF-8.
# Usage: pekgame_e2e.sh <pekgame> <folder holding hira.ldt, latin.ldt, man.ldt, dlch.ldt>
#        [name-entry|wm|challenge|recovery|language|input <pek_test_host_window>|replay <pekshot>]
set -uo pipefail

GAME=$(readlink -f "$1")
DATA=$(readlink -f "$2")
MODE=${3:-main}
TITLE='ぺけたくんハイ!'

# Xvfb, bounded X client calls (a call that hangs fails instead of stalling
# the test), the waiting helpers and the pass/fail tally.
source "$(dirname "$0")/x_session.sh"
require_tools Xvfb xdotool import identify timeout
WORK=$(mktemp -d)
GAME_PID=""
# Ends the game of the current step if it still runs.
stop_game() {
  [ -n "$GAME_PID" ] && stop_pid "$GAME_PID"
  GAME_PID=""
}
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  stop_game
  cleanup_session "$status"
}
trap cleanup EXIT
# Interrupted (Ctrl+C, or the test runner's time limit): clean up all the same.
trap 'exit 130' INT TERM HUP

start_xvfb || exit 1
export QT_QPA_PLATFORM=xcb
# A runtime folder of our own: the single-instance lock of a game the user
# runs at the same time is not ours to meet.
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A Japanese system: the texts as they are written, whatever the caller's.
export LANG=ja_JP.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# Makes a scratch game folder; "without NAME" leaves one data file out.
game_folder() {
  local dir="$WORK/$1"
  mkdir -p "$dir"
  for f in hira.ldt latin.ldt man.ldt dlch.ldt; do
    [ "${2:-}" = "without" ] && [ "$3" = "$f" ] && continue
    cp "$DATA/$f" "$dir/"
  done
  echo "$dir"
}

# start_game WHAT FOLDER: starts the game in FOLDER with its tick trace on
# (into TRACE, its standard error); sets GAME_PID.
start_game() {
  start_program "pekgame ($1)" "$2" PEK_TRACE=1 "$GAME"
  GAME_PID=$PROGRAM_PID
  TRACE=$PROGRAM_ERR_FILE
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

# The tick trace ($TRACE, PEK_TRACE's output): the line count marks a moment;
# later lines are checked.
mark() { wc -l <"$TRACE"; }
since() { tail -n +"$(($1 + 1))" "$TRACE"; }
seen_since() { since "$1" | grep -qE "$2"; }
last_tick_is() { tail -n 1 "$TRACE" | grep -qE "$1"; }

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
game_has_focus() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$WID" ]; }

# Rubs the mouse for about half a second: each move lands away from the
# window centre, where the game puts the pointer back every 33 ms.
rub() {
  local i
  for i in 1 2 3 4 5 6 7 8 9 10; do xdotool mousemove_relative -- 250 0 sleep 0.04; done
}
# A menu of ours is open: a mapped top-level popup window of the program.
menu_open() {
  local id
  for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "pekgame": ("pekgame".*/\1/p'); do
    xwininfo -id "$id" | grep -q 'IsViewable' && return 0
  done
  return 1
}
# Four little-endian bytes of $1 as printf escapes.
le32() { printf '\\%03o' $(($1 & 255)) $((($1 >> 8) & 255)) $((($1 >> 16) & 255)) $((($1 >> 24) & 255)); }
# A table record: score $1, the name's Shift-JIS bytes $2 (printf escapes), their count $3.
record() {
  printf "$(le32 "$1")\\$(printf '%03o' "$3")$2"
  head -c $((255 - $3)) /dev/zero
}
# Rubs through a race, with a press of Space now and then, until the name
# entry opens, for at most 150 s; prints the entry's window id, or nothing.
race_to_name_entry() {
  local deadline=$((SECONDS + 150)) entry=""
  while [ $SECONDS -lt $deadline ] && [ -z "$entry" ]; do
    rub
    [ $((RANDOM % 6)) -eq 0 ] && xdotool key space
    entry=$(xdotool search --onlyvisible --name '^はいすこあ$' 2>/dev/null | head -1)
  done
  echo "$entry"
}

# --- under a window manager: help, menu bar, pause, name entry ------------
if [ "$MODE" = wm ]; then
  require_tools openbox xwininfo xprop compare convert
  openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
  WM_PID=$!
  note_program "$WM_PID" openbox "$WORK/openbox.log"
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 20 wm_running && pass "openbox runs" || { fail "openbox did not start"; exit 1; }
  DIR=$(game_folder wm)
  start_game "under openbox" "$DIR"
  WID=$(wait_window "$TITLE" 20) || { fail "no main window"; exit 1; }
  xdotool windowactivate --sync "$WID"

  travel_since() { since "$1" | sed -n 's/.* travel=\([0-9]*\) .*/\1/p' | sort -n | tail -1 | grep . || echo 0; }
  # Where the client area (the native 640 x 480 view) is on the screen.
  abs_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
      /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
  }
  find_view() {
    local id g
    for id in $(xdotool search --onlyvisible --classname pekgame 2>/dev/null); do
      g=$(abs_geometry "$id")
      set -- $g
      [ "$3 $4" = "640 480" ] && { VIEW=$id; VX=$1; VY=$2; WX=$1; WY=$2; WW=$3; WH=$4; return 0; }
    done
    return 1
  }
  # The race clock: the top-right corner of the client area.
  clock_shot() { timeout 20 import -window root -crop "240x64+$((VX + 400))+$VY" +repage "$1" 2>/dev/null; }
  clock_changes() {  # shots 3 s apart; true if they differ
    clock_shot "$WORK/clock1.png" && sleep 3 && clock_shot "$WORK/clock2.png" || return 2
    local diff
    diff=$(compare -metric AE "$WORK/clock1.png" "$WORK/clock2.png" null: 2>&1)
    [ "${diff%% *}" != 0 ]
  }
  help_open() { [ -n "$(xdotool search --onlyvisible --name "^$TITLE ﾍﾙﾌﾟ\$" 2>/dev/null)" ]; }
  # Space jumps: a tick sees the press and the hero leaves the street.
  space_jumps() {
    local m
    m=$(mark)
    xdotool keydown space sleep 0.15 keyup space
    wait_for 10 seen_since "$m" 'scene=1 .*button=1 .*Height=[1-9]' && return 0
    echo "ticks after the Space key:"; since "$m" | head -5
    return 1
  }

  xdotool key F5
  m=$(mark)
  wait_for 30 seen_since "$m" 'scene=1 phase=48 ' && pass "the race runs" || fail "the race did not start"
  find_view && pass "client area at $VX,$VY" || { fail "no client area found"; exit 1; }
  clock_changes && pass "the race clock runs" || fail "the race clock stands still while running"

  # 1. F1 during the race: the help opens, the race pauses, the pointer is free.
  xdotool key F1
  if HID=$(wait_window "$TITLE ﾍﾙﾌﾟ" 20); then pass "F1 opened the help"; else fail "F1 opened no help"; fi
  wait_for 10 last_tick_is 'scene=-1 .*paused=1' && pass "the help paused the race" || fail "the race runs on behind the help"
  wait_for 10 pointer_free && pass "the pointer is free with the help open" || fail "the pointer is still held"
  [ -n "${HID:-}" ] && xdotool windowmove --sync "$HID" 480 400  # away from the clock
  if clock_changes; then fail "the race clock moved behind the help"; else pass "the race clock stood still for 3 s"; fi
  xdotool key Escape
  wait_for 10 eval '! help_open' && pass "Esc closed the help" || fail "the help is still open"
  xdotool windowactivate --sync "$WID"
  m=$(mark)
  sleep 1  # one second of ticks that must stay paused
  seen_since "$m" 'paused=0' && fail "the race resumed without F3" || pass "still paused after the help closed"
  xdotool key F3
  wait_for 10 last_tick_is 'scene=1 .*captured=1 paused=0' && pass "F3 resumed the race" || fail "F3 did not resume"
  wait_for 10 pointer_held && pass "the pointer is held again" || fail "the pointer is free in the race"

  # 2. Alt, F3, Space: the hero jumps and no menu is open.
  xdotool key alt
  wait_for 10 last_tick_is 'paused=1' && pass "a lone Alt paused" || fail "Alt did not pause"
  xdotool key F3
  wait_for 10 last_tick_is 'scene=1 .*paused=0' || fail "F3 did not resume after Alt"
  space_jumps && pass "Alt, F3, Space: the hero jumps" || fail "Alt, F3, Space: no jump"
  menu_open && fail "Alt, F3, Space opened a menu" || pass "Alt, F3, Space: no menu open"
  m=$(mark); rub; wait_for 10 seen_since "$m" 'travel=[1-9]' && pass "rubbing runs after Alt, F3" || fail "rubbing gives no travel after Alt, F3"

  # The menu opened with the mouse and closed with Esc, then F3, Space.
  xdotool key F3
  wait_for 10 last_tick_is 'paused=1' || fail "F3 did not pause"
  wait_for 10 pointer_free || fail "the pointer is held in the pause"
  xdotool mousemove $((VX + 25)) $((VY - 9)) click 1
  wait_for 10 menu_open && pass "the ｹﾞｰﾑ menu opened by the mouse" || fail "no menu opened by the mouse"
  xdotool key Escape
  wait_for 10 eval '! menu_open' && pass "Esc closed the menu" || fail "the menu is still open"
  xdotool key F3
  wait_for 10 last_tick_is 'scene=1 .*paused=0' || fail "F3 did not resume after the menu"
  space_jumps && pass "menu, Esc, F3, Space: the hero jumps" || fail "menu, Esc, F3, Space: no jump"
  menu_open && fail "menu, Esc, F3, Space opened a menu" || pass "menu, Esc, F3, Space: no menu open"
  m=$(mark); xdotool key shift
  wait_for 10 eval '[ "$(travel_since $m)" -ge 768 ]' && pass "Shift reaches the game" || fail "Shift gave no burst"
  m=$(mark); rub; wait_for 10 seen_since "$m" 'travel=[1-9]' && pass "rubbing runs after the menu" || fail "rubbing gives no travel after the menu"

  # 3. The name entry opens inside a moved game window.
  xdotool windowmove --sync "$WID" 300 200
  wait_for 10 eval 'find_view && [ "$VX" -ge 300 ]' || fail "the game window did not move"
  entry=$(race_to_name_entry)
  if [ -n "$entry" ]; then
    set -- $(abs_geometry "$entry")
    EX=$1; EY=$2
    dx=$((EX - VX - 220)); dy=$((EY - VY - 120))
    # Its frame is at (220, 120) of the client area: the client of the dialog
    # lies at most the frame's border and title bar further.
    if [ ${dx#-} -le 24 ] && [ "$dy" -ge -8 ] && [ "$dy" -le 48 ]; then
      pass "the name entry opened at ($((EX - VX)),$((EY - VY))) of the moved client area"
    else
      fail "the name entry opened at $EX,$EY, client area at $VX,$VY"
    fi
    ENTRY_AT="$((EX - VX)),$((EY - VY))"
    wait_for 10 entry_has_focus || fail "the name entry did not take the keyboard"
    xdotool type --delay 60 "Pek2"
    xdotool key Return
    wait_for 10 eval '! entry_open' && pass "Enter closed the entry" || fail "entry still open"
  else
    fail "no name entry within the time limit"
  fi

  # 4. A table shown from the menu, three times: it opens where the name
  # entry did, every time (the first opening no different from the later).
  if [ -n "${ENTRY_AT:-}" ]; then
    wait_for 30 last_tick_is 'scene=0 ' || fail "the race did not return to the title"
    places=""
    for i in 1 2 3; do
      xdotool windowactivate --sync "$WID"
      xdotool key alt+s
      wait_for 10 menu_open || fail "Alt+S opened no menu"
      xdotool key Return
      if table=$(wait_window 'はいすこあ' 10); then
        set -- $(abs_geometry "$table")
        places="$places $(($1 - VX)),$(($2 - VY))"
      else
        fail "the table did not open"
      fi
      xdotool windowactivate --sync "$WID"
      wait_for 10 eval '! entry_open' || fail "the table stayed open"
    done
    [ "$places" = " $ENTRY_AT $ENTRY_AT $ENTRY_AT" ] && pass "the table opened three times where the name entry did ($ENTRY_AT)" ||
      fail "the table opened at$places of the client area, the name entry at $ENTRY_AT"
  fi
  xdotool windowactivate --sync "$WID"
  xdotool key F10
  wait_exit "$GAME_PID" 15 && GAME_PID="" || fail "F10 did not end the program"
  stop_game
  stop_pid "$WM_PID"
  echo "$failures failure(s)"
  [ "$failures" -eq 0 ]
  exit
fi

# --- short presses and a button held across a change of the focus ----------
# A click or a tap of Space of 5 ms mostly falls between two ticks: each must
# still be seen as a press, by exactly one tick. Space held while aiming in the
# person throw and released in another window must read up after F3.
if [ "$MODE" = input ]; then
  HOSTWIN=$(readlink -f "$4")
  DIR=$(game_folder input)
  start_game "short presses" "$DIR"
  WID=$(wait_window "$TITLE" 20) || { fail "no main window"; exit 1; }
  xdotool windowfocus --sync "$WID"
  presses_since() { since "$1" | grep -cE "$2 .*button=1 "; }

  xdotool key F5
  m=$(mark)
  wait_for 30 seen_since "$m" 'scene=1 phase=48 ' && pass "the race runs" || { fail "the race did not start"; exit 1; }

  # Left held down for two seconds: one side only, no travel; the hero stands.
  m=$(mark)
  xdotool keydown Left
  sleep 2
  xdotool keyup Left
  sleep 0.2
  if since "$m" | grep 'scene=1 ' | grep -qvE 'travel=0 .*LinkIndex=32 LinkOffset=0 '; then
    fail "Left held moved the hero: $(since "$m" | grep 'scene=1 ' | tail -1 | cut -c1-160)"
  else
    pass "Left held down: the hero does not move"
  fi
  # Left and Right in turn, ten presses a second: the race reaches the goal
  # and its time enters the table.
  m=$(mark)
  deadline=$((SECONDS + 120))
  while [ $SECONDS -lt $deadline ] && ! seen_since "$m" 'scene=1 phase=-1 '; do
    xdotool key Left sleep 0.1 key Right sleep 0.1 key Left sleep 0.1 key Right sleep 0.1
  done
  goal=$(since "$m" | grep -m1 'scene=1 phase=-1 ' | grep -oE 'TimeMs=[0-9]+' | cut -d= -f2)
  [ -n "$goal" ] && pass "Left and Right in turn: the goal after ${goal} ms" || fail "Left and Right in turn did not reach the goal"
  if wait_for 30 entry_open; then
    xdotool type --delay 60 "Keys"
    xdotool key Return
    wait_for 10 eval '! entry_open' && pass "the race's time was offered to the table" || fail "the name entry stayed open"
  else
    fail "no name entry after the race"
  fi
  xdotool windowfocus --sync "$WID"
  wait_for 30 last_tick_is 'scene=0 ' || fail "the race did not return to the title"
  xdotool key F5
  m=$(mark)
  wait_for 30 seen_since "$m" 'scene=1 phase=48 ' || { fail "the next race did not start"; exit 1; }
  for what in click tap; do
    m=$(mark)
    for i in $(seq 20); do
      if [ $what = click ]; then xdotool mousedown 1 sleep 0.005 mouseup 1; else xdotool keydown space sleep 0.005 keyup space; fi
      sleep 0.25
    done
    sleep 0.3
    n=$(presses_since "$m" 'scene=1')
    [ "$n" = 20 ] && pass "20 ${what}s of 5 ms: 20 presses seen" || fail "20 ${what}s of 5 ms: $n presses seen"
  done

  # Space held while aiming; the focus goes to another window, Space comes up
  # there; back in the game, F3 resumes with the button up.
  rm -f "$WORK/host.in" "$WORK/host.id" && mkfifo "$WORK/host.in"
  "$HOSTWIN" 200 150 700 500 <"$WORK/host.in" >"$WORK/host.id" 2>&1 &
  HOST_PID=$!
  exec 5>"$WORK/host.in"
  wait_for 10 test -s "$WORK/host.id"
  OTHER=$(head -1 "$WORK/host.id")
  xdotool windowfocus --sync "$WID"
  xdotool key F8
  m=$(mark)
  wait_for 30 seen_since "$m" 'scene=4 phase=48 ' && pass "the person throw runs" || fail "the person throw did not start"
  xdotool keydown space
  wait_for 10 last_tick_is 'scene=4 .*button=2 ' && pass "Space held: the ticks see it held" || fail "Space held is not seen"
  xdotool windowfocus --sync "$OTHER"
  wait_for 10 last_tick_is 'scene=-1 .*paused=1' && pass "the focus left: paused" || fail "no pause when the focus left"
  xdotool keyup space
  xdotool windowfocus --sync "$WID"
  xdotool key F3
  wait_for 10 last_tick_is 'scene=4 .*paused=0' && pass "F3 resumed" || fail "F3 did not resume"
  m=$(mark)
  sleep 1
  if seen_since "$m" 'scene=4 .*button=[12] '; then
    fail "the button released in another window still counts: $(since "$m" | grep -m1 -oE 'button=[12]')"
  else
    pass "after F3 the button reads up until pressed again"
  fi
  m=$(mark)
  xdotool keydown space sleep 0.1 keyup space
  wait_for 10 seen_since "$m" 'scene=4 .*button=1 ' && pass "a new press is seen" || fail "a new press is not seen"
  exec 5>&-
  wait_exit "$HOST_PID" 10
  xdotool key F10
  wait_exit "$GAME_PID" 15 && GAME_PID="" || fail "F10 did not end the program"
  # The first record of kak.hsc: the time (4 bytes, little-endian), the name's length and the name.
  score=$(od -An -t d4 -N 4 "$DIR/kak.hsc" 2>/dev/null | tr -d ' ')
  [ -n "$goal" ] && [ "$score" = "$goal" ] && pass "kak.hsc holds the race's time" || fail "kak.hsc holds ${score:-nothing}, the race took ${goal:-?} ms"
  grep -q Keys "$DIR/kak.hsc" && pass "kak.hsc holds the typed name" || fail "kak.hsc lacks the typed name"
  echo "$failures failure(s)"
  [ "$failures" -eq 0 ]
  exit
fi

# --- the language: English under en_US, the texts as written under ja_JP ----
if [ "$MODE" = language ]; then
  require_tools xwininfo
  # The window as the player sees it, with an open menu or dialog on it.
  window_shot() {
    [ -n "${PEK_E2E_SHOTS:-}" ] || return 0
    mkdir -p "$PEK_E2E_SHOTS"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    timeout 20 import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$PEK_E2E_SHOTS/$1" 2>/dev/null &&
      echo "screenshot $PEK_E2E_SHOTS/$1"
  }
  for lang in en ja; do
    if [ $lang = en ]; then
      locale=en_US.UTF-8 title='Peketakun Hi!' table='High scores'
      menus='&Game|High &scores|&Options|&Help'
    else
      locale=ja_JP.UTF-8 title='ぺけたくんハイ!' table='はいすこあ'
      menus='ｹﾞｰﾑ(&G)|ﾊｲｽｺｱ(&S)|ｵﾌﾟｼｮﾝ(&O)|ﾍﾙﾌﾟ(&H)'
    fi
    DIR=$(game_folder "language-$lang")
    # The kak table with two names: "Peke" and "ﾍﾟｹﾀ".
    { record 31234 'Peke' 4; record 35678 '\315\337\271\300' 4; record 99999 '---' 3; } >"$DIR/kak.hsc"
    start_program "pekgame ($lang)" "$DIR" LANG=$locale PEK_TRACE=1 "$GAME"
    GAME_PID=$PROGRAM_PID
    TRACE=$PROGRAM_ERR_FILE
    if ! WID=$(wait_window "$title" 20); then
      fail "$lang: no main window titled $title"
      stop_game
      continue
    fi
    pass "$lang: the main window is titled $title"
    got=$(grep -m1 '^language=' "$TRACE")
    [ "$got" = "language=$lang menus=$menus" ] && pass "$lang: the menu bar reads ${menus//&/}" ||
      fail "$lang: the menu bar: $got"
    xdotool windowfocus --sync "$WID"
    # For the screenshots: the title drawn in full.
    [ -n "${PEK_E2E_SHOTS:-}" ] && sleep 3
    xdotool key alt+g
    wait_for 10 menu_open && pass "$lang: Alt+G opened the game menu" || fail "$lang: Alt+G opened no menu"
    sleep 0.5
    window_shot "pekgame-menu-$lang.png"
    xdotool key Escape
    wait_for 10 eval '! menu_open' || fail "$lang: Esc left the menu open"
    # Alt+S, then the kak table: the second item, past the separator.
    xdotool key alt+s
    wait_for 10 menu_open || fail "$lang: Alt+S opened no menu"
    xdotool key Down Return
    if DID=$(wait_window "$table" 10); then
      pass "$lang: Alt+S opened a table titled $table"
      sleep 0.5
      window_shot "pekgame-highscores-$lang.png"
      xdotool windowfocus --sync "$DID"
      xdotool key Escape
      wait_for 10 eval '[ -z "$(xdotool search --onlyvisible --name "^$table\$" 2>/dev/null)" ]' ||
        fail "$lang: Esc left the table open"
    else
      fail "$lang: no table titled $table"
    fi
    xdotool windowfocus --sync "$WID"
    xdotool key F10
    if wait_exit "$GAME_PID" 15; then
      GAME_PID=""
      [ "$EXIT_CODE" -eq 0 ] && pass "$lang: F10 ended the game" || fail "$lang: exit code $EXIT_CODE after F10"
      check_saved_files "$DIR" "$lang: F10"
      [ ! -e "$DIR/pek.lang" ] && pass "$lang: no language stored without a choice" || fail "$lang: pek.lang written"
    else
      fail "$lang: F10 did not end the game"
      stop_game
    fi
  done
  finish
  exit
fi

# --- a race that ends in the name entry -----------------------------------
# --- the challenge run: F2, the five events, the final result -----------------
# Every title card and instructions skipped with a press, every event played
# with rubbing and presses, every name entry answered; the run must pass
# through the scenes in the run's order, and ttl.hsc then holds the name and
# the total that the final result showed.
if [ "$MODE" = challenge ]; then
  DIR=$(game_folder challenge)
  start_game "challenge run" "$DIR"
  WID=$(wait_window "$TITLE" 20) || { fail "no main window"; exit 1; }
  xdotool windowfocus --sync "$WID"
  last_line() { tail -n 1 "$TRACE"; }
  last_scene() { last_line | sed -n 's/^tick=[0-9]* scene=\(-\{0,1\}[0-9]*\) .*/\1/p'; }
  press() { xdotool keydown space sleep 0.15 keyup space; }
  xdotool key F2
  wait_for 20 eval '[ "$(last_scene)" = 2 ]' || { fail "F2 did not start the street race's title card"; exit 1; }
  # title card, instructions, play of kak, tob, ook, hng, gfi; the final result; the title
  expected=" 2 3 1 8 9 7 11 12 10 5 6 4 14 15 13 16 0"
  seen="" scene="" since=$SECONDS entries=0 total=""
  while :; do
    now=$(last_scene)
    if [ -n "$now" ] && [ "$now" != "$scene" ]; then
      scene=$now; seen="$seen $scene"; since=$SECONDS
      echo "scene $scene"
    fi
    [ "$scene" = 0 ] && break
    # No scene of the run takes three minutes, not even under load.
    if [ $((SECONDS - since)) -gt 180 ]; then
      fail "stuck in scene $scene (so far:$seen)"
      echo "last ticks:"; tail -n 3 "$TRACE"
      echo "windows named はいすこあ (visible or not): $(xdotool search --name '^はいすこあ$' 2>/dev/null | tr '\n' ' ')"
      break
    fi
    if entry=$(xdotool search --onlyvisible --name '^はいすこあ$' 2>/dev/null | head -1) && [ -n "$entry" ]; then
      [ "$scene" = 16 ] && total=$(last_line | sed -n 's/.*ChallengePoints=\([0-9,-]*\).*/\1/p')
      echo "name entry in scene $scene${total:+, points $total}"
      if wait_for 10 entry_has_focus; then
        xdotool type --delay 60 "Run$entries"
        xdotool key Return
        wait_for 10 eval '! entry_open' || fail "a name entry stayed open"
        entries=$((entries + 1))
      else
        fail "a name entry did not take the keyboard"; break
      fi
      continue
    fi
    case $scene in
      2|3|8|9|11|12|5|6|14|15) press; sleep 0.3 ;;  # skip the title card or the instructions
      16) sleep 0.3 ;;                                # the rows, the total, then it leaves by itself
      10) rub; rub; rub; press ;;                     # the tug of war: lean well before each pull
      *) rub; press ;;                                # play: rub and press now and then
    esac
  done
  grep -m1 'scene=16 ' "$TRACE" | sed 's/.*\(ChallengePoints=.*\)/final result with \1/'
  # The scenes the run went through, from the trace's every tick since the
  # first one of the title card: the loop above looks now and then and, on a
  # busy machine, can miss a scene that a press ended within a moment.
  run_scenes=$(sed -n '/^tick=[0-9]* scene=2 /,$ s/^tick=[0-9]* scene=\(-\{0,1\}[0-9]*\) .*/ \1/p' "$TRACE" | uniq | tr -d '\n')
  [ "$run_scenes" = "$expected" ] && pass "the run went through every event in order" ||
    fail "the scenes of the run were$run_scenes, expected$expected"
  xdotool key F10
  if wait_exit "$GAME_PID" 15; then
    GAME_PID=""
    if [ -n "$total" ]; then
      sum=0; for p in ${total//,/ }; do sum=$((sum + p)); done
      # The first record of ttl.hsc: the score (4 bytes, little-endian), the name's length and the name.
      score=$(od -An -t d4 -N 4 "$DIR/ttl.hsc" | tr -d ' ')
      [ "$score" = "$sum" ] && pass "ttl.hsc holds the total $sum" || fail "ttl.hsc holds $score, the points add up to $sum"
      grep -q "Run$((entries - 1))" "$DIR/ttl.hsc" && pass "ttl.hsc holds the typed name" || fail "ttl.hsc lacks the typed name"
    else
      fail "the total was never offered to the ttl table"
    fi
  else
    fail "F10 after the run did not end the program"; stop_game
  fi
  echo "$failures failure(s)"
  [ "$failures" -eq 0 ]
  exit
fi

# --- a race, its replay in the window and rendered by pekshot ----------------
if [ "$MODE" = replay ]; then
  PEKSHOT=$(readlink -f "$4")
  require_tools od
  DIR=$(game_folder replay)
  start_game "race and its replay" "$DIR"
  WID=$(wait_window "$TITLE" 20) || { fail "no main window"; exit 1; }
  xdotool windowfocus --sync "$WID"
  xdotool key F5
  entry=$(race_to_name_entry)
  [ -n "$entry" ] || { fail "no name entry within the time limit"; exit 1; }
  pass "the race's result opened the name entry"
  wait_for 10 entry_has_focus || fail "the name entry did not take the keyboard"
  xdotool type --delay 60 "Rep1"
  xdotool key Return
  wait_for 10 eval '! entry_open' || fail "entry still open"
  # Back on the title, the kak table (Alt+S, the second item) and its row 1's
  # replay button, right of the name.
  wait_for 30 last_tick_is 'scene=0 ' || fail "the race did not return to the title"
  xdotool windowfocus --sync "$WID"
  xdotool key alt+s
  sleep 0.5
  xdotool key Down Return
  DID=$(wait_window 'はいすこあ' 10) || { fail "Alt+S opened no table"; exit 1; }
  eval "$(xdotool getwindowgeometry --shell "$DID")"
  if [ -n "${PEK_E2E_SHOTS:-}" ]; then
    sleep 0.5
    mkdir -p "$PEK_E2E_SHOTS"
    timeout 20 import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$PEK_E2E_SHOTS/pekgame-replay-table.png" 2>/dev/null &&
      echo "screenshot $PEK_E2E_SHOTS/pekgame-replay-table.png"
  fi
  m=$(mark)
  xdotool mousemove $((X + 344)) $((Y + 49)) click 1
  if wait_for 10 seen_since "$m" 'scene=1 .*captured=0 paused=0'; then
    pass "リプレイ plays the race in the game window"
  else
    fail "リプレイ did not start the race"
  fi
  replay_from=$m
  wait_for 10 eval '[ -z "$(xdotool search --onlyvisible --name "^はいすこあ\$" 2>/dev/null)" ]' ||
    fail "the table stayed open"
  sleep 3
  last_tick_is 'scene=1 .*captured=0' && pass "the replay runs with the cursor free" ||
    fail "the replay is not running free: $(tail -n 1 "$TRACE" | cut -c1-120)"
  pointer_free && pass "the pointer moves freely during the replay" || fail "the pointer is held during the replay"
  if [ -n "${PEK_E2E_SHOTS:-}" ]; then
    mkdir -p "$PEK_E2E_SHOTS"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    timeout 20 import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$PEK_E2E_SHOTS/pekgame-replay.png" 2>/dev/null &&
      echo "screenshot $PEK_E2E_SHOTS/pekgame-replay.png"
  fi
  xdotool windowfocus --sync "$WID"
  xdotool key Escape
  wait_for 10 last_tick_is 'scene=0 ' && pass "Esc ended the replay on the title" || fail "Esc did not end the replay"
  xdotool key F10
  if wait_exit "$GAME_PID" 15; then GAME_PID=""; else fail "F10 did not end the program"; stop_game; fi

  REC="$DIR/replays/kak-1.pekrec"
  [ -f "$REC" ] && pass "the replay was kept as replays/kak-1.pekrec" || { fail "no replays/kak-1.pekrec"; exit 1; }
  [ "$(file_size "$DIR/kak.hsc")" = 780 ] && pass "kak.hsc keeps its 780 bytes" || fail "kak.hsc is $(file_size "$DIR/kak.hsc")"
  ticks=$(od -An -t u4 -j 40 -N 4 "$REC" | tr -d ' ')
  best=$(od -An -t d4 -N 4 "$DIR/kak.hsc" | tr -d ' ')
  (cd "$DIR" && "$PEKSHOT" --replay "$REC" --trace >"$WORK/replay.trace") && pass "pekshot played the replay" ||
    fail "pekshot --replay failed"
  # The fields both traces write; the live run's lines from its first tick,
  # its paused ticks left out (a replay has none). The tick that offered the
  # result ran the name entry's ticks inside it: those come first in the live
  # trace, so the comparison ends with the tick before it.
  fields() { sed -E 's/^tick=[0-9]+ //; s/ captured=[01]//; s/ paused=[01]//'; }
  live() { grep -v 'paused=1' "$TRACE" | sed -n '/ scene=1 /,$p' | fields | head -n $((ticks - 1)); }
  live >"$WORK/live.cmp"
  fields <"$WORK/replay.trace" | head -n $((ticks - 1)) >"$WORK/played.cmp"
  if [ "$ticks" -gt 100 ] && [ "$(wc -l <"$WORK/live.cmp")" -eq $((ticks - 1)) ] && cmp -s "$WORK/live.cmp" "$WORK/played.cmp"; then
    pass "pekshot --replay traces the $((ticks - 1)) ticks before the entry as the live run did"
  else
    fail "the replay's trace differs from the live run's ($ticks ticks)"
    diff "$WORK/live.cmp" "$WORK/played.cmp" | head -5
  fi
  final=$(sed -n "${ticks}p" "$WORK/replay.trace" | sed -n 's/.* TimeMs=\([0-9]*\).*/\1/p')
  [ -n "$best" ] && [ "$final" = "$best" ] && pass "the replay's final time $final is the table's" ||
    fail "the replay's final time $final, the table's $best"
  # The replay in the window ran the same ticks, up to Esc.
  since "$replay_from" | grep -v 'paused=1' | sed -n '/ scene=1 /,$p' | sed '/ scene=0 /,$d' | fields |
    head -n $((ticks - 1)) >"$WORK/window.cmp"
  n=$(wc -l <"$WORK/window.cmp")
  if [ "$n" -gt 30 ] && head -n "$n" "$WORK/live.cmp" | cmp -s - "$WORK/window.cmp"; then
    pass "the replay in the window ran its $n ticks as the live run"
  else
    fail "the replay in the window went another way ($n ticks compared)"
  fi
  echo "$failures failure(s)"
  [ "$failures" -eq 0 ]
  exit
fi

if [ "$MODE" = name-entry ]; then
  DIR=$(game_folder race)
  start_game "street race" "$DIR"
  WID=$(wait_window "$TITLE" 20) || { fail "no main window"; exit 1; }
  xdotool windowfocus --sync "$WID"
  xdotool key F5
  entry=$(race_to_name_entry)
  if [ -n "$entry" ]; then
    pass "the race's result opened the name entry"
    # Type once the dialog has the keyboard.
    wait_for 10 entry_has_focus || fail "the name entry did not take the keyboard"
    xdotool type --delay 60 "Pek1"
    xdotool key Return
    wait_for 10 eval '! entry_open' && pass "Enter closed the entry" || fail "entry still open"
    # The game window gets the keyboard back (the program gives it back once
    # the dialog is gone, a moment after it disappears): F10 ends it.
    wait_for 10 game_has_focus || fail "the game window did not get the keyboard back after the name entry"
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

# --- records recovered from a damaged table ------------------------------
# A kak.hsc cut short: the game says so once, keeps its bytes aside and its
# two whole records in the file before the game runs; killed during play,
# the next start has them (and its save at F10 writes them again). A
# termination signal while that start-up message is open ends the program
# with every table and pek.cfg saved.
if [ "$MODE" = recovery ]; then
  damaged_table() { { record 31234 'Peke' 4; record 35678 'Taro' 4; head -c 100 /dev/zero; } >"$1/kak.hsc"; }
  # The two records, as the cut file held them, head the table file.
  holds_recovered() { [ "$(file_size "$1")" = 780 ] && cmp -s -n 520 "$1" "$WORK/two-records"; }
  { record 31234 'Peke' 4; record 35678 'Taro' 4; } >"$WORK/two-records"
  message_box() { xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | while read -r id; do
    [ "$(xdotool getwindowgeometry --shell "$id" | sed -n 's/^WIDTH=//p')" -lt 600 ] && echo "$id"; done | head -1; }

  DIR=$(game_folder killed)
  damaged_table "$DIR"
  start_game "damaged kak.hsc" "$DIR"
  if BOX=$(wait_for 20 eval '[ -n "$(message_box)" ]' && message_box); then
    pass "the damaged kak.hsc is reported at the start"
    holds_recovered "$DIR/kak.hsc" && pass "the recovered records are in kak.hsc while the message is open" ||
      fail "kak.hsc is $(file_size "$DIR/kak.hsc") bytes while the message is open"
    [ "$(file_size "$DIR/kak.hsc.damaged")" = 620 ] && pass "the damaged bytes are kept aside" ||
      fail "kak.hsc.damaged is $(file_size "$DIR/kak.hsc.damaged")"
    xdotool windowfocus --sync "$BOX"
    xdotool key Return
    wait_for 10 eval '[ -z "$(message_box)" ]' || fail "Return left the message open"
    WID=$(wait_window "$TITLE" 20)
    xdotool windowfocus --sync "$WID"
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    WX=$X; WY=$Y; WW=$WIDTH; WH=$HEIGHT
    xdotool key F5
    wait_for 10 pointer_held && pass "playing the street race" || fail "no play after the message"
    rub
    kill -KILL "$GAME_PID"; reap "$GAME_PID"
    GAME_PID=""
    start_game "start after the kill" "$DIR"
    if WID=$(wait_window "$TITLE" 20); then
      sleep 1
      [ -z "$(message_box)" ] && pass "the next start reports nothing" || fail "the next start shows a message"
      xdotool windowfocus --sync "$WID"
      xdotool key F10
      if wait_exit "$GAME_PID" 15; then
        GAME_PID=""
        holds_recovered "$DIR/kak.hsc" && pass "the next start had the recovered records (its save kept them)" ||
          fail "the recovered records are lost: kak.hsc is $(file_size "$DIR/kak.hsc") bytes"
        [ ! -e "$DIR/kak.hsc.damaged2" ] && pass "nothing more was kept aside" || fail "kak.hsc.damaged2 made"
      else
        fail "F10 did not end the next start"
      fi
    else
      fail "no main window at the next start"
    fi
  else
    fail "no message for the damaged kak.hsc"
  fi
  stop_game

  for sig in TERM INT HUP; do
    DIR=$(game_folder "signal-$sig")
    damaged_table "$DIR"
    start_game "SIG$sig at the start-up message" "$DIR"
    if wait_for 20 eval '[ -n "$(message_box)" ]'; then
      kill -"$sig" "$GAME_PID"
      if wait_exit "$GAME_PID" 15; then
        GAME_PID=""
        [ "$EXIT_CODE" -eq 0 ] && pass "SIG$sig at the start-up message: exit 0" || fail "SIG$sig at the start-up message: exit $EXIT_CODE"
        check_saved_files "$DIR" "SIG$sig at the start-up message"
        holds_recovered "$DIR/kak.hsc" && pass "SIG$sig at the start-up message: the recovered records are saved" ||
          fail "SIG$sig at the start-up message: kak.hsc lacks the recovered records"
      else
        fail "SIG$sig did not end the program at the start-up message"
      fi
    else
      fail "SIG$sig: no start-up message"
    fi
    stop_game
  done
  finish
  exit
fi

# --- 1. a normal run ----------------------------------------------------
DIR=$(game_folder run1)
start_game "normal run" "$DIR"
if WID=$(wait_window "$TITLE" 20); then
  pass "main window shown"
else
  fail "no main window"; exit 1
fi
xdotool windowfocus --sync "$WID"

# The window shows only after the single-instance lock is taken. A second copy ends at once and opens no second window.
start_program "pekgame (second copy)" "$DIR" PEK_TRACE=1 "$GAME"
if wait_exit "$PROGRAM_PID" 15; then
  [ "$EXIT_CODE" -eq 0 ] && pass "second instance ended at once" || fail "second instance exit code $EXIT_CODE"
else
  fail "second instance still runs after 15 s"
  stop_pid "$PROGRAM_PID"
fi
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
wait_for 10 screen_has_picture "$WORK/shot.png" && pass "screenshot has $colours colours" || fail "screenshot looks blank ($colours colours)"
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
start_game "SIGTERM run" "$DIR"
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
start_game "killed copy" "$DIR"
if wait_window "$TITLE" 20 >/dev/null; then
  kill -KILL "$GAME_PID"; reap "$GAME_PID"
  start_game "start after the killed copy" "$DIR"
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
start_game "without man.ldt" "$DIR"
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
