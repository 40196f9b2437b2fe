#!/usr/bin/env bash
# Builds tavo for 64-bit Windows: Qt and zlib's minizip from Debian's source when no build of them
# is cached (scripts/build-qt-windows.sh, scripts/build-minizip-windows.sh), then tavo.exe, tavo-calc.exe (one statically linked file that
# imports only the system's DLLs) and the rest of the tree, and the installer
# tavo-<version>-setup.exe with a zip of the same folder. Installs what it needs as the other
# scripts do.
# Usage: scripts/build-windows.sh [BUILD_DIR [extra cmake arguments...]]   (default build/windows)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=$(realpath -m "${1:-$here/build/windows}")  # Qt is found under it: never relative
shift || true

"$here/scripts/install.sh"
qt_prefix=$build_dir/qt
"$here/scripts/build-qt-windows.sh" "$qt_prefix"
minizip_prefix=$build_dir/minizip
"$here/scripts/build-minizip-windows.sh" "$minizip_prefix"
# Qt's tools (moc, rcc, the translation compiler) are the host's own, of the same version.
cmake -S "$here" -B "$build_dir" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/x86_64-w64-mingw32.cmake" -DCMAKE_PREFIX_PATH="$qt_prefix;$minizip_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  -DTAVO_BUILD_BENCH=OFF "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
cmake --build "$build_dir" --target tavo_installer
echo "built" "$build_dir"/tavo-*-setup.exe
