#!/usr/bin/env bash
# Sets everything up, builds, and starts the game from build/ (where its data
# files, pek.cfg and the high-score files live).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target pekgame
cd build
exec ./pekgame
