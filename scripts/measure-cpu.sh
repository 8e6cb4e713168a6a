#!/usr/bin/env bash
# Measures pekgame the way a player runs it, under a private Xvfb: the CPU
# share of the game and of the X server (utime + stime from /proc/<pid>/stat
# over a measuring window) on the title screen with its attract plays and in a
# street race rubbed continuously with xdotool, at 640 x 480 and 1920 x 1080,
# and a client of 1280 x 800 logical pixels at scale 1 and on a screen scaled
# by 2 (QT_SCALE_FACTOR=2: 2560 x 1600 device pixels), each with the
# machine's load average; the game's own frame statistics (PEK_FRAME_STATS=1)
# give the paint percentiles. Last, the title with a busy-polling clock
# (PEK_BUSY_CLOCK=1) for comparison, and the game's resident memory.
# A race ends after about 30 s; F5 starts it again every 20 s, so the whole
# window is race frames and no result or name entry comes in between. The rub
# covers the same logical distance at every scale.
# Usage: scripts/measure-cpu.sh [seconds per figure, default 20] [build folder, default build] [all | scale] [rounds, default 1]
# "scale" measures only the 1280 x 800 figures at scale 1 and 2, back to back.
# With more than one round the two races are measured that many times in
# turn, and the medians and their ratio close the report: on a shared machine
# one figure moves by a fifth between runs, the median of five much less.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_MEASURE=${1:-20}
BUILD=$(readlink -f "${2:-build}")
WHICH=${3:-all}
ROUNDS=${4:-1}
GAME="$BUILD/pekgame"
TITLE='ぺけたくんハイ!'
[ -x "$GAME" ] || { echo "build pekgame first"; exit 1; }
for tool in Xvfb xdotool perl; do command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }; done

WORK=$(mktemp -d)
XVFB_PID=""; GAME_PID=""; RUB_PID=""
. scripts/measuring.sh
cleanup() {
  stop "$RUB_PID"; stop "$GAME_PID"; stop "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

# Large enough for a client area of 2560 x 1600 device pixels below the menu bar.
start_private_x 2640x1760x24
use_written_texts
copy_drawing_files

# pek.cfg: left, top, client width, client height as little-endian int32.
write_settings() { perl -e 'print pack("l<4", 0, 0, $ARGV[0], $ARGV[1])' "$1" "$2" >"$WORK/pek.cfg"; }

# Rubs the mouse: moves away from the window centre, where the game puts the
# pointer back every tick, about 30 moves a second; 250 logical pixels at
# scale $1 (xdotool moves device pixels).
rub() {
  local d
  d=$(awk -v s="$1" 'BEGIN { printf "%d", 250 * s + 0.5 }')
  while :; do
    xdotool mousemove_relative -- "$d" 0 sleep 0.03 mousemove_relative -- "-$d" 0 sleep 0.03 \
      mousemove_relative -- 0 "$d" sleep 0.03 mousemove_relative -- 0 "-$d" sleep 0.03
  done
}

start_race() {
  local id
  id=$(xdotool search --onlyvisible --name "^$TITLE\$" | head -1)
  xdotool windowfocus --sync "$id" key F5
}

# measure LABEL WIDTH HEIGHT title|race BUSY [SCALE]: the size in logical pixels.
measure() {
  local label=$1 width=$2 height=$3 scene=$4 busy=$5 scale=${6:-1}
  rm -f "$WORK"/*.hsc
  write_settings "$width" "$height"
  (cd "$WORK" && QT_SCALE_FACTOR=$scale PEK_BUSY_CLOCK=$busy PEK_FRAME_STATS=1 exec "$GAME" 2>"$WORK/stats.txt") &
  GAME_PID=$!
  sleep 3  # start-up and first frames
  if [ "$scene" = race ]; then
    start_race
    rub "$scale" & RUB_PID=$!
    sleep 1
  fi
  local t0 c0 u0 x0 t1 c1 u1 x1 elapsed=0
  t0=$(date +%s.%N); c0=$(cpu_ticks "$GAME_PID"); u0=$(user_ticks "$GAME_PID"); x0=$(cpu_ticks "$XVFB_PID")
  while [ "$elapsed" -lt "$SECONDS_TO_MEASURE" ]; do
    local step=$((SECONDS_TO_MEASURE - elapsed < 20 ? SECONDS_TO_MEASURE - elapsed : 20))
    sleep "$step"; elapsed=$((elapsed + step))
    [ "$scene" = race ] && [ "$elapsed" -lt "$SECONDS_TO_MEASURE" ] && xdotool key F5
  done
  t1=$(date +%s.%N); c1=$(cpu_ticks "$GAME_PID"); u1=$(user_ticks "$GAME_PID"); x1=$(cpu_ticks "$XVFB_PID")
  local load rss
  load=$(load_average)
  rss=$(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$GAME_PID/status")
  stop "$RUB_PID"; RUB_PID=""
  kill -TERM "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true; GAME_PID=""
  local seconds paint
  seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
  paint=$(awk '$1 == "paint" { printf "paint median %s p95 %s p99 %s ms", $4, $6, $8 }' "$WORK/stats.txt")
  local game
  game=$(share $((c1 - c0)) "$seconds")
  printf '%-28s game %s (user %s)  X server %s  of one core over %.0f s | %s | rss %s | load %s\n' \
    "$label" "$game" "$(share $((u1 - u0)) "$seconds")" "$(share $((x1 - x0)) "$seconds")" \
    "$seconds" "$paint" "$rss" "$load"
  echo "${game//[ %]/}" >>"$(figures_of "$label")"
}

# figures_of LABEL: the file of the game's figures measured under LABEL.
figures_of() { echo "$WORK/game-${1//[^a-z0-9]/_}"; }

# median LABEL: the median of the game's figures measured under LABEL.
median() {
  sort -n "$(figures_of "$1")" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "pekgame CPU share, $(nproc) cores, $SECONDS_TO_MEASURE s per figure"
if [ "$WHICH" = all ]; then
  measure "title 640x480" 640 480 title 0
  measure "race 640x480" 640 480 race 0
  measure "title 1920x1080" 1920 1080 title 0
  measure "race 1920x1080" 1920 1080 race 0
fi
measure "title 1280x800, scale 1" 1280 800 title 0 1
measure "title 1280x800, scale 2" 1280 800 title 0 2
for _ in $(seq "$ROUNDS"); do
  measure "race 1280x800, scale 1" 1280 800 race 0 1
  measure "race 1280x800, scale 2" 1280 800 race 0 2
done
if [ "$ROUNDS" -gt 1 ]; then
  one=$(median "race 1280x800, scale 1"); two=$(median "race 1280x800, scale 2")
  awk -v n="$ROUNDS" -v a="$one" -v b="$two" \
    'BEGIN { printf "race 1280x800, median of %d: scale 1 %.1f%%, scale 2 %.1f%%, scale 2 / scale 1 %.2f\n", n, a, b, b / a }'
fi
if [ "$WHICH" = all ]; then measure "title 640x480, busy clock" 640 480 title 1; fi
