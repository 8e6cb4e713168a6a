#!/usr/bin/env bash
# The saver under the real xscreensaver daemon, on its own Xvfb: the daemon is
# configured with peksaver as its only saver (found by name on its PATH, as
# through the installed link in its folder of savers); xscreensaver-command
# -activate must start peksaver drawing into the daemon's window, and
# -deactivate must end it, leaving no peksaver process behind.
# The daemon launches no saver as root, so under root it runs as "nobody",
# which may not reach the build folder (a checkout in a folder of mode 700,
# as under /root): the saver is copied into the test's own readable folder
# and run from there. The session has its own runtime folder, so a saver
# running elsewhere on the machine never holds the single-instance lock the
# saver takes. What the saver prints inside the daemon goes to a file of the
# test; a failing test shows it, with the daemon's own log.
# Usage: xscreensaver_e2e.sh <peksaver program | ""> [screenshot.png]
# Without a program it reports itself skipped (exit 77).
set -uo pipefail

if [ -z "${1:-}" ]; then
  echo "SKIP: peksaver is not built yet; this test runs once the build has a peksaver target"
  exit 77
fi
SAVER=$(readlink -f "$1")
SHOT=${2:-}
source "$(dirname "$0")/../e2e/x_session.sh"
require_tools Xvfb xscreensaver xscreensaver-command import convert timeout setpriv
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
WORK=$(mktemp -d)
chmod 755 "$WORK"
# The daemon's user must reach the test's folder; a TMPDIR it cannot enter
# gives way to /tmp.
if [ ${#as_user[@]} -gt 0 ] && ! "${as_user[@]}" test -x "$WORK"; then
  rmdir "$WORK"
  WORK=$(mktemp -d -p /tmp)
  chmod 755 "$WORK"
fi
DAEMON_PID=""
cleanup() {
  local status=$?
  trap - EXIT INT TERM HUP
  [ -n "$DAEMON_PID" ] && stop_pid "$DAEMON_PID"
  cleanup_session "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

start_xvfb || exit 1
mkdir -p "$WORK/home" "$WORK/bin" "$WORK/run"
# A copy, not a link: the build folder may be closed to the daemon's user.
cp "$SAVER" "$WORK/bin/peksaver"
chmod 755 "$WORK/bin" "$WORK/bin/peksaver"
SAVER_COPY="$WORK/bin/peksaver"
SAVER_ERR="$WORK/saver.err"
: >"$SAVER_ERR"
chmod 666 "$SAVER_ERR"
# The saver's command is run by the shell, as "exec peksaver 2>>...".
cat >"$WORK/home/.xscreensaver" <<CONF
mode:		one
selected:	0
timeout:	0:30:00
lock:		False
fade:		False
unfade:		False
splash:		False
programs:	peksaver 2>>$SAVER_ERR \\n
CONF
chmod 700 "$WORK/run"
if [ ${#as_user[@]} -gt 0 ]; then
  chown -R nobody:nogroup "$WORK/home" "$WORK/run"
  "${as_user[@]}" test -x "$SAVER_COPY" || { echo "the daemon's user cannot run $SAVER_COPY"; exit 1; }
fi
session_env=(env -i HOME="$WORK/home" DISPLAY="$DISPLAY" PATH="$WORK/bin:/usr/bin:/bin"
             XDG_RUNTIME_DIR="$WORK/run" PEK_TRACE=1)
command_() { timeout 10 "${as_user[@]}" "${session_env[@]}" xscreensaver-command "$@"; }

"${as_user[@]}" "${session_env[@]}" xscreensaver -no-splash -verbose >"$WORK/daemon.log" 2>&1 &
DAEMON_PID=$!
note_program "$DAEMON_PID" "xscreensaver daemon" "$WORK/daemon.log"
note_log "peksaver, started by the daemon" "$SAVER_ERR"
wait_for 20 command_ -time >/dev/null 2>&1 && pass "daemon answers" || { fail "daemon did not start"; exit 1; }

# The daemon's descendants called peksaver, one pid a line.
saver_pids() {
  local pids=$DAEMON_PID all="" next p
  while [ -n "$pids" ]; do
    next=""
    for p in $pids; do next="$next $(ps -o pid= --ppid "$p" 2>/dev/null)"; done
    all="$all $next"
    pids=$(echo $next)
  done
  for p in $all; do [ "$(cat /proc/$p/comm 2>/dev/null)" = peksaver ] && echo "$p"; done
}
saver_running() { [ -n "$(saver_pids)" ]; }
# The saver's frame on the screen: mostly the ramp's dark navy, with the
# strokes' white (the saver draws in exactly these two colours until a fade).
shows_saver_frame() {
  timeout 20 import -window root "$1" 2>/dev/null || return 1
  local colours
  colours=$(convert "$1" -format %c histogram:info:- 2>/dev/null | sort -rn)
  echo "$colours" | head -1 | grep -q '#000060' && echo "$colours" | grep -q '#FFFFFF'
}
no_saver() { [ -z "$(saver_pids)" ]; }

command_ -activate >/dev/null
if wait_for 20 saver_running; then
  PID=$(saver_pids | head -1)
  pass "-activate started peksaver (pid $PID)"
  [ "$(readlink -f /proc/$PID/exe)" = "$SAVER_COPY" ] && cmp -s "$SAVER_COPY" "$SAVER" &&
    pass "it is the program under test" || fail "the daemon ran $(readlink -f /proc/$PID/exe)"
  tr '\0' '\n' </proc/$PID/environ 2>/dev/null | grep -q '^XSCREENSAVER_WINDOW=0x' &&
    pass "handed the daemon's window" || fail "no XSCREENSAVER_WINDOW in its environment"
  wait_for 15 shows_saver_frame "$WORK/shot.png" && pass "the screen shows the saver's drawing" ||
    fail "the daemon's window stays blank"
  [ -n "$SHOT" ] && cp "$WORK/shot.png" "$SHOT"
  command_ -deactivate >/dev/null
  wait_for 15 eval '! kill -0 "$PID" 2>/dev/null' && pass "-deactivate ended it" || fail "peksaver $PID still runs"
  wait_for 10 no_saver && pass "no peksaver process left" || fail "left: $(saver_pids | tr '\n' ' ')"
else
  fail "-activate started no peksaver"
  echo "the daemon on the saver:"
  grep -E 'peksaver|child pid' "$WORK/daemon.log" | tail -n 5 | sed 's/^/    /'
fi
command_ -exit >/dev/null 2>&1
finish
