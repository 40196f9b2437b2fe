#!/usr/bin/env bash
# Remakes the pictures of the README and the manual (doc/manual/images/) from the program itself,
# offscreen and in Chinese, on the example project beside this script: the windows through
# tavo_screenshots, a page of the calculation book through tavo's own export and pdftoppm.
#   doc/screenshots/make_screenshots.sh [BUILD_DIR] [OUT_DIR]    (build/release, doc/manual/images)
# Commit the pictures that change. The settings and recovery copies of the run are its own.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-$here/../../build/release}
out=${2:-$here/../manual/images}
example=$here/example.tavo
# The book's pages at 60 dots per inch: readable in the README, small in the tree.
book_resolution=60
# The book's first chapter (the hot-water calculation) begins on page 6: cover, program page (two
# pages), contents, summary.
book_page=6

cmake --build "$build" --target tavo_screenshots tavo >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 LANGUAGE=zh_CN
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$build/doc/screenshots/tavo_screenshots" "$example" "$out"
"$build/app/tavo" --export-book "$example" "$scratch/book.pdf"
pdftoppm -png -r "$book_resolution" -f 1 -l 1 -singlefile "$scratch/book.pdf" "$out/book-cover"
pdftoppm -png -r "$book_resolution" -f "$book_page" -l "$book_page" -singlefile "$scratch/book.pdf" \
  "$out/book-page"
ls -l "$out"
