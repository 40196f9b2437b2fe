# Shell functions for the tests that drive a real tavo on an X server: sourced, not run.

# The first visible window of process pid whose name matches pattern; waits up to 20 s.
wait_for_window() {
  local pid=$1 pattern=$2 win
  for _ in $(seq 200); do
    win=$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -n1)
    if [ -n "$win" ]; then
      echo "$win"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

window_name() { xprop -id "$1" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p'; }
