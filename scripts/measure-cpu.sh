#!/usr/bin/env bash
# Measures pekgame's CPU share on the title screen and its attract plays under
# a private Xvfb: utime + stime from /proc/<pid>/stat over a measuring window,
# once with the normal clock and once with a busy-polling clock
# (PEK_BUSY_CLOCK=1) for comparison.
# Usage: scripts/measure-cpu.sh [seconds, default 20] [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_MEASURE=${1:-20}
BUILD=$(readlink -f "${2:-build}")
GAME="$BUILD/pekgame"
[ -x "$GAME" ] || { echo "build pekgame first"; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=""; GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

mkfifo "$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/displayfd" 2>/dev/null &
XVFB_PID=$!
read -r -t 20 number <"$WORK/displayfd"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$BUILD"/hira.ldt "$BUILD"/man.ldt "$BUILD"/dlch.ldt "$WORK/"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {
  local label=$1 busy=$2
  rm -f "$WORK"/pek.cfg "$WORK"/*.hsc
  (cd "$WORK" && PEK_BUSY_CLOCK=$busy exec "$GAME") &
  GAME_PID=$!
  sleep 3  # start-up and first frames
  local t0 c0 t1 c1
  t0=$(date +%s.%N); c0=$(cpu_ticks "$GAME_PID")
  sleep "$SECONDS_TO_MEASURE"
  t1=$(date +%s.%N); c1=$(cpu_ticks "$GAME_PID")
  kill -TERM "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true; GAME_PID=""
  awk -v c="$((c1 - c0))" -v hz="$(getconf CLK_TCK)" -v t0="$t0" -v t1="$t1" -v l="$label" \
    'BEGIN { s = c / hz; printf "%-22s %6.2f s CPU in %5.1f s = %5.1f%% of one core\n", l, s, t1 - t0, 100 * s / (t1 - t0) }'
}

measure "timer clock" 0
measure "busy-polling clock" 1
