#!/usr/bin/env bash
# Builds the libFuzzer targets (cmake --preset fuzz: clang, ASan + UBSan) and
# runs each for SECONDS (default 30), one after another, starting from the
# committed seeds in tests/fuzz/corpus/<target>/:
#
#   scripts/run-fuzz.sh [SECONDS] [TARGET...]
#
# What a run finds grows a working corpus in build-fuzz/corpus/<target>/ (the
# committed seeds are only read); a crash is written to build-fuzz/crashes/
# and makes the script exit non-zero. Each target's last line of statistics
# (executions, coverage) is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(fuzz_stroke_tables fuzz_hiscore_file fuzz_settings_file fuzz_names fuzz_pekshot_input fuzz_replay_file)
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

failures=0
for t in "${targets[@]}"; do
  work=build-fuzz/corpus/$t
  crashes=build-fuzz/crashes/$t
  log=build-fuzz/$t.log
  mkdir -p "$work" "$crashes"
  echo "== $t: ${seconds} s"
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "build-fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE' "$log" | tail -2 || true
  else
    failures=$((failures + 1))
    echo "$t FAILED (log: $log, inputs: $crashes/)"
    tail -40 "$log"
  fi
done
echo "fuzz: $(( ${#targets[@]} - failures )) passed, $failures failed"
exit $(( failures > 0 ))
