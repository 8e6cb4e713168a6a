#!/usr/bin/env bash
# The installed game end to end: installs the build into a scratch DESTDIR,
# runs the installed program under its own Xvfb with a fresh HOME from an
# empty working folder (so the drawing data can only come from the share
# folder), ends it with F10 and checks that pek.cfg and the six tables went
# to the XDG folders; then runs the build's own program from a folder holding
# the data files and checks that it keeps everything beside itself there.
# Each run's window title says that the program found its English words
# (installed: in the share folder; the build's program: beside it), or shows
# the Japanese texts under a Japanese system.
# Each start writes its tick trace (PEK_TRACE) to a file of its own; a failing
# test prints each start's exit status and last trace lines.
# Usage: installed_game_e2e.sh <build folder> [screenshot.png]
set -uo pipefail

BUILD=$(readlink -f "$1")
SHOT=${2:-}
ENGLISH='Peketakun Hi!'
JAPANESE='ぺけたくんハイ!'
unset LANGUAGE LC_ALL LC_MESSAGES
source "$(dirname "$0")/../e2e/x_session.sh"
require_tools Xvfb xdotool import identify timeout cmake
WORK=$(mktemp -d)
GAME_PID=""
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  [ -n "$GAME_PID" ] && stop_pid "$GAME_PID"
  cleanup_session "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

ROOT="$WORK/root"
DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log"; echo "install failed"; exit 1; }
INSTALLED="$ROOT/usr/games/pekgame"
[ -x "$INSTALLED" ] || { echo "no installed program at $INSTALLED"; exit 1; }

start_xvfb || exit 1
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset XDG_CONFIG_HOME XDG_DATA_HOME

SCORES="kak tob ook hng gfi ttl"
# Checks pek.cfg in folder $1 and the six tables in folder $2.
check_saved() {
  local cfg=$1 tables=$2 what=$3 t missing=""
  [ "$(stat -c %s "$cfg/pek.cfg" 2>/dev/null)" = 16 ] && pass "$what: pek.cfg in $cfg" ||
    fail "$what: no 16-byte pek.cfg in $cfg"
  for t in $SCORES; do
    [ "$(stat -c %s "$tables/$t.hsc" 2>/dev/null)" = 780 ] || missing="$missing $t.hsc"
  done
  [ -z "$missing" ] && pass "$what: six tables in $tables" || fail "$what: missing in $tables:$missing"
}

# Runs program $1 in folder $2 (the rest: environment settings), waits for
# its window titled $TITLE, optionally takes a screenshot, ends it with F10.
play_and_quit() {
  local program=$1 dir=$2 wid
  shift 2
  start_program "$program in $dir" "$dir" PEK_TRACE=1 "$@" "$program"
  GAME_PID=$PROGRAM_PID
  if ! wid=$(wait_window "$TITLE" 20); then
    fail "no main window titled $TITLE for $program"
    stop_pid "$GAME_PID"; GAME_PID=""
    return 1
  fi
  pass "main window of $program: $TITLE"
  if [ -n "$SHOT" ]; then
    wait_for 10 screen_has_picture "$SHOT" && pass "screenshot $SHOT" || fail "blank screenshot"
    SHOT=""
  fi
  xdotool windowfocus --sync "$wid"
  xdotool key F10
  if wait_exit "$GAME_PID" 15; then
    [ "$EXIT_CODE" -eq 0 ] && pass "F10 ended it" || fail "exit code $EXIT_CODE"
  else
    fail "F10 did not end $program"
    stop_pid "$GAME_PID"
  fi
  GAME_PID=""
}

# --- 1. installed, fresh HOME, no XDG variables ---------------------------
HOME1="$WORK/home1"; CWD1="$WORK/cwd1"
mkdir -p "$HOME1" "$CWD1"
TITLE=$ENGLISH play_and_quit "$INSTALLED" "$CWD1" HOME="$HOME1" LANG=en_US.UTF-8
check_saved "$HOME1/.config/pekgame" "$HOME1/.local/share/pekgame" "installed"
open=""
for d in .config .config/pekgame .local .local/share .local/share/pekgame; do
  [ "$(stat -c %a "$HOME1/$d" 2>/dev/null)" = 700 ] || open="$open $d"
done
[ -z "$open" ] && pass "the created folders are the user's own (700)" || fail "not 700:$open"
[ -z "$(ls -A "$CWD1")" ] && pass "nothing written in the working folder" || fail "written: $(ls -A "$CWD1")"

# --- 2. installed, absolute XDG_CONFIG_HOME, relative XDG_DATA_HOME -------
HOME2="$WORK/home2"; CWD2="$WORK/cwd2"
mkdir -p "$HOME2" "$CWD2"
TITLE=$JAPANESE play_and_quit "$INSTALLED" "$CWD2" HOME="$HOME2" XDG_CONFIG_HOME="$WORK/xdgconfig" \
  XDG_DATA_HOME=relative/data LANG=ja_JP.UTF-8
check_saved "$WORK/xdgconfig/pekgame" "$HOME2/.local/share/pekgame" "XDG values"
[ -z "$(ls -A "$CWD2")" ] && pass "the relative XDG_DATA_HOME was ignored" || fail "written: $(ls -A "$CWD2")"

# --- 3. the build's program: everything in the working folder -------------
HOME3="$WORK/home3"; CWD3="$WORK/cwd3"
mkdir -p "$HOME3" "$CWD3"
cp "$BUILD/hira.ldt" "$BUILD/latin.ldt" "$BUILD/man.ldt" "$BUILD/dlch.ldt" "$CWD3/"
TITLE=$ENGLISH play_and_quit "$BUILD/pekgame" "$CWD3" HOME="$HOME3" XDG_CONFIG_HOME="$WORK/xdg3" \
  XDG_DATA_HOME="$WORK/xdg3" LANG=en_US.UTF-8
check_saved "$CWD3" "$CWD3" "build folder"
[ -z "$(ls -A "$HOME3")" ] && [ ! -e "$WORK/xdg3" ] && pass "no XDG folder touched from the build folder" ||
  fail "the build folder's program wrote into HOME or XDG"

finish
