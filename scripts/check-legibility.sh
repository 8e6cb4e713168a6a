#!/usr/bin/env bash
# How well the glyph font and the Latin hand read, with an OCR engine
# (tesseract and its Japanese and English models) standing in for a
# first-time reader: a proxy for a reader (docs/legibility.md). The test run
# holds the Latin hand to its figures (the test legibility.latin).
#
#   scripts/check-legibility.sh                 # every program text at 16, 24, 32 and 64, seeds 1, 2, 3
#   scripts/check-legibility.sh --sizes 20,32 --seeds 1,2,3,4,5
#   scripts/check-legibility.sh --sheet [PNG]   # the slogans off the text sheet (docs/text-sheet.png)
#   scripts/check-legibility.sh --english [--sizes 20,24,32] [--seeds 1,2,3,4,5,6,7,8]
#                                               # the English samples in the Latin hand
#
# Add --confusions N for the N commonest misreadings per size. Installs the
# engine when it is missing, builds peklegible into build/ and keeps its
# pictures and readings in build/legibility/ (or $PEK_LEGIBILITY_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(tesseract-ocr tesseract-ocr-jpn tesseract-ocr-eng)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f build/CMakeCache.txt ]; then
  scripts/setup.sh
  cmake --preset default
fi

work=${PEK_LEGIBILITY_DIR:-build/legibility}
mkdir -p "$work"
if ! cmake --build build --target peklegible >"$work/build.log" 2>&1; then
  cat "$work/build.log" >&2
  exit 1
fi

if [ "${1:-}" = "--english" ]; then
  shift
  exec build/peklegible english build "$work" "$@"
fi

if [ "${1:-}" = "--sheet" ]; then
  shift
  sheet=docs/text-sheet.png
  if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then sheet=$1; shift; fi
  exec build/peklegible sheet "$sheet" "$work" "$@"
fi

# Every text the game draws with the glyph font, as written in the source:
# the ""_sj literals and the Sj<"..."> constants.
LC_ALL=C grep -rhoP '(?<=Sj<")[^"]*(?=">)|(?<=")[^"]*(?="_sj)' src --include='*.cpp' --include='*.h' |
  LC_ALL=C sort -u >"$work/texts.txt"
exec build/peklegible texts build "$work" "$work/texts.txt" "$@"
