#!/bin/sh
# Runs a Windows program under Wine in the given prefix, quietly: what a cross build uses as its
# CMAKE_CROSSCOMPILING_EMULATOR, so that CTest runs the Windows test programs as it runs native
# ones. The prefix is made on first use (cmake/wine_prefix.sh).
# Usage: wine_run.sh PREFIX PROGRAM [ARGUMENTS...]
prefix=$1
shift
"$(dirname "$0")/wine_prefix.sh" "$prefix" || exit 1
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

# Whether the prefix's server runs (its environment names the prefix).
serving() {
  for pid in $(pgrep -x wineserver64; pgrep -x wineserver); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$prefix" && return 0
  done
  return 1
}
# The server and Wine's services outlive the program that starts them, and keep the descriptors
# it had: started from a test, they would hold the pipes CTest reads its output from, and CTest
# would wait for them. So the first run starts them with none of ours, for a minute past the last
# program.
if ! serving; then
  exec 9>"$prefix.start.lock"
  flock 9
  # Neither may keep the lock's descriptor: the server would hold the lock as long as it runs,
  # and every other first run would wait for it to end.
  if ! serving; then
    wineserver -p60 </dev/null >/dev/null 2>&1 9>&-
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
  exec 9>&-
fi
exec wine "$@"
