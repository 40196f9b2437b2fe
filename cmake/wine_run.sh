#!/bin/sh
# Runs a Windows program under Wine in the given prefix, quietly: what a cross build uses as its
# CMAKE_CROSSCOMPILING_EMULATOR, so that CTest runs the Windows test programs as it runs native
# ones. The prefix is made on first use (cmake/wine_prefix.sh).
# Usage: wine_run.sh PREFIX PROGRAM [ARGUMENTS...]
prefix=$1
shift
"$(dirname "$0")/wine_prefix.sh" "$prefix" || exit 1
WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" exec wine "$@"
