#!/usr/bin/env bash
# Builds, for 64-bit Windows, everything of tavo that links no Qt: tavo-calc.exe, one statically
# linked file that imports only the system's DLLs. Installs what it needs as the other scripts do.
# Usage: scripts/build-windows.sh [BUILD_DIR [extra cmake arguments...]]   (default build/windows)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:-"$here/build/windows"}
shift || true

"$here/scripts/install.sh"
cmake -S "$here" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/x86_64-w64-mingw32.cmake" -DTAVO_CORE_ONLY=ON "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
echo "built $build_dir/cli/tavo-calc.exe"
