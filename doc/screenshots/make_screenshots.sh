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

cmake --build "$build" --target tavo_screenshots tavo >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8 LANGUAGE=zh_CN
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$build/doc/screenshots/tavo_screenshots" "$example" "$out"
"$build/app/tavo" --export-book "$example" "$scratch/book.pdf"
# The first page that holds a text: the summary's heading, the first chapter's table of inputs.
page_with() {
  local pages page
  pages=$(pdfinfo "$scratch/book.pdf" | sed -n 's/^Pages: *//p')
  for ((page = 1; page <= pages; ++page)); do
    if pdftotext -f "$page" -l "$page" "$scratch/book.pdf" - | grep -q "$1"; then
      echo "$page"
      return
    fi
  done
  echo "make_screenshots.sh: no page of the book holds $1" >&2
  exit 1
}
book_picture() {
  pdftoppm -png -r "$book_resolution" -f "$1" -l "$1" -singlefile "$scratch/book.pdf" "$out/$2"
}
book_picture 1 book-cover
book_picture "$(page_with 计算汇总表)" book-summary
book_picture "$(page_with 计算参数)" book-page
ls -l "$out"
