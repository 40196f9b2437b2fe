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
what=minizip
cc=x86_64-w64-mingw32-gcc-posix
ar=x86_64-w64-mingw32-ar
. "$here/scripts/windows_build_cache.sh"

zlib_version=$(version_of zlib1g-dev)
cache_archive zlib-minizip "$zlib_version" "${BASH_SOURCE[0]}" zlib1g-dev \
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
exit_if_cached
fetch_source zlib "$zlib_version"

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

keep_build "$out"
echo "minizip for Windows: built"
