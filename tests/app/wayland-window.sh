#!/bin/sh
# The program's window opened natively in a Wayland session (run inside
# weston-run): it is a Wayland client, its toplevel carries the application
# id its desktop entry is named by and the window's caption, and a buffer
# reaches the compositor. libwayland's own log of the requests
# (WAYLAND_DEBUG=client) says what the client asked for.
#   wayland-window.sh PROGRAM APP-ID
set -u
program=$1 app_id=$2
log=$(mktemp)
trap 'rm -f "$log"' EXIT

WAYLAND_DEBUG=client "$program" 2>"$log" &
pid=$!
shown=false
for _ in $(seq 300); do
  if grep -q 'xdg_toplevel@[0-9]*\.set_app_id("'"$app_id"'")' "$log" &&
     grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$log"; then
    shown=true
    break
  fi
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
kill -TERM $pid 2>/dev/null
wait $pid 2>/dev/null

fail=0
if ! $shown; then
  echo "no toplevel with app id \"$app_id\" and a buffer in 30 s; the app ids asked for:" >&2
  grep -o 'set_app_id("[^"]*")' "$log" >&2
  fail=1
fi
if ! grep -q 'xdg_toplevel@[0-9]*\.set_title("Super hiper symulacja - ile potrzeba stuknięć kieliszków' "$log"; then
  echo "the toplevel's title is not the window's caption:" >&2
  grep -o 'set_title("[^"]*")' "$log" >&2
  fail=1
fi
exit $fail
