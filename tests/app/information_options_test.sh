#!/usr/bin/env bash
# tavo --version, --help and -h as a user runs them: without any display, exit status 0, the
# text on standard output and nothing on standard error.
# Usage: information_options_test.sh TAVO VERSION
set -uo pipefail
tavo=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$tavo" "$@" >"$scratch/out" 2>"$scratch/err"
}

check() {  # ARGUMENT EXPECTED_TEXT_GREP...
  local arg=$1
  shift
  run "$arg"
  local status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL: tavo $arg exits $status: $(cat "$scratch/err")"
    failures=$((failures + 1))
  fi
  if [ -s "$scratch/err" ]; then
    echo "FAIL: tavo $arg writes to standard error: $(cat "$scratch/err")"
    failures=$((failures + 1))
  fi
  for expected in "$@"; do
    if ! grep -qF -- "$expected" "$scratch/out"; then
      echo "FAIL: tavo $arg does not print \"$expected\"; it printed:"
      cat "$scratch/out"
      failures=$((failures + 1))
    fi
  done
}

check --version "tavo $version"
if [ "$(cat "$scratch/out")" != "tavo $version" ]; then
  echo "FAIL: tavo --version prints more than its version line"
  failures=$((failures + 1))
fi
for help in --help -h; do
  check "$help" "-h, --help" "--version" "[file]"
done
exit $((failures > 0))
