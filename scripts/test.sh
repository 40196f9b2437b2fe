#!/usr/bin/env bash
# Sets up, builds and runs the whole suite: a normal build, the Windows build under Wine (with
# its installer), then one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

"$here/scripts/setup.sh" "$here/build/release"
ctest --test-dir "$here/build/release" --output-on-failure -j "$jobs"

# The Windows build: Qt from Debian's source (cached), tavo.exe, tavo-calc.exe and the installer,
# and the tests under Wine, less those that cannot run there (tests/wine_excluded.txt). Under
# CI a machine without mingw-w64, Wine or NSIS fails; elsewhere the step is passed over.
if command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null &&
  command -v makensis >/dev/null; then
  windows=$here/build/windows
  "$here/scripts/build-windows.sh" "$windows" -DTAVO_LINUX_TAVO_CALC="$here/build/release/cli/tavo-calc" \
    -DTAVO_LINUX_GBK_REFERENCE="$here/build/release/tests/platform/core/tavo_gbk_reference"
  # The prefix is made before CTest lists the first program's cases, which would wait for it.
  "$here/cmake/wine_prefix.sh" "$windows/wineprefix"
  excluded=$(grep -v -e '^#' -e '^$' "$here/tests/wine_excluded.txt" | paste -sd '|')
  # Now and then a program under Wine ends before its first line while the prefix's server
  # starts or stops, with no output: a failed case gets one second run.
  ctest --test-dir "$windows" --output-on-failure -j "$jobs" -E "$excluded" --repeat until-pass:2
elif [ "${CI:-}" = true ]; then
  echo "error: the Windows build needs mingw-w64, Wine and NSIS (scripts/install.sh)" >&2
  exit 1
else
  echo "Windows build passed over: mingw-w64, Wine or NSIS is not installed"
fi

"$here/scripts/setup.sh" "$here/build/sanitize" -DTAVO_SANITIZE=ON -DTAVO_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS="suppressions=$here/tests/lsan.supp" \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$here/build/sanitize" --output-on-failure -j "$jobs"
