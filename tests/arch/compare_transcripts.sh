#!/usr/bin/env bash
# Runs every command line of tavo_calc_commands.txt with a Linux tavo-calc and with
# tavo-calc.exe under Wine, in Wine's default code page (1252) and in a Chinese one (936), and
# compares output, messages, exit status and the files each run leaves byte for byte. The one
# thing allowed to differ is the system's own words for a missing file ("No such file or
# directory" against Windows' "Path not found"), which both sides have put in the place of the
# same token first. Prints the number of command lines compared; on a difference, what differs.
# Usage: compare_transcripts.sh NATIVE_TAVO_CALC WINE_PREFIX TAVO_CALC_EXE WORK_DIR
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
native_calc=$(realpath "$1") prefix=$(realpath -m "$2") exe=$(realpath "$3") work=$(realpath -m "$4")
mkdir -p "$work"

# Prints what the differing outputs hold, and fails.
differ() {
  echo "Windows and Linux differ in $1 (< Linux, > Windows):" >&2
  diff "$2" "$3" | head -n 40 >&2
  exit 1
}
# The system's words for the same failure, as one token.
same_words() {
  sed -e 's/No such file or directory$/<no such file>/' \
    -e 's/\(Path\|File\) not found$/<no such file>/' \
    -e 's/The system cannot find the \(path\|file\) specified$/<no such file>/' \
    -e 's/\(找不到路径\|找不到文件\|系统找不到指定的\(路径\|文件\)\)$/<no such file>/'
}
"$here/transcript.sh" "$work/runs/native" "$native_calc" | same_words >"$work/linux_calc.txt"
for locale in C.UTF-8 zh_CN.UTF-8; do
  LC_ALL=$locale "$here/transcript.sh" "$work/runs/windows" \
    "$here/../../cmake/wine_run.sh" "$prefix" "$exe" | same_words >"$work/windows_calc_$locale.txt"
  cmp -s "$work/linux_calc.txt" "$work/windows_calc_$locale.txt" ||
    differ "tavo-calc under LC_ALL=$locale" "$work/linux_calc.txt" "$work/windows_calc_$locale.txt"
done
tail -n 1 "$work/linux_calc.txt"
