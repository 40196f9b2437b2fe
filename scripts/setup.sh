#!/usr/bin/env bash
# Installs what building and testing tavo needs on Debian 12 / Ubuntu (scripts/install.sh), then
# configures and builds.
# Usage: scripts/setup.sh [BUILD_DIR [extra cmake arguments...]]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$here/build/release"}
shift || true

"$here/scripts/install.sh"

jobs=$(nproc)
cmake -S "$here" -B "$build_dir" -G Ninja "$@" >/dev/null
cmake --build "$build_dir" -j "$jobs"
