#!/usr/bin/env bash
# Start-up of tavo against a bare QMainWindow with the same menus, toolbar strip, status panes,
# caption, icon and size, both under one Xvfb kept across runs inside one D-Bus session: time
# from process start to the main window's first paint, and peak resident memory at that
# moment. Every run is a first start (no saved settings); the two alternate, and the medians,
# their ratios and the median of the run-by-run ratios are printed.
# Usage: bench/startup/run_startup_bench.sh [BUILD_DIR [RUNS]]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-"$here/build/release"}
runs=${2:-60}

tavo=${TAVO_BENCH_PROGRAM:-"$build/app/tavo"}
bare="$build/bench/startup/tavo_bare_main_window"
probe="$build/bench/startup/libtavo_first_paint_probe.so"
for f in "$tavo" "$bare" "$probe"; do
  [ -e "$f" ] || { echo "missing $f: build the targets tavo, tavo_bare_main_window and tavo_first_paint_probe" >&2; exit 2; }
done

if [ -z "${TAVO_BENCH_SESSION:-}" ]; then
  exec "$here/bench/x_session.sh" "$0" "$build" "$runs"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# One run from an empty settings folder: prints "<milliseconds to first paint> <peak RSS in kB>".
measure() {
  local start line
  rm -rf "$scratch/config"
  mkdir "$scratch/config"
  start=$EPOCHREALTIME
  line=$(XDG_CONFIG_HOME="$scratch/config" LD_PRELOAD="$probe" "$1" 2>/dev/null)
  awk -v start="$start" -v line="$line" 'BEGIN {
    split(line, f, /[= ]/); printf "%.3f %d\n", (f[2] / 1e9 - start) * 1000, f[4] }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A warm-up of each, so that both start from the same file cache and font cache.
for _ in 1 2 3; do
  measure "$bare" >/dev/null
  measure "$tavo" >/dev/null
done

: >"$scratch/bare" && : >"$scratch/tavo"
for ((i = 0; i < runs; i++)); do
  measure "$bare" >>"$scratch/bare"
  measure "$tavo" >>"$scratch/tavo"
done

paste -d' ' "$scratch/tavo" "$scratch/bare" | awk '{ print $1 / $3, $2 / $4 }' >"$scratch/ratios"
awk -v bm="$(cut -d' ' -f1 "$scratch/bare" | median)" -v tm="$(cut -d' ' -f1 "$scratch/tavo" | median)" \
    -v bk="$(cut -d' ' -f2 "$scratch/bare" | median)" -v tk="$(cut -d' ' -f2 "$scratch/tavo" | median)" \
    -v rt="$(cut -d' ' -f1 "$scratch/ratios" | median)" -v rk="$(cut -d' ' -f2 "$scratch/ratios" | median)" \
    -v n="$runs" 'BEGIN {
  printf "runs each:            %d, alternating\n", n
  printf "first paint (median): tavo %.1f ms, bare %.1f ms, ratio %.3f, run by run %.3f (target <= 0.97)\n", tm, bm, tm / bm, rt
  printf "peak RSS (median):    tavo %d kB, bare %d kB, ratio %.3f, run by run %.3f (target <= 0.92)\n", tk, bk, tk / bk, rk
}'
