#!/usr/bin/env bash
# Screenshots of both programs on a scaled screen, as a player with a HiDPI
# laptop sees them: a private Xvfb of 2560 x 1600 device pixels and Qt's
# QT_SCALE_FACTOR. For each scale, the game's window (menu bar and a 640 x
# 480 client area) on the title and in a street race, and the saver in a
# daemon's window of 640 x 480 logical pixels; at the end the saver's
# preview in a pane of 152 x 112 pixels (PREFIX-preview.png). The pictures
# are device pixels. docs/hidpi.md shows them, docs/saver.md the preview;
# with an older build folder and another prefix the same pictures of that
# build.
# Usage: scripts/hidpi-screenshots.sh OUT_FOLDER [build folder, default build] [scales, default "1 1.25 2"] [name prefix]
set -euo pipefail
cd "$(dirname "$0")/.."
OUT=$(mkdir -p "$1" && readlink -f "$1")
BUILD=$(readlink -f "${2:-build}")
SCALES=${3:-1 1.25 2}
PREFIX=${4:-hidpi}
TITLE='ぺけたくんハイ!'
HOST_WINDOW="$BUILD/pek_test_host_window"
for program in "$BUILD/pekgame" "$BUILD/peksaver" "$HOST_WINDOW"; do
  [ -x "$program" ] || { echo "build $program first"; exit 1; }
done
for tool in Xvfb xdotool import convert perl; do command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }; done

WORK=$(mktemp -d)
XVFB_PID=""; GAME_PID=""; SAVER_PID=""; RUB_PID=""; HOST_PID=""
. scripts/measuring.sh
cleanup() {
  stop "$RUB_PID"; stop "$SAVER_PID"; stop "$GAME_PID"
  [ -n "$HOST_PID" ] && { exec 4>&- || true; stop "$HOST_PID"; }
  stop "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

start_private_x 2560x1600x24 -noreset
use_written_texts
copy_drawing_files
# pek.cfg: left, top, client width, client height as little-endian int32.
perl -e 'print pack("l<4", 0, 0, 640, 480)' >"$WORK/pek.cfg"

wait_window() {
  local id="" i
  for i in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}
shot() { import -window "$1" "$2" && echo "$2"; }
# The saver's texts and clips come and go: of a shot a second for $3 seconds,
# the one with the most strokes is kept.
best_shot() {
  local best=-1 n lit
  for n in $(seq "$3"); do
    sleep 1
    import -window "$1" "$WORK/candidate.png"
    lit=$(convert "$WORK/candidate.png" -colorspace gray -format '%[fx:int(1000000 * mean)]' info:)
    [ "$lit" -gt "$best" ] && { best=$lit; cp "$WORK/candidate.png" "$2"; }
  done
  echo "$2"
}

rub() {
  while :; do
    xdotool mousemove_relative -- 250 0 sleep 0.03 mousemove_relative -- -250 0 sleep 0.03 \
      mousemove_relative -- 0 250 sleep 0.03 mousemove_relative -- 0 -250 sleep 0.03
  done
}

# A plain window standing in for a daemon's window or a preview pane; its id
# goes to HOST_ID, its standard input stays open on descriptor 4.
open_host() {
  mkfifo "$WORK/host_in"
  "$HOST_WINDOW" "$1" "$2" 0 0 <"$WORK/host_in" >"$WORK/host_id" &
  HOST_PID=$!
  exec 4>"$WORK/host_in"
  for _ in $(seq 50); do [ -s "$WORK/host_id" ] && break; sleep 0.1; done
  HOST_ID=$(cat "$WORK/host_id")
}
close_host() { exec 4>&-; stop "$HOST_PID"; HOST_PID=""; rm -f "$WORK/host_in" "$WORK/host_id"; }

for scale in $SCALES; do
  export QT_SCALE_FACTOR=$scale
  (cd "$WORK" && exec "$BUILD/pekgame") &
  GAME_PID=$!
  id=$(wait_window "^$TITLE\$")
  sleep 5
  shot "$id" "$OUT/$PREFIX-title-$scale.png"
  xdotool windowfocus --sync "$id" key F5
  sleep 4  # the title card and the instructions
  rub & RUB_PID=$!
  sleep 6
  stop "$RUB_PID"; RUB_PID=""
  shot "$id" "$OUT/$PREFIX-race-$scale.png"
  stop "$GAME_PID"; GAME_PID=""

  # The daemon's window: 640 x 480 logical pixels at this scale.
  size=$(awk -v s="$scale" 'BEGIN { printf "%d %d", 640 * s + 0.5, 480 * s + 0.5 }')
  open_host $size
  XSCREENSAVER_WINDOW=$HOST_ID "$BUILD/peksaver" &
  SAVER_PID=$!
  best_shot "$HOST_ID" "$OUT/$PREFIX-saver-$scale.png" 8
  stop "$SAVER_PID"; SAVER_PID=""
  close_host
done

# The preview pane of a display-settings dialog.
export QT_SCALE_FACTOR=1
open_host 152 112
"$BUILD/peksaver" /p "$HOST_ID" &
SAVER_PID=$!
best_shot "$HOST_ID" "$OUT/$PREFIX-preview.png" 12
stop "$SAVER_PID"; SAVER_PID=""
close_host
