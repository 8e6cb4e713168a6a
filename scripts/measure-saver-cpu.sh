#!/usr/bin/env bash
# Measures peksaver the way a desktop runs it, under a private Xvfb of the
# given screen size: the CPU share of the saver and of the X server (utime +
# stime from /proc/<pid>/stat over a measuring window) while the full-screen
# saver runs its titles and clips, with the machine's load average; the
# saver's own frame statistics (PEK_FRAME_STATS=1) give the paint percentiles.
# Usage: scripts/measure-saver-cpu.sh [seconds per figure, default 20] [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_MEASURE=${1:-20}
BUILD=$(readlink -f "${2:-build}")
SAVER="$BUILD/peksaver"
[ -x "$SAVER" ] || { echo "build peksaver first"; exit 1; }
command -v Xvfb >/dev/null || { echo "missing tool: Xvfb"; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=""; SAVER_PID=""
. scripts/measuring.sh
cleanup() {
  stop "$SAVER_PID"; stop "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

# measure WIDTH HEIGHT: a screen of that size, the saver full screen on it.
measure() {
  local width=$1 height=$2
  start_private_x "${width}x${height}x24" -noreset
  PEK_FRAME_STATS=1 "$SAVER" 2>"$WORK/stats.txt" &
  SAVER_PID=$!
  sleep 3  # start-up and first frames
  local t0 c0 x0 t1 c1 x1
  t0=$(date +%s.%N); c0=$(cpu_ticks "$SAVER_PID"); x0=$(cpu_ticks "$XVFB_PID")
  sleep "$SECONDS_TO_MEASURE"
  t1=$(date +%s.%N); c1=$(cpu_ticks "$SAVER_PID"); x1=$(cpu_ticks "$XVFB_PID")
  local load rss
  load=$(load_average)
  rss=$(awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$SAVER_PID/status")
  kill -TERM "$SAVER_PID"; wait "$SAVER_PID" 2>/dev/null || true; SAVER_PID=""
  [ -n "${PEK_STATS_OUT:-}" ] && cp "$WORK/stats.txt" "$PEK_STATS_OUT"
  stop "$XVFB_PID"; XVFB_PID=""
  local seconds paint
  seconds=$(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }')
  paint=$(awk '$1 == "paint" { printf "paint median %s p95 %s p99 %s ms", $4, $6, $8 }' "$WORK/stats.txt")
  printf '%-22s saver %s  X server %s  of one core over %.0f s | %s | rss %s | load %s\n' \
    "full screen ${width}x${height}" "$(share $((c1 - c0)) "$seconds")" "$(share $((x1 - x0)) "$seconds")" \
    "$seconds" "$paint" "$rss" "$load"
}

echo "peksaver CPU share, $(nproc) cores, $SECONDS_TO_MEASURE s per figure"
measure 1920 1080
measure 1024 768
