#!/bin/sh
# The program's window in an X server (run inside tests/support/xvfb-own): its WM_CLASS
# class is the desktop entry's StartupWMClass, by which X11 desktops match
# the window to its menu entry and icon.
#   x11-window.sh PROGRAM DESKTOP-FILE
set -u
program=$1 desktop=$2
class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
log=$(mktemp)
trap 'rm -f "$log"' EXIT

"$program" 2>"$log" &
pid=$!
# xwininfo prints a caption only in a UTF-8 locale (in another one, a
# "failure in conversion" note in its place): C.UTF-8 is in every glibc.
window=
for _ in $(seq 300); do
  window=$(LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "Super hiper symulacja.*/\1/p' | head -n 1)
  [ -n "$window" ] && break
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
said=
[ -n "$window" ] && said=$(xprop -id "$window" WM_CLASS)
kill -TERM $pid 2>/dev/null
wait $pid 2>/dev/null

if [ -z "$window" ]; then
  echo "no window with the caption in 30 s:" >&2
  cat "$log" >&2
  exit 1
fi
# WM_CLASS(STRING) = "instance", "class"
case "$said" in
  *", \"$class\"") ;;
  *) echo "WM_CLASS is $said, StartupWMClass $class" >&2; exit 1 ;;
esac
