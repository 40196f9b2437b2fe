#!/usr/bin/env bash
# The dialog benchmark on a real X server (Xvfb kept across clients, inside a D-Bus session),
# interleaved at random and repeated, medians reported.
# Usage: bench/dialog/run_dialog_bench.sh [BUILD_DIR [benchmark flags...]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-"$here/build/release"}
shift || true
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME="$config" exec "$here/bench/x_session.sh" "$build/bench/dialog/tavo_dialog_bench" \
  --benchmark_enable_random_interleaving=true --benchmark_repetitions=15 \
  --benchmark_report_aggregates_only=true "$@"
