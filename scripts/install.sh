#!/usr/bin/env bash
# Installs what building and testing tavo needs on Debian 12 / Ubuntu, for Linux, for the ARM64
# check and for Windows (mingw-w64 and Wine): the packages the other scripts share.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libgl-dev libx11-dev libxkbcommon-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  xvfb xauth x11-utils xdotool poppler-utils openbox
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  fonts-wqy-microhei fontconfig python3-fonttools locales dbus-daemon
  g++-aarch64-linux-gnu qemu-user
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis dpkg-dev zstd
  acl attr util-linux
  python3 lintian desktop-file-utils appstream shared-mime-info
  libminizip-dev python3-docx libreoffice-writer-nogui
  fonts-noto-cjk fonts-liberation2 python3-pypdf
  pandoc
)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The ARM64 check's static tavo-calc writes GBK through glibc's converter modules, which come
# with the ARM64 C library. Both C libraries are of one version: ask for the host's, so that
# installing it does not upgrade the host's own. Where the archive has no arm64 packages, the
# architecture is taken away again and the check reports what is missing.
if ! installed libc6:arm64; then
  added=false
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo dpkg --add-architecture arm64
    added=true
  fi
  echo "Installing: libc6:arm64"
  install=($sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends)
  if ! { $sudo apt-get update -qq &&
    { "${install[@]}" "libc6:arm64=$(dpkg-query -W -f='${Version}' libc6)" ||
      "${install[@]}" libc6:arm64; }; }; then
    echo "warning: libc6:arm64 could not be installed; the ARM64 check cannot run" >&2
    if $added; then
      $sudo dpkg --remove-architecture arm64 || true
      $sudo apt-get update -qq || true
    fi
  fi
fi

# The suite checks that results do not depend on a decimal-comma locale, and runs the shell
# under a Chinese one.
for loc in de_DE zh_CN; do
  if ! locale -a 2>/dev/null | grep -qi "^$loc\.utf-\?8$"; then
    $sudo sed -i "s/^# *$loc.UTF-8 UTF-8/$loc.UTF-8 UTF-8/" /etc/locale.gen
    grep -q "^$loc.UTF-8 UTF-8" /etc/locale.gen || echo "$loc.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    $sudo locale-gen >/dev/null
  fi
done

