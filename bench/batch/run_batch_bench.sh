#!/usr/bin/env bash
# A batch of hot-water cases, whole process, against the yardstick that reads and writes the
# same table without computing, and against cat; then peak memory from 1 000 to 1 000 000 rows.
# Usage: bench/batch/run_batch_bench.sh BUILD_DIR [ROWS]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:?build folder}
rows=${2:-200000}
calc="$build/cli/tavo-calc"
copy="$build/bench/batch/tavo_csv_copy"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() { /usr/bin/time -f '%e %M' "$@" >/dev/null 2>"$work/time" && tail -1 "$work/time"; }

"$here/generate_cases.sh" "$rows" >"$work/cases.csv"
echo "rows: $rows ($(du -h "$work/cases.csv" | cut -f1))"
for run in 1 2 3; do
  echo "run $run (wall s, peak KiB):" \
    "batch $(seconds "$calc" hotwater --batch "$work/cases.csv")," \
    "batch --json $(seconds "$calc" hotwater --batch "$work/cases.csv" --json)," \
    "copy $(seconds "$copy" "$work/cases.csv")," \
    "cat $(seconds cat "$work/cases.csv")"
done
for n in 1000 10000 100000 1000000; do
  "$here/generate_cases.sh" "$n" >"$work/peak.csv"
  echo "peak memory at $n rows: $(seconds "$calc" hotwater --batch "$work/peak.csv" | cut -d' ' -f2) KiB"
done
