#!/usr/bin/env bash
# Builds the cross-architecture cases and tavo-calc for ARM64 (this project's own CMake files and
# options, the ARM64 toolchain), runs them under qemu-aarch64 and compares, byte for byte with the
# native programs, the cases' output and each command line of tavo_calc_commands.txt: its output,
# its messages, its exit status and the report file it writes; and the verification report,
# which must pass on ARM64 and say what the native one says but for the platform it ran on. Without the cross compiler, the
# emulator or the ARM64 GBK converter the check fails when CI=true and is skipped (exit 77)
# elsewhere.
# Usage: compare_arm64.sh SOURCE_DIR NATIVE_CASES NATIVE_TAVO_CALC WORK_DIR BUILD_TYPE
#                         NATIVE_VERIFICATION
set -euo pipefail
src=$(realpath "$1") native_cases=$(realpath "$2") native_calc=$(realpath "$3")
work=$(realpath -m "$4") build_type=$5 native_verification=$(realpath "$6")
# shellcheck source=check_steps.sh
source "$src/tests/arch/check_steps.sh"

missing=()
command -v aarch64-linux-gnu-g++ >/dev/null || missing+=(g++-aarch64-linux-gnu)
command -v qemu-aarch64 >/dev/null || missing+=(qemu-user)
# The report file is GBK: a static ARM64 program loads glibc's converter module from here.
[ -e /usr/lib/aarch64-linux-gnu/gconv/GBK.so ] || missing+=(libc6:arm64)
require_packages ARM64
run cmake -S "$src" -B "$work" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/cmake/aarch64-linux-gnu.cmake" \
  -DTAVO_CORE_ONLY=ON -DCMAKE_BUILD_TYPE="$build_type"
run cmake --build "$work" --target tavo_arch_cases tavo-calc tavo_verification -j 4

# Prints what the differing outputs hold, and fails.
differ() {
  echo "ARM64 and x86-64 differ in $1 (< native, > ARM64):" >&2
  diff "$2" "$3" | head -n 40 >&2
  exit 1
}

"$native_cases" >"$work/native.txt"
qemu-aarch64 "$work/tests/arch/tavo_arch_cases" >"$work/arm64.txt"
cmp -s "$work/native.txt" "$work/arm64.txt" || differ "the cases" "$work/native.txt" "$work/arm64.txt"

"$src/tests/arch/transcript.sh" "$work/runs/native" "$native_calc" >"$work/native_calc.txt"
"$src/tests/arch/transcript.sh" "$work/runs/arm64" qemu-aarch64 "$work/cli/tavo-calc" \
  >"$work/arm64_calc.txt"
cmp -s "$work/native_calc.txt" "$work/arm64_calc.txt" ||
  differ "tavo-calc" "$work/native_calc.txt" "$work/arm64_calc.txt"

# The verification report: every figure the program's on ARM64 too, and the same report.
golden=$src/tests/report/golden
"$native_verification" "$work/native_verification.md" "$golden"
qemu-aarch64 "$work/tests/verification/tavo_verification" "$work/arm64_verification.md" "$golden" ||
  { echo "FAILED: the verification report's figures on ARM64" >&2; exit 1; }
platformless() { grep -v '^| 本次生成所在的平台 |' "$1"; }
cmp -s <(platformless "$work/native_verification.md") <(platformless "$work/arm64_verification.md") ||
  differ "the verification report" "$work/native_verification.md" "$work/arm64_verification.md"

echo "ARM64 and native agree bit for bit on $(grep -cE '^(hotwater|orifice) ' "$work/native.txt") cases" \
  "and $(tail -n 1 "$work/native_calc.txt")"
