#!/usr/bin/env bash
# Start-up of tavo against a bare Qt program showing an empty QMainWindow, both under one Xvfb:
# time from process start to the main window's first paint, and peak resident memory at that
# moment; many runs of each, alternating, medians and their ratios.
# Usage: bench/startup/run_startup_bench.sh [BUILD_DIR [RUNS]]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-"$here/build/release"}
runs=${2:-40}

tavo="$build/app/tavo"
bare="$build/bench/startup/tavo_bare_main_window"
probe="$build/bench/startup/libtavo_first_paint_probe.so"
for f in "$tavo" "$bare" "$probe"; do
  [ -e "$f" ] || { echo "missing $f: build the targets tavo, tavo_bare_main_window and tavo_first_paint_probe" >&2; exit 2; }
done

if [ -z "${TAVO_BENCH_IN_XVFB:-}" ]; then
  TAVO_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

# The programs keep their settings away from the user's own.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
export XDG_CONFIG_HOME="$config"
export QT_QPA_PLATFORM=xcb

# One run: prints "<milliseconds to first paint> <peak RSS in kB>".
measure() {
  local start line
  start=$EPOCHREALTIME
  line=$(LD_PRELOAD="$probe" "$1" 2>/dev/null)
  awk -v start="$start" -v line="$line" 'BEGIN {
    split(line, f, /[= ]/); printf "%.3f %d\n", (f[2] / 1e9 - start) * 1000, f[4] }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A warm-up of each, so that both start from the same file cache.
measure "$bare" >/dev/null
measure "$tavo" >/dev/null

: >"$config/bare" && : >"$config/tavo"
for ((i = 0; i < runs; i++)); do
  measure "$bare" >>"$config/bare"
  measure "$tavo" >>"$config/tavo"
done

bare_ms=$(cut -d' ' -f1 "$config/bare" | median)
tavo_ms=$(cut -d' ' -f1 "$config/tavo" | median)
bare_kb=$(cut -d' ' -f2 "$config/bare" | median)
tavo_kb=$(cut -d' ' -f2 "$config/tavo" | median)
awk -v bm="$bare_ms" -v tm="$tavo_ms" -v bk="$bare_kb" -v tk="$tavo_kb" -v n="$runs" 'BEGIN {
  printf "runs each:            %d\n", n
  printf "first paint (median): tavo %.1f ms, bare %.1f ms, ratio %.3f (target <= 1.15)\n", tm, bm, tm / bm
  printf "peak RSS (median):    tavo %d kB, bare %d kB, ratio %.3f (target <= 1.10)\n", tk, bk, tk / bk
}'
