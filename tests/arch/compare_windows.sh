#!/usr/bin/env bash
# Builds everything that links no Qt for 64-bit Windows (this project's own CMake files and
# options, the mingw-w64 toolchain), runs its test programs under Wine through CTest, and runs
# each command line of tavo_calc_commands.txt with tavo-calc.exe under Wine, in Wine's default
# code page (1252) and in a Chinese one (936), comparing output, messages, exit status and the
# files each run leaves byte for byte with the native tavo-calc. The one thing allowed to differ
# is the system's own words for a missing file ("No such file or directory" against Windows'
# "Path not found"), which both sides have put in the place of the same token first. Without mingw-w64,
# Wine or GoogleTest's source the check fails when CI=true and is skipped (exit 77) elsewhere.
# Usage: compare_windows.sh SOURCE_DIR NATIVE_TAVO_CALC NATIVE_GBK_REFERENCE WORK_DIR BUILD_TYPE
set -euo pipefail
src=$(realpath "$1") native_calc=$(realpath "$2") gbk_reference=$(realpath "$3")
work=$(realpath -m "$4") build_type=$5
# shellcheck source=check_steps.sh
source "$src/tests/arch/check_steps.sh"

missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
command -v x86_64-w64-mingw32-windres >/dev/null || missing+=(binutils-mingw-w64-x86-64)
command -v wine >/dev/null || missing+=(wine)
command -v wine64 >/dev/null || [ -x /usr/lib/wine/wine64 ] || missing+=(wine64)
[ -d /usr/src/googletest/googletest ] || missing+=(libgtest-dev)
require_packages Windows
start=$SECONDS
"$gbk_reference" >"$work.gbk_reference.txt"
run cmake -S "$src" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/cmake/x86_64-w64-mingw32.cmake" \
  -DTAVO_CORE_ONLY=ON -DCMAKE_BUILD_TYPE="$build_type" -DTAVO_GBK_REFERENCE="$work.gbk_reference.txt"
run cmake --build "$work" -j 4
built=$SECONDS

# One file that needs no DLL beside it, with the application icon and the project's version.
exe=$work/cli/tavo-calc.exe
imports=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort | tr '\n' ' ')
[ "$imports" = "ADVAPI32.dll KERNEL32.dll msvcrt.dll " ] ||
  { echo "FAILED: tavo-calc.exe imports $imports" >&2; exit 1; }
resources=$(x86_64-w64-mingw32-windres -i "$exe" -O rc)
version=$("$native_calc" --version | sed 's/^tavo-calc //')
grep -q "RT_GROUP_ICON" <<<"$resources" && grep -q "VALUE \"FileVersion\", \"$version\"" <<<"$resources" ||
  { echo "FAILED: tavo-calc.exe lacks its icon or its version $version" >&2; exit 1; }

# The prefix's server and services, started by the first program (cmake/wine_run.sh), are
# stopped when the check ends.
export WINEPREFIX=$work/wineprefix
run "$src/cmake/wine_prefix.sh" "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
# As in scripts/test.sh, a case that fails gets one second run: now and then a program under
# Wine ends with no output while the prefix's server starts or stops.
if ! tests=$(ctest --test-dir "$work" -j "$(nproc)" --output-on-failure --repeat until-pass:2 2>&1); then
  echo "$tests" >&2
  echo "FAILED: the Windows test programs under Wine" >&2
  exit 1
fi
tested=$SECONDS

lines=$("$src/tests/arch/compare_transcripts.sh" "$native_calc" "$WINEPREFIX" "$work/cli/tavo-calc.exe" \
  "$work")
compared=$SECONDS

summary=$(echo "$tests" | grep -E 'tests passed' || true)
skipped=$(echo "$tests" | grep -cE '\(Skipped\)' || true)
files=$(grep -E '^[^ ].*:$' "$work/linux_calc.txt" | grep -cvxE 'stderr:|left behind:' || true)
file_bytes=$(grep -E '^( [0-9a-f]{2})+$' "$work/linux_calc.txt" | wc -w)
echo "Windows under Wine and Linux agree byte for byte on $lines" \
  "($files files left, $file_bytes bytes in them; $(wc -c <"$work/linux_calc.txt") bytes of transcript, twice:" \
  "code pages 1252 and 936); Windows test programs: $summary, $skipped skipped;" \
  "build $((built - start)) s, tests $((tested - built)) s, transcripts $((compared - tested)) s"
