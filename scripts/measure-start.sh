#!/usr/bin/env bash
# Measures pekgame's start: from the launch to the first frame painted in its
# window, under a private Xvfb, RUNS times (default 5), with the median and the
# machine's load average. The game says when its first frame reached the
# window (PEK_FRAME_STATS=1 prints the Unix time on stderr); the launch time
# is taken here just before the program is started.
# Usage: scripts/measure-start.sh [runs, default 5] [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-5}
BUILD=$(readlink -f "${2:-build}")
GAME="$BUILD/pekgame"
[ -x "$GAME" ] || { echo "build pekgame first"; exit 1; }

WORK=$(mktemp -d)
XVFB_PID=""; GAME_PID=""
. scripts/measuring.sh
cleanup() { stop "$GAME_PID"; stop "$XVFB_PID"; rm -rf "$WORK"; }
trap cleanup EXIT

start_private_x 1024x768x24
export PEK_FRAME_STATS=1
copy_drawing_files

# One start; prints the milliseconds from launch to the first frame.
one_start() {
  local launched line deadline=$((SECONDS + 20))
  : >"$WORK/stderr.txt"
  launched=$(date +%s%6N)
  (cd "$WORK" && exec "$GAME" 2>"$WORK/stderr.txt") &
  GAME_PID=$!
  until line=$(grep -m1 '^first frame' "$WORK/stderr.txt"); do
    [ $SECONDS -ge $deadline ] && { echo "no first frame within 20 s" >&2; exit 1; }
    sleep 0.01
  done
  stop "$GAME_PID"; GAME_PID=""
  awk -v l="$launched" '{ for (i = 1; i < NF; ++i) if ($i == "unix-us") printf "%.1f\n", ($(i + 1) - l) / 1000 }' <<<"$line"
}

one_start >/dev/null  # a first start warms the file cache; not counted
times=()
for run in $(seq "$RUNS"); do
  times+=("$(one_start)")
  echo "start $run: ${times[-1]} ms to the first frame"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
echo "median of $RUNS: $median ms (load average $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores)"
