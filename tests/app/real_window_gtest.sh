#!/usr/bin/env bash
# Runs a test program on the X server xvfb-run gave, with openbox as its window manager (without
# one, X gives the keyboard focus back to no window after a menu or a box closes).
# Usage: real_window_gtest.sh PROGRAM [ARGUMENTS...]
set -u
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display; run under xvfb-run -a" >&2; exit 1; }
for tool in openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
scratch=$(mktemp -d)
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 0.5
XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" QT_QPA_PLATFORM=xcb "$@"
