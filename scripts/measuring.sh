# Shared by the measuring and screenshot scripts: a private Xvfb with a
# runtime folder of its own (the single-instance lock lives there), the
# drawing files in the scratch folder, and the CPU readings.
# Sourced, not run. The caller sets WORK (its scratch folder) and BUILD first.

stop() { if [ -n "$1" ]; then kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; fi; }

# start_private_x SCREEN [Xvfb options]: an Xvfb with one screen of SCREEN
# (WIDTHxHEIGHTxDEPTH) on a display number it picks itself; XVFB_PID is the
# server, DISPLAY and XDG_RUNTIME_DIR are exported for the programs.
start_private_x() {
  local screen=$1 number
  shift
  rm -f "$WORK/displayfd" && mkfifo "$WORK/displayfd"
  Xvfb -displayfd 3 "$@" -screen 0 "$screen" -nolisten tcp 3>"$WORK/displayfd" 2>/dev/null &
  XVFB_PID=$!
  read -r -t 20 number <"$WORK/displayfd"
  export DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/run"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
}

# The texts as they are written (the game's window is found by its Japanese
# title).
use_written_texts() {
  export LANG=ja_JP.UTF-8
  unset LANGUAGE LC_ALL LC_MESSAGES
}

copy_drawing_files() { cp "$BUILD"/hira.ldt "$BUILD"/latin.ldt "$BUILD"/man.ldt "$BUILD"/dlch.ldt "$WORK/"; }

# CPU ticks (utime + stime) of a process, its user ticks alone, and the share
# of one core that TICKS ticks are over SECONDS seconds.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
user_ticks() { awk '{print $14}' "/proc/$1/stat"; }
load_average() { cut -d' ' -f1-3 /proc/loadavg; }
share() { awk -v c="$1" -v hz="$(getconf CLK_TCK)" -v t="$2" 'BEGIN { printf "%5.1f%%", 100 * c / hz / t }'; }
