#!/usr/bin/env bash
# The accessibility tree from outside: tavo shows a report on an Xvfb of its own with openbox,
# in a D-Bus session of its own with accessibility on, and atspi_tree.py reads it over AT-SPI.
# Where AT-SPI or the X tools are missing the test is skipped (status 77); under CI=true that
# is a failure when scripts/install.sh lists what is missing, since the setup should have
# installed it.
# Usage: atspi_tree_test.sh TAVO REPORT SETUP_SCRIPT
set -u

tavo=$1
report=$2
setup=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# A Python that has pyatspi: Debian's own, ahead of any other python3 on the path.
atspi_python() {
  local candidate
  for candidate in /usr/bin/python3 python3; do
    if "$candidate" -c 'import gi; gi.require_version("Atspi", "2.0"); import pyatspi' \
      2>/dev/null; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

if [ -z "${TAVO_ATSPI_SESSION:-}" ]; then
  missing=()
  atspi_python >/dev/null || missing+=(python3-pyatspi gir1.2-atspi-2.0)
  [ -e /usr/share/dbus-1/services/org.a11y.Bus.service ] || missing+=(at-spi2-core)
  command -v Xvfb >/dev/null || missing+=(xvfb)
  command -v openbox >/dev/null || missing+=(openbox)
  command -v xdotool >/dev/null || missing+=(xdotool)
  command -v dbus-run-session >/dev/null || missing+=(dbus-daemon)
  if ((${#missing[@]})); then
    listed=true
    for package in "${missing[@]}"; do
      grep -qw -- "$package" "$setup" || listed=false
    done
    if [ "${CI:-}" = true ] && $listed; then
      echo "FAIL: not installed, though scripts/install.sh lists them: ${missing[*]}" >&2
      exit 1
    fi
    echo "SKIP: not installed: ${missing[*]}"
    exit 77
  fi
  TAVO_ATSPI_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

scratch=$(mktemp -d)
displays="$scratch/displays"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$displays" 2>/dev/null &
server=$!
trap 'kill "$wm" "$server" 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT
wm=""
for _ in $(seq 100); do
  [ -s "$displays" ] && break
  sleep 0.05
done
[ -s "$displays" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$displays")"
# Keys go to the window that has the focus only under a window manager.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The recent files, the window's place and the recovery copies go to a scratch folder, not the
# user's settings and data: another session's copy there would be offered at the start.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORMTHEME
"$(atspi_python)" "$here/atspi_tree.py" "$tavo" "$report"
