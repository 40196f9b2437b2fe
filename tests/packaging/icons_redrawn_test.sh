#!/usr/bin/env bash
# The images in app/icons are what app/icons/draw_icons.py draws, byte for byte, so that none is
# left stale by a change of the drawing; the installer's welcome and finish picture among them
# is the 164 x 314, 24-bit bitmap that NSIS's Modern UI shows down those pages' left side.
# Usage: icons_redrawn_test.sh ICONS_DIR
set -u
icons=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$icons/draw_icons.py" "$scratch/"
python3 "$scratch/draw_icons.py" || { echo "FAIL: draw_icons.py failed" >&2; exit 1; }
failures=0
while IFS= read -r drawn; do
  name=${drawn#"$scratch"/}
  if ! cmp -s "$drawn" "$icons/$name"; then
    echo "FAIL: $name is not what draw_icons.py draws" >&2
    failures=$((failures + 1))
  fi
done < <(find "$scratch" -type f ! -name draw_icons.py | sort)
# BITMAPINFOHEADER: width and height at offsets 18 and 22, bits per pixel at 28.
read -r width height < <(od -An -t u4 -j 18 -N 8 "$icons/installer/welcome.bmp")
bits=$(od -An -t u2 -j 28 -N 2 "$icons/installer/welcome.bmp" | tr -d ' ')
if [ "$width $height $bits" != "164 314 24" ]; then
  echo "FAIL: installer/welcome.bmp is $width x $height, $bits bits" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "the icons are as drawn"
exit $((failures > 0))
