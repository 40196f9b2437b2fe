# The steps shared by the scripts that build a library for Windows from Debian's own source and
# keep the build in a cache: sourced, not run. The caller sets `here` (the checkout), `prefix`
# (where the build goes) and `what` (its name in messages).
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tavo
toolchain=$here/cmake/x86_64-w64-mingw32.cmake
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

version_of() { dpkg-query -W -f='${Version}' "$1"; }

# cache_archive STEM VERSION SCRIPT PACKAGE...: sets `key` and `archive`, the build's name in the
# cache, keyed on the calling script, this file, the toolchain file and the packages' versions.
cache_archive() {
  local stem=$1 version=$2 script=$3 key_text
  shift 3
  key_text=$(
    cat "$script" "${BASH_SOURCE[0]}" "$toolchain"
    for p in "$@"; do
      echo "$p $(version_of "$p" 2>/dev/null)"
    done
  )
  key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
  archive=$cache/$stem-${version//[:+~]/_}-x86_64-w64-mingw32-$key.tar.zst
}

# Unpacks the cached build into prefix whole, marked with its key.
unpack() {
  local partial=$prefix.partial
  rm -rf "$partial" "$prefix"
  mkdir -p "$partial"
  tar --zstd -xf "$archive" -C "$partial"
  echo "$key" >"$partial/.tavo-build-key"
  mv "$partial" "$prefix"
}

# Ends the calling script when prefix already holds this build, or the cache has it.
exit_if_cached() {
  if [ -f "$prefix/.tavo-build-key" ] && [ "$(cat "$prefix/.tavo-build-key")" = "$key" ]; then
    exit 0
  fi
  if [ -f "$archive" ]; then
    echo "$what for Windows: unpacking the cached build $archive"
    unpack
    exit 0
  fi
}

# fetch_source PACKAGE VERSION: sets `work`, a scratch folder removed on exit, and `src`, the
# package's source unpacked in it. apt-get source needs a source entry; where the system has none,
# one is made from its own binary entries, so the source comes from the same archive as the host's
# packages.
fetch_source() {
  local package=$1 version=$2 src_list=/etc/apt/sources.list.d/tavo-deb-src.sources
  # Not grep -q: ending early would fail apt-cache, and with it the pipe, on SIGPIPE.
  if ! apt-cache showsrc "$package" 2>/dev/null | grep "^Package: $package\$" >/dev/null; then
    echo "$what for Windows: adding APT source entries ($src_list), made from the system's own"
    for f in /etc/apt/sources.list.d/*.sources; do
      [ "$f" = "$src_list" ] || sed 's/^Types:.*/Types: deb-src/' "$f"
      echo
    done | $sudo tee "$src_list" >/dev/null
    if [ -f /etc/apt/sources.list ]; then
      sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list | $sudo tee "${src_list%.sources}.list" >/dev/null
    fi
    echo "$what for Windows: apt-get update"
    $sudo apt-get update -qq
  fi
  mkdir -p "$cache"
  work=$(mktemp -d "$cache/$package-build.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  echo "$what for Windows: apt-get source $package=$version"
  (cd "$work" && apt-get source -qq "$package=$version" >"$work/source.log" 2>&1) ||
    { cat "$work/source.log" >&2; echo "$what for Windows: apt-get source failed" >&2; exit 1; }
  src=$(find "$work" -maxdepth 1 -mindepth 1 -type d -name "$package-*" | head -n1)
}

# keep_build FOLDER: the finished build goes into the cache, and from there into prefix.
keep_build() {
  tar --zstd -cf "$archive.partial" -C "$1" .
  mv "$archive.partial" "$archive"
  unpack
}
