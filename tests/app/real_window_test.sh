#!/usr/bin/env bash
# tavo on a real X server (run under xvfb-run): started without arguments its main window
# appears, mapped, with the welcome caption, and closing it ends the program with status 0.
# Started with a report its caption names the report.
# Started with a file that cannot be opened it shows the message, no main window, and ends
# with a failure status once the message is closed.
# Usage: real_window_test.sh TAVO X11_CLOSE_WINDOW
set -u

tavo=$1
close_window=$2
caption='欢迎使用Vemar给排水计算软件  http://www.vemar.example'
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display; run under xvfb-run -a" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Settings and recovery copies of its own, not the user's.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME

. "$(dirname "${BASH_SOURCE[0]}")/x_windows.sh"

# Waits up to 20 s for pid to end and gives its exit status (124 when it did not end).
wait_for_exit() {
  local pid=$1
  for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; return $?; }
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  return 124
}

# Without arguments: the main window.
"$tavo" &
pid=$!
if win=$(wait_for_window "$pid" 'Vemar'); then
  [ "$(window_name "$win")" = "$caption" ] || fail "caption is '$(window_name "$win")'"
  xwininfo -id "$win" | grep -q 'Map State: IsViewable' || fail "main window is not mapped"
  "$close_window" "$win" || fail "could not ask the window to close"
  wait_for_exit "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "closing the main window ended tavo with status $status"
else
  fail "no main window appeared"
  kill "$pid" 2>/dev/null
fi

# A report named on the command line: shown, and the caption names it.
report="$scratch/REPORT.txt"
printf '\xc8\xc8\xcb\xae\xbc\xc6\xcb\xe3\r\nQ = 581.944 kW\r\n' >"$report"
"$tavo" "$report" &
pid=$!
if win=$(wait_for_window "$pid" 'Vemar'); then
  [ "$(window_name "$win")" = "$caption - REPORT.txt" ] || fail "caption is '$(window_name "$win")'"
  "$close_window" "$win" || fail "could not ask the window to close"
  wait_for_exit "$pid"
  status=$?
  [ "$status" -eq 0 ] || fail "closing the report's window ended tavo with status $status"
else
  fail "no main window appeared for the report"
  kill "$pid" 2>/dev/null
fi

# A file that cannot be opened: the message, then start-up fails.
"$tavo" "$scratch/no such file.txt" &
pid=$!
if win=$(wait_for_window "$pid" '^tavo$'); then
  xdotool search --all --onlyvisible --pid "$pid" --name 'Vemar' >/dev/null 2>&1 &&
    fail "the main window is shown although start-up failed"
  "$close_window" "$win" || fail "could not close the message"
  wait_for_exit "$pid"
  status=$?
  [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "failed start-up ended with status $status"
else
  fail "no message for the file that cannot be opened"
  kill "$pid" 2>/dev/null
fi

[ "$failures" -eq 0 ] && echo "real-window checks passed"
exit $((failures > 0))
