#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the core, Qt (offscreen),
# end-to-end (own Xvfb) and install tests in the default build; the core tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer; every fuzz
# target for 30 s (scripts/run-fuzz.sh).
#
# The default tests mostly wait for the programs they drive, so the sanitizer
# build and its tests and the fuzz targets' build run meanwhile, in the
# background (their output follows the default tests'); the fuzz targets run
# last, with the cores to themselves. ccache, when
# installed, keeps every build's objects for the next run. Exits non-zero if
# anything failed, after running everything it could.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
start=$SECONDS
times=()
took() { times+=("$(printf '%-44s %3d:%02d' "$1" $((($2) / 60)) $((($2) % 60)))"); }
failed=()

t=$SECONDS
cmake --preset default
cmake --build --preset default -j "$jobs"
took "default build" $((SECONDS - t))

# The sanitizer build and tests, then the fuzz build, beside the default tests.
mkdir -p build-sanitize
background_log=build-sanitize/run-tests.log
(
  set -e
  t=$SECONDS
  cmake --preset sanitize
  cmake --build --preset sanitize -j "$jobs"
  echo "took: sanitizer build $((SECONDS - t))"
  t=$SECONDS
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$jobs" ||
    echo "FAILED: sanitizer tests"
  echo "took: sanitizer tests $((SECONDS - t))"
  t=$SECONDS
  scripts/run-fuzz.sh --build-only
  echo "took: fuzz build $((SECONDS - t))"
) >"$background_log" 2>&1 &
background=$!

t=$SECONDS
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$jobs" || failed+=("default tests")
took "default tests (sanitizer build beside them)" $((SECONDS - t))

t=$SECONDS
wait "$background" || failed+=("sanitizer or fuzz build")
took "waiting for the background steps" $((SECONDS - t))
echo
echo "== The sanitizer build and tests and the fuzz build (ran beside the default tests)"
cat "$background_log"
grep -q '^FAILED: sanitizer tests' "$background_log" && failed+=("sanitizer tests")
while read -r what; do
  took "(background) ${what% *}" "${what##* }"
done < <(sed -n 's/^took: //p' "$background_log")

t=$SECONDS
scripts/run-fuzz.sh 30 || failed+=("fuzz")
took "fuzz targets" $((SECONDS - t))

echo
printf '%s\n' "${times[@]}"
took "total" $((SECONDS - start))
echo "${times[-1]}  (load average now $(cut -d' ' -f1-3 /proc/loadavg))"
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAILED: ${failed[*]}"
  exit 1
fi
echo "all passed"
