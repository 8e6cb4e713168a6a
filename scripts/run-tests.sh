#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: the core, Qt (offscreen) and
# end-to-end (own Xvfb) tests in the default build, then the core tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then every fuzz target
# for 30 s (scripts/run-fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

cmake --preset default
cmake --build --preset default -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --preset default -j "$jobs"

cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize -j "$jobs"

scripts/run-fuzz.sh 30
