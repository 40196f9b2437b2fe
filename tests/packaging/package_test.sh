#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks it as a distribution would:
# lintian with no error and no warning, the desktop entry, the AppStream metainfo, the project
# files' type, and what
# lintian only mentions: hardened, stripped programs and icons of the sizes their folders name.
# Usage: package_test.sh BUILD_DIR DEBIAN_VERSION
set -uo pipefail
build=$1 version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  fail "cpack could not build the package"
  exit 1
fi
debs=("$scratch"/tavo_"$version"_*.deb)
if [ ! -f "${debs[0]}" ]; then
  fail "no package tavo_${version}_*.deb; cpack made: $(ls "$scratch")"
  exit 1
fi
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"

report=$(lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1)
status=$?
grep -v '^running with root' <<<"$report"
[ "$status" -eq 0 ] || fail "lintian reports errors or warnings"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
desktop_files=("$root"/usr/share/applications/*.desktop)
[ -f "${desktop_files[0]}" ] || fail "no desktop entry"
for entry in "${desktop_files[@]}"; do
  # It reports hints too, with an exit status of 0: the entry must give none.
  out=$(desktop-file-validate "$entry" 2>&1)
  [ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
  for key in Keywords 'Keywords\[zh_CN\]' 'Name\[zh_CN\]' 'GenericName\[zh_CN\]' 'Comment\[zh_CN\]'; do
    grep -q "^$key=." "$entry" || fail "$(basename "$entry") has no $key"
  done
done
out=$(appstreamcli validate-tree --no-net "$root" 2>&1) || fail "appstreamcli: $out"
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "no AppStream metainfo"

# The project files' type: named by the desktop entry and the metainfo, defined for the shared
# MIME database (which reads it as its own tools would), with an icon of its name at every size.
project_type=application/x-tavo-project
grep -qx "MimeType=$project_type;" "${desktop_files[0]}" || fail "the desktop entry names no $project_type"
grep -q "<mediatype>$project_type</mediatype>" "$root"/usr/share/metainfo/*.metainfo.xml ||
  fail "the metainfo provides no $project_type"
mime_packages=("$root"/usr/share/mime/packages/*.xml)
if [ -f "${mime_packages[0]}" ]; then
  mkdir -p "$scratch/mime/packages"
  cp "${mime_packages[@]}" "$scratch/mime/packages/"
  out=$(update-mime-database "$scratch/mime" 2>&1) || fail "update-mime-database: $out"
  grep -qx "$project_type:\*.tavo" "$scratch/mime/globs" || fail "*.tavo is not $project_type"
else
  fail "no shared-mime-info package in /usr/share/mime/packages"
fi
for size in 16 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/mimetypes/application-x-tavo-project.png" ] ||
    fail "no ${size}x${size} icon for $project_type"
done

for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  sections=$(readelf -W -S "$program")
  grep -qE '\] \.comment ' <<<"$sections" && fail "$name keeps its .comment section"
  grep -qE '\] \.symtab ' <<<"$sections" && fail "$name is not stripped"
  readelf -h "$program" | grep -q 'Type:.*DYN' || fail "$name is not position-independent"
  readelf -W -l "$program" | grep -q GNU_RELRO || fail "$name has no read-only relocations"
  readelf -d "$program" | grep -qE 'BIND_NOW|FLAGS.*NOW' || fail "$name does not bind at start-up"
done

# The printing code is a private module, loaded on the first print command: the program itself
# does not link Qt's print support.
modules=("$root"/usr/lib/*/tavo/libtavo-print.so)
[ -f "${modules[0]}" ] || fail "no printing module in /usr/lib/<architecture>/tavo"
readelf -d "${modules[0]}" | grep -q 'libQt6PrintSupport' || fail "the printing module does not link Qt's print support"
readelf -d "$root/usr/bin/tavo" | grep -q 'libQt6PrintSupport' && fail "tavo links Qt's print support"

# Each icon has the size of its folder and is in full colour (8-bit RGB with alpha).
for size in 16 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tavo.png
  if [ ! -f "$icon" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  header=$(od -An -tx1 -j16 -N10 "$icon" | tr -d ' \n')
  expected=$(printf '%08x%08x0806' "$size" "$size")
  [ "$header" = "$expected" ] || fail "the ${size}x${size} icon's header is $header, not $expected"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/tavo.svg" ] || fail "no scalable icon"

for page in tavo tavo-calc; do
  gzip -t "$root/usr/share/man/man1/$page.1.gz" 2>/dev/null || fail "no compressed manual page $page.1"
done
[ -f "$root/usr/share/bash-completion/completions/tavo-calc" ] || fail "no bash completion"

exit $((failures > 0))
