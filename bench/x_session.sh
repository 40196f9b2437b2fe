#!/usr/bin/env bash
# Runs a command inside its own D-Bus session with an Xvfb server that outlives its clients
# (-noreset), so that every Qt start under measurement finds a session bus and a warm server.
# Usage: bench/x_session.sh COMMAND [ARG ...]
set -euo pipefail

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${TAVO_BENCH_SESSION:-}" ]; then
  TAVO_BENCH_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi

displays=$(mktemp)
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$displays" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$displays"' EXIT
for _ in $(seq 100); do
  [ -s "$displays" ] && break
  sleep 0.05
done
[ -s "$displays" ] || { echo "Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -n1 "$displays")"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME
"$@"
