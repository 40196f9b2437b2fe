#!/usr/bin/env bash
# Builds zlib and its minizip for 64-bit Windows from Debian's own source of the host's zlib (the
# package libminizip-dev comes from), or unpacks a cached build.
# Usage: scripts/build-minizip-windows.sh PREFIX
# PREFIX receives static libraries lib/libz.a and lib/libminizip.a with include/zlib.h,
# include/zconf.h and include/minizip/{zip,unzip,ioapi}.h, and the licence. The build is kept as
# an archive in ${XDG_CACHE_HOME:-$HOME/.cache}/tavo/, keyed on this script, the toolchain file
# and the versions of the packages used, as Qt's is (scripts/build-qt-windows.sh).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
prefix=${1:?usage: build-minizip-windows.sh PREFIX}
toolchain=$here/cmake/x86_64-w64-mingw32.cmake
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavo
cc=x86_64-w64-mingw32-gcc-posix
ar=x86_64-w64-mingw32-ar

version_of() { dpkg-query -W -f='${Version}' "$1"; }

zlib_version=$(version_of zlib1g-dev)
key_text=$(
  cat "${BASH_SOURCE[0]}" "$toolchain"
  for p in zlib1g-dev g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev; do
    echo "$p $(version_of "$p" 2>/dev/null)"
  done
)
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
archive=$cache/zlib-minizip-${zlib_version//[:+~]/_}-x86_64-w64-mingw32-$key.tar.zst
stamp=$prefix/.tavo-minizip-key

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
  exit 0
fi

unpack() {
  local partial=$prefix.partial
  rm -rf "$partial" "$prefix"
  mkdir -p "$partial"
  tar --zstd -xf "$archive" -C "$partial"
  echo "$key" >"$partial/.tavo-minizip-key"
  mv "$partial" "$prefix"
}

if [ -f "$archive" ]; then
  echo "minizip for Windows: unpacking the cached build $archive"
  unpack
  exit 0
fi

# The source entries are those scripts/build-qt-windows.sh adds where the system has none.
if ! apt-cache showsrc zlib 2>/dev/null | grep '^Package: zlib' >/dev/null; then
  echo "minizip for Windows: APT has no source entries; scripts/build-qt-windows.sh adds them" >&2
  exit 1
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/minizip-build.XXXXXX")
trap 'rm -rf "$work"' EXIT

echo "minizip for Windows: apt-get source zlib=$zlib_version"
(cd "$work" && apt-get source -qq "zlib=$zlib_version" >"$work/source.log" 2>&1) ||
  { cat "$work/source.log" >&2; echo "minizip for Windows: apt-get source failed" >&2; exit 1; }
src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'zlib-*' | head -n1)

out=$work/prefix
mkdir -p "$out/lib" "$out/include/minizip" "$out/licenses" "$work/obj"
flags=(-O2 -fstack-protector-strong -D_FORTIFY_SOURCE=2 -I"$src")
for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
         inftrees trees uncompr zutil; do
  "$cc" "${flags[@]}" -c "$src/$f.c" -o "$work/obj/$f.o"
done
"$ar" rcs "$out/lib/libz.a" "$work"/obj/*.o
rm "$work"/obj/*.o
# minizip's zip, unzip and its stdio file functions; tavo gives its own, but zip.c falls back on
# them and names them.
for f in ioapi zip unzip; do
  "$cc" "${flags[@]}" -c "$src/contrib/minizip/$f.c" -o "$work/obj/$f.o"
done
"$ar" rcs "$out/lib/libminizip.a" "$work"/obj/*.o
cp "$src/zlib.h" "$src/zconf.h" "$out/include/"
cp "$src"/contrib/minizip/{zip,unzip,ioapi,crypt}.h "$out/include/minizip/"
cp "$src/debian/copyright" "$out/licenses/zlib-debian-copyright.txt"
sed -n '/Copyright notice/,$p' "$src/README" >"$out/licenses/zlib-README.txt"

tar --zstd -cf "$archive.partial" -C "$out" .
mv "$archive.partial" "$archive"
unpack
echo "minizip for Windows: built"
