#!/usr/bin/env bash
# Builds the libFuzzer targets (cmake --preset fuzz: clang, ASan + UBSan) and
# runs each for SECONDS (default 30), as many at once as there are cores
# (PEK_FUZZ_JOBS to choose), starting from the committed seeds in
# tests/fuzz/corpus/<target>/:
#
#   scripts/run-fuzz.sh [SECONDS] [TARGET...]
#   scripts/run-fuzz.sh --build-only      # only build them
#
# What a run finds grows a working corpus in build-fuzz/corpus/<target>/ (the
# committed seeds are only read); a crash is written to build-fuzz/crashes/
# and makes the script exit non-zero. Each target's last line of statistics
# (executions, coverage) is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=0
if [ "${1:-}" = --build-only ]; then
  build_only=1
  shift
fi
seconds=${1:-30}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_stroke_tables fuzz_hiscore_file fuzz_settings_file fuzz_names fuzz_pekshot_input)
fi
jobs=${PEK_FUZZ_JOBS:-$(nproc)}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"
[ "$build_only" -eq 1 ] && exit 0

# Runs target $1 to its log; its exit status goes to the log's .status file.
run_target() {
  local t=$1 status=0
  local work=build-fuzz/corpus/$t crashes=build-fuzz/crashes/$t log=build-fuzz/$t.log
  mkdir -p "$work" "$crashes"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build-fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1 || status=$?
  echo "$status" >"$log.status"
}

echo "fuzz: ${#targets[@]} targets, ${seconds} s each, $jobs at a time"
for t in "${targets[@]}"; do
  rm -f "build-fuzz/$t.log.status"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$t" &
done
wait

failures=0
for t in "${targets[@]}"; do
  log=build-fuzz/$t.log
  echo "== $t: ${seconds} s"
  if [ "$(cat "$log.status" 2>/dev/null)" = 0 ]; then
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$log" | tail -2 || true
  else
    failures=$((failures + 1))
    echo "$t FAILED (log: $log, inputs: build-fuzz/crashes/$t/)"
    tail -40 "$log"
  fi
done
echo "fuzz: $(( ${#targets[@]} - failures )) passed, $failures failed"
exit $(( failures > 0 ))
