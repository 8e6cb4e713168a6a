#!/usr/bin/env bash
# Installs the Debian packages the build, the programs and the tests need,
# only those that are missing. Safe to run again. ccache is among them: the
# build compiles through it when it is installed and so reuses the objects of
# earlier builds on the machine; it builds without it too.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev libgl-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev
  fonts-ipafont-gothic
  qt6-translations-l10n
  libx11-dev libxss-dev
  xvfb xauth xdotool x11-utils imagemagick openbox
  desktop-file-utils appstream lintian dpkg-dev fakeroot xscreensaver
  clang libclang-rt-14-dev
)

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
