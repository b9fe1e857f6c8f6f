#!/bin/bash
# Runs a program under its own Xvfb display with openbox as window manager, then stops both.
# usage: run_x11.sh PROGRAM [ARGS...]
set -u
fifo_dir=$(mktemp -d)
trap 'kill "$wm" "$xvfb" 2>/dev/null; wait 2>/dev/null; rm -rf "$fifo_dir"' EXIT
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$fifo_dir/display" \
    >"$fifo_dir/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$fifo_dir/display" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$fifo_dir/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
display=":$(head -n1 "$fifo_dir/display")"
[ "$display" != ":" ] || { echo "Xvfb gave no display" >&2; exit 1; }
export DISPLAY=$display QT_QPA_PLATFORM=xcb
openbox --sm-disable >"$fifo_dir/openbox.log" 2>&1 &
wm=$!
# openbox owns the window manager selection once it runs.
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"$@"
status=$?
exit $status
