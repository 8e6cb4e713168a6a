#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need,
# only those that are missing. Safe to run again. ccache is among them: the
# build compiles through it when it is installed and so reuses the objects of
# earlier builds on the machine; it builds without it too.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev libxcb1-dev libxcb-shm0-dev libsdl2-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
  fonts-ipafont-gothic
  qt6-translations-l10n qt6-tools-dev qt6-l10n-tools locales
  libx11-dev libxss-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  desktop-file-utils appstream lintian dpkg-dev fakeroot xscreensaver
  clang libclang-rt-14-dev
  tesseract-ocr tesseract-ocr-eng
)

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The end-to-end tests run the game under an English and a Japanese locale;
# X window titles are only right under a locale that exists.
missing_locales=()
for l in en_US.UTF-8 ja_JP.UTF-8; do
  locale -a 2>/dev/null | grep -qix "${l%.UTF-8}.utf8" || missing_locales+=("$l")
done
if [ ${#missing_locales[@]} -gt 0 ]; then
  echo "Generating locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
  done
  $SUDO locale-gen >/dev/null
fi
