#!/usr/bin/env bash
# tavo-calc hotwater as a whole process against a program that links only the standard library
# and prints as much: wall time and peak resident memory of many alternating runs, medians,
# their ratios and the median of the run-by-run ratios.
# Usage: bench/cli/run_cli_bench.sh [BUILD_DIR [RUNS]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-"$here/build/release"}
runs=${2:-200}
calc=${TAVO_BENCH_PROGRAM:-"$build/cli/tavo-calc"}
plain="$build/bench/cli/tavo_plain_report"
for f in "$calc" "$plain"; do
  [ -x "$f" ] || { echo "missing $f: build the targets tavo-calc and tavo_plain_report" >&2; exit 2; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

calc_bytes=$("$calc" hotwater | wc -c)
plain_bytes=$("$plain" | wc -c)
[ "$calc_bytes" -eq "$plain_bytes" ] || echo "note: tavo-calc prints $calc_bytes bytes, the yardstick $plain_bytes" >&2

# One run: prints "<milliseconds> <peak RSS in kB>".
measure() {
  local start end
  start=$EPOCHREALTIME
  /usr/bin/time -f %M -o "$scratch/rss" "$@" >/dev/null
  end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" -v k="$(cat "$scratch/rss")" 'BEGIN { printf "%.4f %d\n", (e - s) * 1000, k }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for _ in 1 2 3 4 5; do measure "$plain" >/dev/null; measure "$calc" hotwater >/dev/null; done
: >"$scratch/plain" && : >"$scratch/calc"
for ((i = 0; i < runs; i++)); do
  measure "$plain" >>"$scratch/plain"
  measure "$calc" hotwater >>"$scratch/calc"
done
paste -d' ' "$scratch/calc" "$scratch/plain" | awk '{ print $1 / $3, $2 / $4 }' >"$scratch/ratios"
awk -v pm="$(cut -d' ' -f1 "$scratch/plain" | median)" -v cm="$(cut -d' ' -f1 "$scratch/calc" | median)" \
    -v pk="$(cut -d' ' -f2 "$scratch/plain" | median)" -v ck="$(cut -d' ' -f2 "$scratch/calc" | median)" \
    -v rt="$(cut -d' ' -f1 "$scratch/ratios" | median)" -v n="$runs" 'BEGIN {
  printf "runs each:         %d, alternating (times include /usr/bin/time around each)\n", n
  printf "wall (median):     tavo-calc %.2f ms, plain %.2f ms, ratio %.3f, run by run %.3f (target <= 1.2)\n", cm, pm, cm / pm, rt
  printf "peak RSS (median): tavo-calc %d kB, plain %d kB, ratio %.3f\n", ck, pk, ck / pk
}'
