#!/usr/bin/env bash
# Builds the cross-architecture cases for ARM64 (this project's own CMake files and options, the
# ARM64 toolchain), runs them under qemu-aarch64 and compares their output byte for byte with
# the native program's. Without the cross compiler or the emulator the check fails when CI=true
# and is skipped (exit 77) elsewhere.
# Usage: compare_arm64.sh SOURCE_DIR NATIVE_CASES WORK_DIR BUILD_TYPE
set -euo pipefail
src=$1 native=$2 work=$3 build_type=$4

missing=()
command -v aarch64-linux-gnu-g++ >/dev/null || missing+=(g++-aarch64-linux-gnu)
command -v qemu-aarch64 >/dev/null || missing+=(qemu-user)
if ((${#missing[@]})); then
  message="the ARM64 check needs the packages ${missing[*]} (scripts/setup.sh installs them)"
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $message" >&2
    exit 1
  fi
  echo "SKIPPED: $message"
  exit 77
fi

# Quiet unless it fails.
run() {
  local output
  if ! output=$("$@" 2>&1); then
    echo "$output" >&2
    exit 1
  fi
}
run cmake -S "$src" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/cmake/aarch64-linux-gnu.cmake" \
  -DTAVO_CORE_ONLY=ON -DCMAKE_BUILD_TYPE="$build_type"
run cmake --build "$work" --target tavo_arch_cases -j 4

"$native" >"$work/native.txt"
qemu-aarch64 "$work/tests/arch/tavo_arch_cases" >"$work/arm64.txt"
if ! cmp -s "$work/native.txt" "$work/arm64.txt"; then
  echo "ARM64 and x86-64 differ (< native, > ARM64):" >&2
  diff "$work/native.txt" "$work/arm64.txt" | head -n 40 >&2
  exit 1
fi
echo "ARM64 and native agree bit for bit on $(wc -l <"$work/native.txt") cases"
