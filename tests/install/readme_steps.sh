#!/usr/bin/env bash
# The README's install steps, run as written from the repository's folder:
# the lines of the first indented block under "## Install". The apt line runs
# as apt's simulation (without sudo), which must install pekgame from the
# package the lines before it built; nothing is installed on this machine.
# Usage: readme_steps.sh <source folder>
set -uo pipefail
SOURCE=$(readlink -f "$1")
cd "$SOURCE" || exit 1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# The block: the indented lines after "## Install" up to the first line that
# is neither indented nor empty once the block began.
mapfile -t steps < <(awk '
  /^## Install$/ { inside = 1; next }
  inside && /^    / { sub(/^    /, ""); print; began = 1; next }
  inside && began && !/^$/ { exit }
' README.md)
[ "${#steps[@]}" -ge 2 ] || { echo "FAIL: no install steps found in README.md"; exit 1; }
printf 'step: %s\n' "${steps[@]}"

for step in "${steps[@]}"; do
  case "$step" in
    *"apt install "*)
      # sudo left out (a root shell has none); apt's simulation installs nothing.
      args=${step#*apt install }
      out=$(eval "apt-get install --simulate $args" 2>&1)
      if echo "$out" | grep -q '^Inst pekgame '; then
        pass "$step: apt would install pekgame"
      else
        echo "$out" | tail -5
        fail "$step: apt would not install pekgame"
      fi
      ;;
    *)
      if out=$(bash -c "$step" 2>&1); then
        pass "$step"
      else
        echo "$out" | tail -20
        fail "$step"
      fi
      ;;
  esac
done
ls build/package/pekgame_*.deb >/dev/null 2>&1 && pass "the package is in build/package/" || fail "no package in build/package/"
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
