#!/usr/bin/env bash
# A batch of hot-water cases, whole process, against yardsticks that read and write the same
# table without computing: as it stands, and in the batch's line shape (its 27 columns); and
# against cat through a pipe. Medians of RUNS runs (cpu = user + sys), the bytes each writes,
# then peak memory from 1 000 to 1 000 000 rows.
# Usage: bench/batch/run_batch_bench.sh BUILD_DIR [ROWS [RUNS]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:?build folder}
rows=${2:-200000}
runs=${3:-5}
calc="$build/cli/tavo-calc"
copy="$build/bench/batch/tavo_csv_copy"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Median cpu and wall seconds of the command's runs, its output's bytes and its peak KiB.
measure() {
  : >"$work/times"
  for _ in $(seq "$runs"); do
    /usr/bin/time -a -o "$work/times" -f '%U %S %e %M' "$@" >/dev/null
  done
  local mid=$(((runs + 1) / 2))
  local cpu wall peak bytes
  cpu=$(awk '{printf "%.2f\n", $1 + $2}' "$work/times" | sort -n | sed -n "${mid}p")
  wall=$(awk '{print $3}' "$work/times" | sort -n | sed -n "${mid}p")
  peak=$(awk '{print $4}' "$work/times" | sort -n | tail -1)
  bytes=$("$@" | wc -c)
  printf '%-22s cpu %5s s  wall %5s s  %5d bytes/row  peak %6d KiB\n' "$label" "$cpu" "$wall" \
    $((bytes / rows)) "$peak"
}

"$here/generate_cases.sh" "$rows" >"$work/cases.csv"
echo "rows: $rows ($(du -h "$work/cases.csv" | cut -f1)), median of $runs"
label="batch" measure "$calc" hotwater --batch "$work/cases.csv"
label="batch --json" measure "$calc" hotwater --batch "$work/cases.csv" --json
label="copy" measure "$copy" "$work/cases.csv"
label="copy, batch's shape" measure "$copy" "$work/cases.csv" 27
label="cat | cat" measure sh -c 'cat "$1" | cat' sh "$work/cases.csv"
for n in 1000 10000 100000 1000000; do
  "$here/generate_cases.sh" "$n" >"$work/peak.csv"
  /usr/bin/time -o "$work/peak" -f '%M' "$calc" hotwater --batch "$work/peak.csv" >/dev/null
  echo "peak memory at $n rows: $(cat "$work/peak") KiB"
done
