#!/usr/bin/env bash
# The end-to-end and install tests under load: builds the default preset,
# keeps every core busy with stress-ng (installed when missing), and runs those
# tests RUNS times in a row (default 10) as the test command runs them
# (ctest -j <cores>). One line per run, the last line a summary:
#
#   scripts/load-check.sh [RUNS]
#
# Each run's whole output is kept in build/load-check/run-N.log; a failing
# test's output there says what its programs said. Exits non-zero unless
# every run passed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-10}
jobs=$(nproc)

if ! command -v stress-ng >/dev/null; then
  echo "Installing: stress-ng"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends stress-ng
fi

[ -f build/CMakeCache.txt ] || cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" >/dev/null

logs=build/load-check
rm -rf "$logs"
mkdir -p "$logs"
stress-ng --cpu "$jobs" --timeout 0 >"$logs/stress-ng.log" 2>&1 &
load_pid=$!
stop_load() {
  kill -TERM "$load_pid" 2>/dev/null || true
  wait "$load_pid" 2>/dev/null || true
}
trap stop_load EXIT
trap 'exit 130' INT TERM HUP
sleep 5
kill -0 "$load_pid" 2>/dev/null || { cat "$logs/stress-ng.log"; echo "stress-ng did not start"; exit 1; }

load1() { cut -d' ' -f1 /proc/loadavg; }
passed=0
loads=()
for run in $(seq "$runs"); do
  start=$SECONDS
  log="$logs/run-$run.log"
  if ctest --preset default -R '^(e2e|install)\.' -j "$jobs" >"$log" 2>&1; then
    passed=$((passed + 1))
    result="passed"
  else
    result="FAILED: $(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$log" | tr '\n' ' ')(see $log)"
  fi
  loads+=("$(load1)")
  echo "run $run of $runs: $result in $((SECONDS - start)) s, load average ${loads[-1]}"
done
sorted=$(printf '%s\n' "${loads[@]}" | sort -n)
echo "load check: $passed of $runs runs passed (the e2e and install tests, ctest -j $jobs, beside" \
     "stress-ng --cpu $jobs; load average $(head -1 <<<"$sorted") to $(tail -1 <<<"$sorted"))"
[ "$passed" -eq "$runs" ]
