#!/bin/sh
# The window on an X server that stops answering (stopped by SIGSTOP): the
# program ends with status 1 and says so, within some seconds of the 10 it
# waits for an answer, instead of hanging with the display.
#   stopped-display.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
server=
window=
cleanup() {
  [ -n "$window" ] && kill -KILL "$window" 2>/dev/null
  [ -n "$server" ] && { kill -CONT "$server"; kill "$server"; wait "$server"; } 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own, the first free one, its number written once it is ready.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }

display=:$(cat "$work/display")
DISPLAY=$display QT_QPA_PLATFORM=xcb "$program" 2>"$work/err" &
window=$!
# Shown: connected, and watching the display since before that.
shown=
# The caption is printed only in a UTF-8 locale, which C.UTF-8 is everywhere.
for _ in $(seq 300); do
  LC_ALL=C.UTF-8 xwininfo -display "$display" -root -tree 2>/dev/null | grep -q '"Super hiper symulacja' && shown=yes && break
  kill -0 "$window" 2>/dev/null || break
  sleep 0.1
done
[ -n "$shown" ] || { echo "no window in 30 s:" >&2; cat "$work/err" >&2; exit 1; }
kill -STOP "$server"
started=$(date +%s)

status=
while [ $(($(date +%s) - started)) -lt 40 ]; do
  if ! kill -0 "$window" 2>/dev/null; then
    wait "$window"
    status=$?
    window=
    break
  fi
  sleep 0.2
done
took=$(($(date +%s) - started))
if [ -z "$status" ]; then
  echo "still running 40 s after the display stopped" >&2
  exit 1
fi
if [ "$status" -ne 1 ] || [ "$took" -lt 9 ]; then
  echo "status $status after $took s (1 after 10 s or a little more expected):" >&2
  cat "$work/err" >&2
  exit 1
fi
grep -q "^stukniecia: ekran :[0-9]* przestał odpowiadać (nic od 10 s); program kończy pracę\.$" "$work/err" || {
  echo "not said as expected:" >&2
  cat "$work/err" >&2
  exit 1
}
