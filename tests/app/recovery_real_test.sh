#!/usr/bin/env bash
# Nothing lost, with the program itself on a real X server (run under xvfb-run): tavo opens a
# project, a calculation is duplicated from the keyboard, and once the recovery copy is written
# the process is killed with SIGKILL. The next start offers the copy; recovered, the project
# shows under its own name with the modified mark, and a clean close (不保存) removes the copy.
# Usage: recovery_real_test.sh TAVO TAVO_CALC X11_CLOSE_WINDOW
set -u

tavo=$1
tavo_calc=$2
close_window=$3
caption='欢迎使用Vemar给排水计算软件  http://www.vemar.example'
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display; run under xvfb-run -a" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL= LANGUAGE=
unset QT_QPA_PLATFORMTHEME
copies="$XDG_DATA_HOME/Local AppWizard-Generated Applications/tavo"
# Whether a recovery copy, of whichever session, is there.
has_copy() { compgen -G "$copies/recovery-*.tavo" >/dev/null; }

. "$(dirname "${BASH_SOURCE[0]}")/x_windows.sh"
# Waits up to 10 s for window's name to become name.
wait_for_name() {
  for _ in $(seq 100); do
    [ "$(window_name "$1")" = "$2" ] && return 0
    sleep 0.1
  done
  return 1
}
# Keys to a window, focused first: without a window manager nobody else gives it the focus.
keys_to() {
  local win=$1
  shift
  xdotool windowfocus --sync "$win" && sleep 0.3 && xdotool key "$@"
}

printf 'name,max-hourly-flow\n1#楼 热水系统,23.5\n' >"$scratch/cases.csv"
"$tavo_calc" hotwater --batch "$scratch/cases.csv" --save-project "$scratch/job.tavo" >/dev/null ||
  { echo "FAIL: tavo-calc could not make the project" >&2; exit 1; }

# The session that is killed.
"$tavo" "$scratch/job.tavo" &
pid=$!
if win=$(wait_for_window "$pid" 'Vemar'); then
  wait_for_name "$win" "$caption - job.tavo" || fail "caption is '$(window_name "$win")'"
  keys_to "$win" ctrl+d
  wait_for_name "$win" "$caption - job.tavo*" || fail "no modified mark after Ctrl+D: '$(window_name "$win")'"
  for _ in $(seq 100); do
    has_copy && break
    sleep 0.1
  done
  has_copy || fail "no recovery copy 10 s after the change"
else
  fail "no main window appeared"
fi
kill -KILL "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
has_copy || fail "the recovery copy is gone after the kill"

# The next start: the offer, answered 恢复 (its default button).
"$tavo" &
pid=$!
if box=$(wait_for_window "$pid" '^tavo$'); then
  keys_to "$box" Return
  if win=$(wait_for_window "$pid" 'Vemar'); then
    wait_for_name "$win" "$caption - job.tavo*" || fail "recovered caption is '$(window_name "$win")'"
    has_copy || fail "the copy went before the recovered project was saved or given up"
    # A clean close: the unsaved-changes question, answered 不保存.
    "$close_window" "$win" || fail "could not ask the window to close"
    if question=$(wait_for_window "$pid" '^tavo$'); then
      keys_to "$question" alt+n
    else
      fail "closing asked nothing about the unsaved changes"
    fi
  else
    fail "no main window after the offer"
  fi
else
  fail "the next start offered no recovery"
fi
for _ in $(seq 200); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && { fail "tavo did not end"; kill -KILL "$pid"; }
wait "$pid" 2>/dev/null
has_copy && fail "a clean close left the recovery copy"

[ "$failures" -eq 0 ] && echo "recovery checks passed"
exit $((failures > 0))
