#!/usr/bin/env bash
# The program that takes the manual's pictures still takes every one of them from the example
# project, offscreen, as PNG files.
#   screenshots_test.sh TAVO_SCREENSHOTS EXAMPLE.tavo
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
XDG_CONFIG_HOME=$out/config XDG_DATA_HOME=$out/data QT_QPA_PLATFORM=offscreen "$1" "$2" "$out/shots"
status=0
for picture in start-page main-window noted-rows summary-beside hot-water-dialog demand-dialog orifice-dialog project-info; do
  if [ "$(head -c 4 "$out/shots/$picture.png" 2>/dev/null | od -An -tx1 | tr -d ' ')" != 89504e47 ]; then
    echo "no picture $picture.png" >&2
    status=1
  fi
done
exit $status
