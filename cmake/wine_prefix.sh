#!/bin/sh
# Makes a Wine prefix once (about 8 s and 700 MB), without the Mono and Gecko installers, and
# leaves an existing one as it is. Safe to call from parallel runs: they wait for the first.
# Usage: wine_prefix.sh PREFIX
prefix=$1
# Wine takes only an absolute prefix.
case $prefix in /*) ;; *) prefix=$(pwd)/$prefix ;; esac
[ -f "$prefix/system.reg" ] && exit 0
mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/system.reg" ] && exit 0
WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" wineboot -i \
  </dev/null >/dev/null 2>&1 || { echo "wine_prefix.sh: wineboot failed for $prefix" >&2; exit 1; }
# wineboot returns before the prefix's registry is written out: wait for its server to finish.
WINEPREFIX=$prefix wineserver -w
[ -f "$prefix/system.reg" ]
