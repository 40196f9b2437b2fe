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
toolchain=$here/cmake/x86_64-w64-mingw32.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavo
jobs=${TAVO_QT_JOBS:-$(nproc)}
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

version_of() { dpkg-query -W -f='${Version}' "$1"; }

qt_version=$(version_of qt6-base-dev)
key_text=$(
  cat "${BASH_SOURCE[0]}" "$toolchain"
  for p in qt6-base-dev qt6-base-dev-tools g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev cmake ninja-build; do
    echo "$p $(version_of "$p")"
  done
)
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
archive=$cache/qt6-base-${qt_version//[:+~]/_}-x86_64-w64-mingw32-$key.tar.zst
stamp=$prefix/.tavo-qt-key

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
  exit 0
fi

unpack() {
  local partial=$prefix.partial
  rm -rf "$partial" "$prefix"
  mkdir -p "$partial"
  tar --zstd -xf "$archive" -C "$partial"
  echo "$key" >"$partial/.tavo-qt-key"
  mv "$partial" "$prefix"
}

if [ -f "$archive" ]; then
  echo "Qt for Windows: unpacking the cached build $archive"
  unpack
  exit 0
fi

# apt-get source needs a source entry; where the system has none, one is made from its own
# binary entries, so the source comes from the same archive as the host's Qt.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package: qt6-base'; then
  src_list=/etc/apt/sources.list.d/tavo-deb-src.sources
  echo "Qt for Windows: adding APT source entries ($src_list), made from the system's own"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ "$f" = "$src_list" ] || sed 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done | $sudo tee "$src_list" >/dev/null
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list | $sudo tee "${src_list%.sources}.list" >/dev/null
  fi
  echo "Qt for Windows: apt-get update"
  $sudo apt-get update -qq
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "Qt for Windows: apt-get source qt6-base=$qt_version"
(cd "$work" && apt-get source -qq "qt6-base=$qt_version" >"$work/source.log" 2>&1) ||
  { cat "$work/source.log" >&2; echo "Qt for Windows: apt-get source failed" >&2; exit 1; }
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n1)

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

tar --zstd -cf "$archive.partial" -C "$work/prefix" .
mv "$archive.partial" "$archive"
unpack
