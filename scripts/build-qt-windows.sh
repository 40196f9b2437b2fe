#!/usr/bin/env bash
# Builds Qt for 64-bit Windows from Debian's own source of the host's Qt, or unpacks a cached build.
# Usage: scripts/build-qt-windows.sh PREFIX
# PREFIX receives the installed Qt (Core, Gui, Widgets, PrintSupport and Test, the windows and
# offscreen platform plugins, the Windows Vista style). The build is kept as an archive in
# ${XDG_CACHE_HOME:-$HOME/.cache}/tavo/, keyed on this script, the toolchain file and the
# versions of the packages used, so that another clone on this machine only unpacks it.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prefix=${1:?usage: build-qt-windows.sh PREFIX}
what=Qt
jobs=${TAVO_QT_JOBS:-$(nproc)}
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
. "$here/scripts/windows_build_cache.sh"

qt_version=$(version_of qt6-base-dev)
cache_archive qt6-base "$qt_version" "${BASH_SOURCE[0]}" qt6-base-dev qt6-base-dev-tools \
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev cmake ninja-build
exit_if_cached
fetch_source qt6-base "$qt_version"

echo "Qt for Windows: configuring and building with $jobs jobs"
start=$SECONDS
mkdir "$work/build"
# The +dfsg tarball has no src/3rdparty/wintab, which only pen tablets need.
(cd "$work/build" && "$src/configure" -prefix "$work/prefix" -release -shared -opensource \
  -confirm-license -xplatform win32-g++ -qt-host-path /usr \
  -nomake examples -nomake tests -nomake benchmarks \
  -qt-zlib -qt-pcre -qt-libpng -qt-freetype -qt-harfbuzz -no-libjpeg \
  -no-opengl -no-icu -no-dbus -no-feature-network -no-feature-sql -no-feature-xml \
  -no-feature-concurrent -no-feature-tabletevent \
  -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$triplet/cmake" >"$work/configure.log" 2>&1) ||
  { tail -n 40 "$work/configure.log" >&2; echo "Qt for Windows: configure failed" >&2; exit 1; }
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 ||
  { grep -m 20 -B2 -A10 'error' "$work/build.log" >&2; echo "Qt for Windows: build failed" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
# The licence texts go with the build, for whoever ships its DLLs: Qt's own and Debian's record
# of the source's copyrights.
mkdir "$work/prefix/licenses"
cp "$src"/LICENSES/*.txt "$work/prefix/licenses/"
cp "$src/debian/copyright" "$work/prefix/licenses/debian-copyright.txt"
echo "Qt for Windows: built in $((SECONDS - start)) s"

keep_build "$work/prefix"
