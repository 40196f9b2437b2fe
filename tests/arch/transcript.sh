#!/usr/bin/env bash
# Runs every command line of tavo_calc_commands.txt with the given program, each in a fresh empty
# folder, and prints what it gave: output, messages, exit status, the files it left and their
# bytes. The cross-architecture and cross-platform checks compare two such transcripts byte for
# byte. @CASES@ in a line stands for this folder, where the batch tables are; a line that ends in
# "< FILE" gets FILE as its standard input, any other an empty one.
# Usage: transcript.sh WORK_FOLDER PROGRAM [PROGRAM ARGUMENTS...]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
folder=$1
shift
n=0
while IFS= read -r line; do
  [[ -z $line || $line == \#* ]] && continue
  command=${line//@CASES@/$here} input=/dev/null
  if [[ $command == *" < "* ]]; then
    input=${command##* < }
    command=${command% < *}
  fi
  read -ra args <<<"$command"
  n=$((n + 1))
  rm -rf "$folder" && mkdir -p "$folder"
  status=0
  (cd "$folder" && "$@" "${args[@]}" <"$input" >out 2>err) || status=$?
  echo "\$ tavo-calc $line"
  cat "$folder/out"
  echo "stderr:"
  cat "$folder/err"
  echo "status $status"
  echo "left behind:" $(cd "$folder" && LC_ALL=C ls -A | grep -vx -e out -e err)
  while IFS= read -r left; do
    echo "$left:"
    od -An -tx1 -v "$folder/$left"
  done < <(cd "$folder" && LC_ALL=C ls -A | grep -vx -e out -e err)
done <"$here/tavo_calc_commands.txt"
echo "$n command lines"
